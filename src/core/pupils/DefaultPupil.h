// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/TextFile.h"
#include "core/share/LockedEdits.h"
#include <QString>
#include <QStringList>
#include <optional>

// The pupil a classroom computer starts with: the class name, then the
// pupil name. A folder of one computer keeps it in "DEFAUT.txt"; a folder on
// a network file system, which several computers may share, keeps one file
// per computer, "DEFAUT-<nom de l'ordinateur>.txt", so that each computer
// starts with its own pupil.
namespace DefaultPupil {

QString fileName();
// The file of a computer of that host name on a shared folder.
QString sharedFileName(const QString &host);
// Every default pupil file of the folder: this computer's and, on a shared
// folder, the other computers' too, those that exist.
QStringList allFiles();

struct Names
{
    QString className;
    QString pupilName;
};

// Nothing when the file is missing; a missing line reads as empty. Nothing
// either when the file is there but cannot be used (TextFile::read: a line
// longer than any name, say), and `problem` then says why.
std::optional<Names> read(QString *problem = nullptr);
// The names a start shows as chosen: a class the class list lacks, or a
// pupil the list of their class lacks, is not shown (an old name left by a
// change cut short, or by hand), and its results would go to a file of no
// listed pupil. Lists that are missing or cannot be read leave the names
// as the file gives them.
Names listedAtStart(const Names &names);
LockedEdits::Outcome write(const Names &names);
// False when the file exists and could not be deleted.
bool remove();

} // namespace DefaultPupil
