// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LockedEdits.h"
#include "data/NameLists.h"
#include "data/PendingResults.h"
#include "data/SharedFolder.h"
#include <QDir>
#include <algorithm>

namespace LockedEdits {

// Failed, and any value outside the three cases, ends up as Failed after the switch.
Status fromWrite(TextFile::WriteStatus status)
{
    switch (status) {
    case TextFile::WriteStatus::Ok:
        return Status::Ok;
    case TextFile::WriteStatus::Unencodable:
        return Status::Unencodable;
    case TextFile::WriteStatus::Failed:
        break;
    }
    return Status::Failed;
}

Outcome underLock(const std::function<Status(FolderLock &lock)> &work)
{
    Outcome outcome;
    // The folder is checked before the lock is tried, so a missing folder is reported as
    // FolderGone rather than as a lock that cannot be made.
    if (SharedFolder::check().state != SharedFolder::State::Ready) {
        outcome.status = Status::FolderGone;
        return outcome;
    }
    // The lock is on the current folder, the same one whose pending results are replayed below.
    FolderLock lock;
    switch (lock.acquire()) {
    case FolderLock::Status::Acquired:
        break;
    case FolderLock::Status::Busy:
        outcome.status = Status::Busy;
        outcome.holder = lock.holder();
        // Busy carries the holder and the time waited, for busyMessage() and the caller.
        outcome.waitedMs = lock.waitedMs();
        return outcome;
    case FolderLock::Status::Failed:
        // The folder is there (checked above) but takes no file: full or
        // read-only, as a save would have found it.
        outcome.status = Status::Failed;
        return outcome;
    }
    outcome.waitedMs = lock.waitedMs();
    const QString folder = QDir::currentPath();
    // Results kept aside earlier are written under this same lock before the edit; keptAside is
    // counted afterwards, so it shows what the replay left.
    if (PendingResults::count(folder) > 0)
        outcome.replayed = PendingResults::replay(folder).appended;
    outcome.status = work(lock);
    outcome.keptAside = PendingResults::count(folder);
    return outcome;
}

bool sameName(const QString &a, const QString &b)
{
    // The case rule follows the data folder: on a folder that ignores case, "Paul" and "paul" are
    // one name.
    return a.compare(b, SharedFolder::isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive)
           == 0;
}

Outcome addNames(const QString &file, const QStringList &names, QStringList *now)
{
    return underLock([&](FolderLock &) {
        const TextFile::Lines read = TextFile::read(file);
        QStringList list = NameLists::sorted(read.lines);
        // The caller gets the list as read even when the read or the write fails; after a good
        // write it is replaced by the list with the new names.
        if (now)
            *now = list;
        // A list that is there but cannot be read would be replaced by the
        // names added alone.
        if (!read.ok())
            return Status::Failed;
        bool added = false;
        for (const QString &name : names) {
            // A name already in the list is skipped, and so is one repeated within `names`, since
            // the list grows as names are added.
            const bool there = std::any_of(list.cbegin(), list.cend(),
                                           [&](const QString &n) { return sameName(n, name); });
            if (!there) {
                // Each name goes in at the place that NameLists::insertPosition gives for the
                // sorted list.
                list.insert(NameLists::insertPosition(list, name), name);
                added = true;
            }
        }
        // Nothing new: the file is not touched and the edit counts as done.
        if (!added)
            return Status::Ok;
        const Status status = fromWrite(TextFile::rewrite(file, list));
        if (now && status == Status::Ok)
            *now = list;
        return status;
    });
}

Outcome rewrite(const QString &file, const QStringList &lines)
{
    return underLock([&](FolderLock &) { return fromWrite(TextFile::rewrite(file, lines)); });
}

Outcome appendResult(const QString &file, const QString &line)
{
    Outcome outcome = underLock(
        [&](FolderLock &) { return fromWrite(TextFile::appendLine(file, line)); });
    // An unencodable line is returned as it is, not kept aside.
    if (outcome.status == Status::Ok || outcome.status == Status::Unencodable)
        return outcome;
    const QString folder = QDir::currentPath();
    // Busy, FolderGone or Failed: the line is kept on this computer; the status becomes KeptAside
    // only if that keeping succeeds, and otherwise stays as it was.
    if (PendingResults::keep(PendingResults::Entry{folder, file, line}))
        outcome.status = Status::KeptAside;
    // Counted again, so the new line is included.
    outcome.keptAside = PendingResults::count(folder);
    return outcome;
}

QString busyMessage(const LockHolder &holder)
{
    // The host is named only when the lock file gave one; otherwise the sentence has no bracket.
    const QString who = holder.host.isEmpty()
                            ? QString()
                            : QStringLiteral(" (l'ordinateur « %1 »)").arg(holder.host);
    return QStringLiteral("Un autre ordinateur enregistre en ce moment dans le dossier des "
                          "données%1. Rien n'a été changé : attendez un instant, puis "
                          "recommencez.")
        .arg(who);
}

QString keptAsideMessage(int count)
{
    // One result takes the singular verb and no "s" on "enregistré"; 3 reads "3 résultats
    // attendent … enregistrés".
    const QString what = count == 1 ? QStringLiteral("1 résultat attend")
                                    : QStringLiteral("%1 résultats attendent").arg(count);
    return SharedFolder::goneMessage()
           + QStringLiteral("\n\nLes résultats ne sont pas perdus : %1 sur cet ordinateur d'être "
                            "enregistré%2 dans le dossier des données, dès qu'il sera de nouveau "
                            "accessible.")
                 .arg(what, count == 1 ? QString() : QStringLiteral("s"));
}

QString replayedMessage(int count)
{
    // One result takes the singular; any other count, the plural.
    if (count == 1)
        return QStringLiteral("1 résultat gardé sur cet ordinateur pendant que le dossier des "
                              "données n'était pas accessible vient d'y être enregistré.");
    return QStringLiteral("%1 résultats gardés sur cet ordinateur pendant que le dossier des "
                          "données n'était pas accessible viennent d'y être enregistrés.")
        .arg(count);
}

QString message(const Outcome &outcome, const QString &failed)
{
    // Only Busy and FolderGone have their own message; every other status, KeptAside included,
    // gets the caller's `failed` text.
    switch (outcome.status) {
    case Status::Busy:
        return busyMessage(outcome.holder);
    case Status::FolderGone:
        return SharedFolder::goneMessage();
    default:
        return failed;
    }
}

} // namespace LockedEdits
