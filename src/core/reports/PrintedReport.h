// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class Printer;

// The two printed reports, laid out line by line on a Printer: the results
// of one pupil, and the records of one level for every pupil of a class.
// No widgets here; the menu handlers ask the questions and pass the answers.
namespace PrintedReport {

// The column header lines above the records (Times New Roman 10 point).
QString pupilHeader(); // ends in "Critère", 141 characters
QString levelHeader(); // ends in "Tables", 140 characters

// The title of a level, looked up by the exact text the teacher typed
// ("1" to "10"); empty for any other text.
QString levelTitle(const QString &typed);

// The number the typed text begins with, leading spaces skipped, 0 when it
// begins with no number: "7 ans" is 7, " 4.5" is 4.5, "abc" is 0.
double leadingNumber(const QString &typed);
// The input box is shown again until this holds: 1 <= value <= 10.
bool levelAccepted(const QString &typed);

// What became of a document: whether one was sent, and the printer's word
// for the teacher when it went elsewhere than to a printer.
struct Outcome
{
    bool sent = false;
    QString note;
};

// The whole results file of the pupil. Nothing is printed when the name is
// empty, cannot name a results file, or the pupil has no results file.
Outcome printPupil(Printer &printer, const QString &pupil);

// The records of the typed level for each pupil listed for the class. The
// typed text is printed and compared exactly as typed.
Outcome printLevel(Printer &printer, const QString &className, const QString &typed);

} // namespace PrintedReport
