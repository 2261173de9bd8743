// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NameLists.h"
#include "core/pupils/NameOrder.h"
#include "core/pupils/NameRules.h"
#include "core/store/DataFiles.h"
#include <algorithm>

namespace NameLists {

TextFile::Lines classList()
{
    return TextFile::read(DataFiles::classListFile());
}

TextFile::Lines pupilList(const QString &className)
{
    const auto file = DataFiles::pupilListFile(className);
    if (!file) {
        TextFile::Lines none;
        none.missing = true;
        return none;
    }
    return TextFile::read(*file);
}

QStringList classNames()
{
    return classList().lines;
}

QStringList pupilNames(const QString &className)
{
    return pupilList(className).lines;
}

TextFile::WriteStatus rewriteClasses(const QStringList &classes)
{
    return TextFile::rewrite(DataFiles::classListFile(), classes);
}

TextFile::WriteStatus rewritePupils(const QString &className, const QStringList &pupils)
{
    // A class name that cannot name a file (read from an old DEFAUT.txt, say)
    // never gets a list written: it could point outside the working folder.
    const auto file = DataFiles::pupilListFile(className);
    if (!file || !NameRules::classNameProblem(className).isEmpty())
        return TextFile::WriteStatus::Failed;
    return TextFile::rewrite(*file, pupils);
}

LockedEdits::Outcome addNames(const QString &file, const QStringList &names, QStringList *now)
{
    return LockedEdits::underLock([&](FolderLock &) {
        const TextFile::Lines read = TextFile::read(file);
        QStringList list = NameOrder::sorted(read.lines);
        if (now)
            *now = list;
        // A list that is there but cannot be read would be replaced by the
        // names added alone.
        if (!read.ok())
            return LockedEdits::Status::Failed;
        bool added = false;
        for (const QString &name : names) {
            const bool there = std::any_of(list.cbegin(), list.cend(), [&](const QString &n) {
                return LockedEdits::sameName(n, name);
            });
            if (!there) {
                list.insert(NameOrder::insertPosition(list, name), name);
                added = true;
            }
        }
        if (!added)
            return LockedEdits::Status::Ok;
        const LockedEdits::Status status = LockedEdits::fromWrite(TextFile::rewrite(file, list));
        if (now && status == LockedEdits::Status::Ok)
            *now = list;
        return status;
    });
}

LockedEdits::Outcome addClasses(const QStringList &added, QStringList *now)
{
    return addNames(DataFiles::classListFile(), added, now);
}

LockedEdits::Outcome addPupils(const QString &className, const QStringList &added,
                                   QStringList *now)
{
    const auto file = DataFiles::pupilListFile(className);
    if (!file || !NameRules::classNameProblem(className).isEmpty())
        return LockedEdits::Outcome{};
    return addNames(*file, added, now);
}

std::optional<Listing> otherClassListing(const QString &pupil, const QString &className)
{
    // On a folder that does not tell case apart, "cm1" and "CM1" are one
    // pupil list.
    return firstListing(pupil, classNames(), [&](const Listing &listing) {
        return LockedEdits::sameName(listing.className, className);
    });
}

std::optional<Listing> firstListing(const QString &pupil, const QStringList &classes,
                                    const std::function<bool(const Listing &)> &skip)
{
    for (const QString &className : classes) {
        // A class name that cannot name a list (from an old file) has none.
        if (!NameRules::classNameProblem(className).isEmpty())
            continue;
        const QStringList pupils = pupilNames(className);
        for (const QString &listed : pupils) {
            const Listing listing{className, listed};
            if (listed.compare(pupil, Qt::CaseInsensitive) == 0 && !skip(listing))
                return listing;
        }
    }
    return std::nullopt;
}

} // namespace NameLists
