// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Who holds a folder lock, as its lock file names it.
struct LockHolder
{
    QString host;
    QString machineId;
    QString bootId;
    qint64 pid = 0;
    qint64 timeMs = 0; // when taken or last refreshed, ms since the epoch (UTC)
    QString token;     // tells one taking of the lock from the next

    bool isKnown() const { return !token.isEmpty(); }
    // Host name, machine id and boot id all equal: the same running system.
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
// A lock is taken over only when it has not been refreshed for the stale
// time, or when it comes from this very system (host name, machine id and
// boot id all equal) and its process is gone. Computers cloned from one disk
// image share their machine id, so the machine id alone never says that a
// lock is ours. A lock that a waiter has watched unchanged for the stale time
// is stale too, whatever clock its holder has.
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
    // During long work: stamps the lock again when a quarter of the stale
    // time has gone since the last stamp. False when the lock was lost.
    bool refreshIfDue();
    // Stamps the lock again now. False when the lock is no longer ours.
    bool refresh();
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
