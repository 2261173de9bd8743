// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// The two deletions of stored results, on the files alone: a pupil's results
// (which also takes the pupil out of the class's list, and the class out of
// "CLASSES.txt" when that pupil was its last), and a whole class's results
// (its pupils' results files, its pupil list and its line in "CLASSES.txt").
// Lists of any length are kept whole, in order, rewritten atomically; a list
// whose last line goes is deleted. Deleted files are moved into the
// "Corbeille" folder of the deletion's minute `when`. DEFAUT.txt is never touched, and no name
// read from a list can make the program delete one of its own files or a
// file outside the working folder.
namespace ResultsDeletion {

struct Outcome
{
    // The class's pupil list file was there to work on.
    bool listFound = false;
    // The class left the class list: the current class name goes too.
    bool classRemoved = false;
    // Files that could not be deleted or rewritten; empty when all went well.
    QStringList failed;
    // Why nothing was deleted: the folder's lock kept by another computer,
    // or a shared folder gone; empty otherwise.
    QString problem;
};

Outcome deletePupil(const QString &pupil, const QString &className, const QDateTime &when);
// Does nothing when the class has no pupil list file.
Outcome deleteClass(const QString &className, const QDateTime &when);

} // namespace ResultsDeletion
