// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;
struct Services;
struct PupilScores;

// The results exported for a spreadsheet: the save dialog proposes
// "Résultats <name> du JJ-MM-AAAA.csv" in the data folder, then the file
// is written whole, and the teacher told where (widgets/Export.h).
namespace ResultsExport {

// True when a file was written.
bool exportClass(QWidget *parent, const Services &services, const QString &className);
bool exportPupil(QWidget *parent, const Services &services, const QString &className,
                 const QString &pupil, const PupilScores &scores);

} // namespace ResultsExport
