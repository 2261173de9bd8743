// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;
struct Services;
struct PupilScores;

// The teacher's "for the spreadsheet" export: the save dialog proposes
// "Résultats <name> du JJ-MM-AAAA.csv" in the data folder, then the file
// is written whole. A failed write is told; nothing else is asked.
namespace ResultsExport {

// True when a file was written.
bool exportClass(QWidget *parent, const Services &services, const QString &className);
bool exportPupil(QWidget *parent, const Services &services, const QString &className,
                 const QString &pupil, const PupilScores &scores);

} // namespace ResultsExport
