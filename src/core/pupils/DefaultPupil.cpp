// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/DefaultPupil.h"
#include "core/pupils/NameLists.h"
#include "core/share/SharedFolder.h"
#include <algorithm>
#include <QSysInfo>

namespace DefaultPupil {

QString sharedFileName(const QString &host)
{
    // Host names are letters, digits, dots and dashes; anything else the
    // system allows is kept out of the file name.
    QString safe = host;
    // Non-ASCII letters are replaced too: the host "salle-é1" gives "DEFAUT-salle-_1.txt".
    for (QChar &c : safe)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'.')
            c = u'_';
    return QStringLiteral("DEFAUT-") + safe + QStringLiteral(".txt");
}

QStringList allFiles()
{
    // The per-computer files come from the folder listing. "DEFAUT.txt", when it exists, is put
    // first.
    QStringList files = TextFile::fileNames(QStringLiteral("DEFAUT-"), QStringLiteral(".txt"));
    if (TextFile::exists(QStringLiteral("DEFAUT.txt")))
        files.prepend(QStringLiteral("DEFAUT.txt"));
    return files;
}

QString fileName()
{
    // The folder's kind alone decides the name, so a folder moved between a local disk and a
    // network share reads a different file.
    if (SharedFolder::isNetwork())
        return sharedFileName(QSysInfo::machineHostName());
    return QStringLiteral("DEFAUT.txt");
}

std::optional<Names> read(QString *problem)
{
    const TextFile::Lines read = TextFile::read(fileName());
    // The problem is written whenever a pointer is given, even when the read succeeds.
    if (problem)
        *problem = read.problem;
    // A missing file and an unusable one both give nothing; only `problem` tells them apart.
    if (read.missing || !read.ok())
        return std::nullopt;
    // value() returns an empty string for a line the file lacks, so a file holding only the class
    // gives an empty pupil name.
    return Names{read.lines.value(0), read.lines.value(1)};
}

namespace {

bool listed(const TextFile::Lines &list, const QString &name)
{
    // Names match by LockedEdits::sameName, not by exact equality.
    return std::any_of(list.lines.cbegin(), list.lines.cend(),
                       [&](const QString &n) { return LockedEdits::sameName(n, name); });
}

} // namespace

Names listedAtStart(const Names &names)
{
    const TextFile::Lines classes = NameLists::classList();
    // A class list that is missing or unreadable cannot prove the class unlisted, so the names
    // stay as read.
    if (!classes.ok() || classes.missing)
        return names;
    // An unlisted class drops both names, the pupil's with it.
    if (!listed(classes, names.className))
        return {};
    const TextFile::Lines pupils = NameLists::pupilList(names.className);
    // The pupil name is kept when their list is missing or unreadable, when there is no pupil
    // name, or when the name is listed. Otherwise only the class is kept.
    if (!pupils.ok() || pupils.missing || names.pupilName.isEmpty()
        || listed(pupils, names.pupilName))
        return names;
    return {names.className, QString()};
}

LockedEdits::Outcome write(const Names &names)
{
    return LockedEdits::rewrite(fileName(), {names.className, names.pupilName});
}

bool remove()
{
    const QString file = fileName();
    // A missing file counts as removed, without taking the folder's lock.
    if (!TextFile::exists(file))
        return true;
    // The deletion happens under the folder's lock, and the result is that outcome's ok().
    return LockedEdits::underLock([&](FolderLock &) {
               return TextFile::remove(file) ? LockedEdits::Status::Ok : LockedEdits::Status::Failed;
           })
        .ok();
}

} // namespace DefaultPupil
