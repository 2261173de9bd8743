// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/FolderLock.h"
#include "data/TextFile.h"
#include <QString>
#include <QStringList>
#include <functional>

// Every change to the data folder, made the way several computers sharing
// it can all make theirs: the folder is checked to be where it was, its lock
// is taken, results kept aside earlier are appended first, and lists are
// re-read under the lock so that a change goes into what is there now, not
// into what a window read when it opened.
namespace LockedEdits {

enum class Status {
    Ok,
    Unencodable, // a character Windows-1252 cannot hold; nothing written
    Failed,      // the file could not be written; it is as it was
    Busy,        // another computer kept the lock for the whole wait
    FolderGone,  // the folder moved or cannot be read; nothing written
    KeptAside,   // a result kept on this computer, to be appended later
};

struct Outcome
{
    Status status = Status::Failed;
    LockHolder holder; // who kept the lock, when Busy
    qint64 waitedMs = 0;
    int replayed = 0;  // results kept aside earlier that reached the folder
    int keptAside = 0; // results of this folder now waiting on this computer
    bool ok() const { return status == Status::Ok; }
};

Status fromWrite(TextFile::WriteStatus status);

// Runs `work` in the working folder under its lock. `work` may call
// lock.refreshIfDue() during long work.
Outcome underLock(const std::function<Status(FolderLock &lock)> &work);

// Re-reads the list file under the lock and adds the names it does not
// hold now, each at its place in the dialogs' order; on a folder that does
// not tell case apart, a name equal but for case is already there. Writes
// nothing when no name is new, nor over a list it cannot read (Failed).
// `now` receives the list as it stands afterwards.
Outcome addNames(const QString &file, const QStringList &names, QStringList *now = nullptr);

// Replaces a whole file under the lock.
Outcome rewrite(const QString &file, const QStringList &lines);

// Appends a results record under the lock. A record that cannot reach the
// folder is kept on this computer (status KeptAside), never lost.
Outcome appendResult(const QString &file, const QString &line);

// True when two names are one on this folder.
bool sameName(const QString &a, const QString &b);

// The French message for a lock kept too long, naming the holder.
QString busyMessage(const LockHolder &holder);
// For the teacher: how many results wait on this computer, and how many
// that waited have just reached the folder.
QString keptAsideMessage(int count);
QString replayedMessage(int count);

// What to tell the user when a change was not made: the lock or folder
// message, or `failed` when the file itself could not be written.
QString message(const Outcome &outcome, const QString &failed);

} // namespace LockedEdits
