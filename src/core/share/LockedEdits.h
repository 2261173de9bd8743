// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/share/ChangeJournal.h"
#include "core/share/FolderLock.h"
#include "core/store/TextFile.h"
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
    Busy,        // another holder kept the lock for the whole wait
    FolderGone,  // the folder moved or cannot be read; nothing written
    ReadOnly,    // the folder takes no file; nothing written
    LockLost,    // the lock was taken over before the save landed; nothing written
    KeptAside,   // a result kept on this computer, to be appended later
};

struct Outcome
{
    Status status = Status::Failed;
    Status cause = Status::Failed; // when KeptAside: why the folder did not take it
    int error = 0;     // when Failed: the system's error number
    LockHolder holder; // who kept the lock, when Busy
    qint64 waitedMs = 0;
    int replayed = 0;  // results kept aside earlier that reached the folder
    int keptAside = 0; // results of this folder now waiting on this computer
    bool logKeptAside = false; // the record went in, its trial log waits here
    // A change of several files that another run left unfinished, found
    // when the lock was taken: what became of it, for the teacher; empty
    // when there was none.
    ChangeJournal::Recovery recovered;
    bool ok() const { return status == Status::Ok; }
};

// A finished exercise: its record and the detail of its trials, saved
// together or kept aside together.
struct ResultToSave
{
    QString file; // the results file
    QString line; // the record
    QString logFile; // the trial log; empty for none
    QStringList logLines;
    // The frames of each flash, beside the log; written with it when the
    // folder takes the record, and not kept aside: a measure, not a result.
    QString frameFile{};
    QStringList frameLines{};
};

Status fromWrite(TextFile::WriteStatus status);

// Runs `work` in the data folder under its lock. `work` may call
// lock.refreshIfDue() during long work; each of its writes lands only while
// the lock is still this program's. Before it, a change that another run
// left unfinished is finished or undone (ChangeJournal), and the teacher is
// told through the function set below, once the lock is let go.
Outcome underLock(const std::function<Status(FolderLock &lock)> &work);
void setRecoveryReporter(std::function<void(const QString &message)> report);

// Replaces a whole file under the lock.
Outcome rewrite(const QString &file, const QStringList &lines);

// Appends a results record and its trial log under the lock. A result that
// cannot reach the folder is kept on this computer with its log (status
// KeptAside, the reason in `cause`), never lost.
Outcome saveResult(const ResultToSave &result);
Outcome appendResult(const QString &file, const QString &line);

// True when two names are one on this folder.
bool sameName(const QString &a, const QString &b);

// The French message for a lock kept too long, naming the holder.
QString busyMessage(const LockHolder &holder);
// What the windows show while they wait for the lock.
QString waitingMessage(const LockHolder &holder);
// For the teacher: why a result could not reach the folder and how many
// wait on this computer, and how many that waited have just reached it.
QString keptAsideMessage(const Outcome &outcome);
QString replayedMessage(int count);
// At start: results kept earlier that still cannot reach the folder.
QString stillWaitingMessage(int count);

// What to tell the user when a change was not made: the lock or folder
// message, or `failed` when the file itself could not be written, followed
// by the cause when the system named one (a full disk…).
QString message(const Outcome &outcome, const QString &failed);
// The same for a change of one file, naming after `failed` what is wrong
// with the file itself (a folder in its place, a file that cannot be read).
QString messageFor(const Outcome &outcome, const QString &file, const QString &failed);

} // namespace LockedEdits
