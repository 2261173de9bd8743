// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Who holds a folder lock, as its lock file names it.
struct LockHolder
{
    QString host;
    QString machineId;
    QString bootId;
    QString pidNamespace; // "pid:[4026531836]": process ids are only told apart within one
    qint64 pid = 0;
    qint64 timeMs = 0; // when taken or last refreshed, ms since the epoch (UTC), for
                       // earlier versions: no other computer compares it with its clock
    qint64 counter = 0; // raised at every refresh: a live holder's lock keeps changing
    QString token;      // tells one taking of the lock from the next

    bool isKnown() const { return !token.isEmpty(); }
    // Host name, machine id, boot id and process namespace all equal: the
    // same running system, where the process id says whether the holder
    // still runs.
    bool sameSystem(const LockHolder &other) const;

    QByteArray toBytes() const;
    // An empty holder (isKnown() false) for bytes that are not a whole lock.
    static LockHolder fromBytes(const QByteArray &bytes);
    // This process, now, with a fresh token.
    static LockHolder thisProcess();
};

// The lock of a data folder shared by several computers: a file created
// exclusively beside the data, which works on NFS, SMB and sshfs alike. Every
// read-modify-write of a shared file happens under it.
//
// No computer's clock is compared with another's. A live holder rewrites
// its lock every few seconds while it works (a counter goes up), and a lock
// is taken over only when a waiter has watched it unchanged for the stale
// time on its own monotonic clock, or when it comes from this very system
// (host name, machine id, boot id and process namespace all equal) and its
// process is gone. Computers cloned from one disk image share their machine
// id, and the sessions of a terminal server share one kernel, so neither
// alone says that a lock is ours. A lock appears whole (written under a
// name of its own, then linked), so a holder killed while taking it leaves
// one whose process can be asked for. A lock without a holder is a live
// holder's on a full disk, or comes from a folder that cannot link (FAT) or
// from an earlier version: nothing proves its holder gone, and it is judged
// by its age, its time of change against the folder's own clock, read from
// a file made there.
//
// Before a save under the lock lands, the holder checks that the lock is
// still the one it wrote (TextFile::CommitCheck, set by LockedEdits): a
// holder that stalled past the stale time abandons its write.
//
// Locks nest within one process: a second FolderLock on the same folder
// while the first is held is granted at once and releases nothing.
// For the GUI thread of one process; other processes are what it keeps out.
class FolderLock
{
public:
    enum class Status {
        Acquired,
        Busy,   // another holder kept it for the whole wait
        Failed, // the lock file cannot be made: the folder is gone or read-only
    };

    struct Timing
    {
        qint64 staleMs = 60000; // a holder refreshes well within this
        qint64 waitMs = 5000;   // the longest acquire() waits
    };
    static Timing timing();
    static void setTiming(const Timing &timing);

    // A monotonic clock in ms, for the tests to drive the stale time.
    static void setSteadyClock(std::function<qint64()> clock);

    // How the waiting thread spends the pauses between attempts; without
    // one it sleeps. The program's windows keep painting meanwhile.
    class Waiter
    {
    public:
        virtual ~Waiter() = default;
        // `holder` is who keeps the lock, as far as its file says.
        virtual void pause(const LockHolder &holder, qint64 waitedMs, int pauseMs) = 0;
        virtual void done() = 0; // the wait is over, the lock got or not
    };
    static void setWaiter(Waiter *waiter);

    static QString fileName();

    explicit FolderLock(const QString &folder = QStringLiteral("."));
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Waits at most timing().waitMs for the holder to let go.
    Status acquire();
    // One attempt, no wait; a lock that may be taken over is taken.
    Status tryAcquire();
    bool isHeld() const { return m_held; }
    // During long work: stamps the lock again every few seconds. False when
    // the lock was lost.
    bool refreshIfDue();
    // Stamps the lock again now. False when the lock is no longer ours; a
    // stamp that finds no room (a full disk) leaves it ours.
    bool refresh();
    // The lock file still holds what this process last wrote in it.
    bool holds() const;
    void release();

    // The holder met by the last attempt that did not get the lock.
    const LockHolder &holder() const { return m_holder; }
    // How long the last acquire() waited, in ms.
    qint64 waitedMs() const { return m_waitedMs; }

private:
    QString m_path;
    bool m_held = false;
    LockHolder m_holder;
    qint64 m_waitedMs = 0;
};
