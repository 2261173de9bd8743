// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ResultsReader.h"
#include "core/store/TextFile.h"
#include <QByteArray>
#include <QDate>
#include <QString>

// The results as a spreadsheet opens them with French settings: UTF-8 with
// a byte-order mark, ';' between fields, CR LF after every line, a field
// holding ';', '"' or a line end quoted and its quotes doubled (RFC 4180).
// A heading line, then one line per record:
// classe;élève;niveau;titre du niveau;score;date;vitesse
namespace ResultsCsv {

struct Document
{
    QByteArray bytes;
    int records = 0;
    int skipped = 0; // lines of the results files that could not be read
};

QString field(const QString &text);

Document forPupil(const QString &className, const QString &pupil, const PupilScores &scores);
// Every pupil of the class's list, in its order, each record in file order.
Document forClass(const QString &className);

// "Résultats <name> du JJ-MM-AAAA.csv", with what could not stand in a file
// name replaced.
QString proposedFileName(const QString &name, const QDate &date);

TextFile::WriteStatus save(const QString &path, const QByteArray &bytes);

} // namespace ResultsCsv
