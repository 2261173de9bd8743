// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The file names the results screens and the deletions form from a class or
// a pupil name, and the readers of the results screens. A name that would
// reach outside the working folder, or land on one of the program's own
// files, gives no file at all: old lists and DEFAUT.txt were written before
// names were checked, and must not make the program read or delete
// something it does not own.
namespace ResultsFiles {

// The pupil's results file (DataFiles::resultsFile) when it exists and may
// be read.
std::optional<QString> existingResultsFile(const QString &pupil);

// The pupil's whole results file as stored, line ends included; empty when
// the pupil has no file, or when the file is there but cannot be shown
// (TextFile::read: a line longer than any record, say), and `problem` then
// says why.
QString pupilText(const QString &pupil, QString *problem = nullptr);

// The threshold of the pupil's last exercise "à ma vitesse" at the level.
std::optional<int> lastOwnPace(const QString &pupil, const QString &level);

// For each pupil of the class's list, in file order: the pupil's name, the
// pupil's records whose level field is exactly `level`, then an empty item.
// Empty when the class has no pupil list. A list or a results file that is
// there but cannot be used adds nothing, and `problems` receives why.
QStringList levelBlocks(const QString &className, const QString &level,
                        QStringList *problems = nullptr);

} // namespace ResultsFiles
