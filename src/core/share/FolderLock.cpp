// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/FolderLock.h"
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>

namespace {

FolderLock::Timing &currentTiming()
{
    static FolderLock::Timing timing;
    return timing;
}

std::function<qint64()> &steadyClock()
{
    static std::function<qint64()> clock = [] {
        static QElapsedTimer since;
        if (!since.isValid())
            since.start();
        return since.elapsed();
    };
    return clock;
}

FolderLock::Waiter *&currentWaiter()
{
    static FolderLock::Waiter *waiter = nullptr;
    return waiter;
}

// A live holder stamps its lock this often, well within the stale time.
qint64 refreshPeriodMs()
{
    return qMax<qint64>(1, currentTiming().staleMs / 12);
}

QString firstLineOf(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readLine(256)).trimmed();
}

// A lock this process holds, shared by every FolderLock on its folder.
struct Held
{
    int depth = 0;
    LockHolder me;
    QByteArray bytes; // as last written
    qint64 stampedAt = 0; // steady clock
};

QHash<QString, Held> &heldLocks()
{
    static QHash<QString, Held> held;
    return held;
}

// What a waiter has seen in a lock file and since when, so that a lock left
// by a computer whose clock is wrong still goes stale.
struct Seen
{
    QByteArray bytes;
    qint64 since = 0; // steady clock
};

QHash<QString, Seen> &seenLocks()
{
    static QHash<QString, Seen> seen;
    return seen;
}

qint64 observedUnchangedMs(const QString &path, const QByteArray &bytes)
{
    const qint64 now = steadyClock()();
    auto it = seenLocks().find(path);
    if (it == seenLocks().end() || it->bytes != bytes) {
        seenLocks().insert(path, Seen{bytes, now});
        return 0;
    }
    return now - it->since;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// The bytes of a lock file; nothing when there is none. Never blocks on a
// FIFO and never follows a link.
std::optional<QByteArray> readLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional<QByteArray>(QByteArray());
    QByteArray bytes;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[1024];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && bytes.size() < 4096)
            bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

enum class Made {
    Yes,
    Exists,
    Vanished, // was there when tried, gone when looked at: try again
    Error,
};

// What an attempt to create a lock file ended in.
Made madeOrExists(const QString &path, int error)
{
    // SFTP has no "file exists" answer: sshfs says EPERM. Whether the
    // file is there is asked of the server itself, by opening it.
    if (error == EEXIST || readLock(path))
        return Made::Exists;
    return error == EPERM ? Made::Vanished : Made::Error;
}

// The lock is written whole under a name of its own first, then linked to
// the lock's name, which then appears with every byte in it: a holder killed
// while it takes the lock leaves a whole lock, whose process id tells this
// system that it is gone, or none. Created empty and then written, it would
// leave an empty lock that nobody can tell from a live holder's on a full
// disk, and every computer would wait for it to go stale. Nothing when the
// folder cannot link (FAT, a server without hard links).
std::optional<Made> linkWhole(const QString &path, const QByteArray &bytes, QByteArray *written)
{
    // A name that the start's cleaning of temporaries knows, should a kill
    // leave it.
    QByteArray own =
        QFile::encodeName(QFileInfo(path).dir().filePath(QStringLiteral(".clignomot-XXXXXX")));
    const int fd = ::mkostemp(own.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ::fchmod(fd, 0644);
    // On a full disk the lock stays empty: a live holder that cannot write.
    const bool whole = writeAll(fd, bytes);
    const bool ok = (whole || ::ftruncate(fd, 0) == 0) && ::close(fd) == 0;
    const int linked = ok ? ::link(own.constData(), QFile::encodeName(path).constData()) : -1;
    const int error = errno;
    ::unlink(own.constData());
    if (!ok)
        return Made::Error;
    if (linked == 0) {
        if (written)
            *written = whole ? bytes : QByteArray();
        return Made::Yes;
    }
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK) {
        if (readLock(path))
            return Made::Exists;
        return std::nullopt;
    }
    return madeOrExists(path, error);
}

// `written` receives what the file holds: the bytes, or nothing on a disk
// too full to take them, where an empty lock still keeps the others out.
Made createExclusive(const QString &path, const QByteArray &bytes, QByteArray *written = nullptr)
{
    if (const auto linked = linkWhole(path, bytes, written))
        return *linked;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return madeOrExists(path, errno);
    const bool whole = writeAll(fd, bytes);
    const bool ok = whole || ::ftruncate(fd, 0) == 0;
    const int closed = ::close(fd);
    if (!ok || closed != 0) {
        ::unlink(name.constData());
        return Made::Error;
    }
    if (written)
        *written = whole ? bytes : QByteArray();
    return Made::Yes;
}

// Rewrites the lock in place. A stamp keeps the length of the bytes it
// replaces (fixed-width numbers), so a waiter never catches the lock empty.
bool overwrite(const QString &path, const QByteArray &bytes, qsizetype oldSize)
{
    const int flags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | (bytes.size() == oldSize ? 0 : O_TRUNC);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes);
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok)
        errno = error; // why the stamp did not go in, not what the close says
    return closed && ok;
}

// A write refused for want of room: the disk is full, or the file-size
// limit reached.
bool noRoom(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool processRuns(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The age of a file as the clock of the folder holding it tells it: the
// time of change of a file just made there is the folder's now. Only when
// nothing can be made there is this computer's clock the judge.
qint64 ageOnItsFolderMs(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    const qint64 changed = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    QByteArray probe = QFile::encodeName(path) + ".heure-XXXXXX";
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd >= 0) {
        struct stat made {};
        if (::fstat(fd, &made) == 0)
            now = qint64(made.st_mtim.tv_sec) * 1000 + made.st_mtim.tv_nsec / 1000000;
        ::close(fd);
        ::unlink(probe.constData());
    }
    return now - changed;
}

bool mayTakeOver(const QString &path, const QByteArray &bytes, const LockHolder &holder)
{
    const qint64 stale = currentTiming().staleMs;
    if (observedUnchangedMs(path, bytes) >= stale)
        return true;
    if (!holder.isKnown())
        return ageOnItsFolderMs(path) >= stale;
    // Process ids only mean something on the system that wrote them.
    const LockHolder me = LockHolder::thisProcess();
    return holder.sameSystem(me) && (holder.pid == me.pid || !processRuns(holder.pid));
}

// Removes a lock found stale, unless it changed meanwhile: a second lock
// file guards the removal, so that two waiters cannot both remove a lock
// and each remove the one the other has just made.
void breakStaleLock(const QString &path, const QByteArray &staleBytes)
{
    const QString guard = path + QStringLiteral(".prise");
    const LockHolder me = LockHolder::thisProcess();
    const Made made = createExclusive(guard, me.toBytes());
    if (made == Made::Exists) {
        // A waiter that died while breaking a lock leaves its guard behind.
        if (const auto guardBytes = readLock(guard)) {
            if (mayTakeOver(guard, *guardBytes, LockHolder::fromBytes(*guardBytes)))
                ::unlink(QFile::encodeName(guard).constData());
        }
        return;
    }
    if (made != Made::Yes)
        return;
    if (readLock(path) == staleBytes)
        ::unlink(QFile::encodeName(path).constData());
    ::unlink(QFile::encodeName(guard).constData());
}

} // namespace

bool LockHolder::sameSystem(const LockHolder &other) const
{
    return host == other.host && machineId == other.machineId && bootId == other.bootId
           && pidNamespace == other.pidNamespace && !pidNamespace.isEmpty();
}

QByteArray LockHolder::toBytes() const
{
    // The numbers that a refresh changes have a fixed width.
    QByteArray out("Clignomot\n");
    out += "ordinateur=" + host.toUtf8() + '\n';
    out += "machine=" + machineId.toUtf8() + '\n';
    out += "demarrage=" + bootId.toUtf8() + '\n';
    out += "espace=" + pidNamespace.toUtf8() + '\n';
    out += "processus=" + QByteArray::number(pid) + '\n';
    out += "heure=" + QByteArray::number(timeMs).rightJustified(13, '0') + '\n';
    out += "compteur=" + QByteArray::number(counter).rightJustified(10, '0') + '\n';
    out += "jeton=" + token.toUtf8() + '\n';
    return out;
}

LockHolder LockHolder::fromBytes(const QByteArray &bytes)
{
    LockHolder holder;
    const QList<QByteArray> lines = bytes.split('\n');
    // The last line ends with its line end: a lock caught half written has
    // no token yet, or a token cut short that the next line end would end.
    if (lines.size() < 8 || lines.first() != "Clignomot" || !lines.last().isEmpty())
        return holder;
    LockHolder read;
    for (const QByteArray &line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "ordinateur")
            read.host = value;
        else if (key == "machine")
            read.machineId = value;
        else if (key == "demarrage")
            read.bootId = value;
        else if (key == "espace")
            read.pidNamespace = value;
        else if (key == "processus")
            read.pid = value.toLongLong();
        else if (key == "compteur")
            read.counter = value.toLongLong();
        else if (key == "heure")
            read.timeMs = value.toLongLong();
        else if (key == "jeton")
            read.token = value;
    }
    return read.token.isEmpty() ? holder : read;
}

LockHolder LockHolder::thisProcess()
{
    static const QString machine = [] {
        const QString id = firstLineOf("/etc/machine-id");
        return id.isEmpty() ? firstLineOf("/var/lib/dbus/machine-id") : id;
    }();
    static const QString boot = firstLineOf("/proc/sys/kernel/random/boot_id");
    static const QString space = [] {
        char link[128] = {};
        const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
        return n > 0 ? QString::fromLatin1(link, n) : QString();
    }();
    LockHolder me;
    me.host = QSysInfo::machineHostName();
    me.machineId = machine;
    me.bootId = boot;
    me.pidNamespace = space;
    me.pid = ::getpid();
    me.timeMs = QDateTime::currentMSecsSinceEpoch();
    me.token = QString::number(QRandomGenerator::system()->generate64(), 16);
    return me;
}

FolderLock::Timing FolderLock::timing()
{
    return currentTiming();
}

void FolderLock::setTiming(const Timing &timing)
{
    currentTiming() = timing;
}

void FolderLock::setSteadyClock(std::function<qint64()> clock)
{
    steadyClock() = std::move(clock);
}

void FolderLock::setWaiter(Waiter *waiter)
{
    currentWaiter() = waiter;
}

QString FolderLock::fileName()
{
    return QStringLiteral("Clignomot.lock");
}

FolderLock::FolderLock(const QString &folder)
    : m_path(QDir(QDir(folder).absolutePath()).filePath(fileName()))
{
}

FolderLock::~FolderLock()
{
    release();
}

FolderLock::Status FolderLock::tryAcquire()
{
    if (m_held)
        return Status::Acquired;
    auto &held = heldLocks();
    if (auto it = held.find(m_path); it != held.end()) {
        ++it->depth;
        m_held = true;
        return Status::Acquired;
    }
    // A lock that vanishes between the attempt and the reading is tried
    // again at once, a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        LockHolder me = LockHolder::thisProcess();
        const QByteArray bytes = me.toBytes();
        QByteArray written;
        const Made made = createExclusive(m_path, bytes, &written);
        if (made == Made::Yes) {
            Held &mine = held[m_path];
            mine.depth = 1;
            mine.me = me;
            mine.bytes = written;
            mine.stampedAt = steadyClock()();
            m_held = true;
            m_holder = me;
            seenLocks().remove(m_path);
            return Status::Acquired;
        }
        if (made == Made::Error)
            return Status::Failed;
        if (made == Made::Vanished)
            continue;
        const auto found = readLock(m_path);
        if (!found)
            continue;
        m_holder = LockHolder::fromBytes(*found);
        if (!mayTakeOver(m_path, *found, m_holder))
            return Status::Busy;
        breakStaleLock(m_path, *found);
    }
    return Status::Busy;
}

FolderLock::Status FolderLock::acquire()
{
    const qint64 start = steadyClock()();
    int pause = 2;
    Status status;
    bool waited = false;
    while ((status = tryAcquire()) == Status::Busy
           && steadyClock()() - start < currentTiming().waitMs) {
        // Random pauses keep waiting computers from knocking in step.
        const int ms = 1 + int(QRandomGenerator::global()->bounded(pause));
        if (Waiter *waiter = currentWaiter())
            waiter->pause(m_holder, steadyClock()() - start, ms);
        else
            QThread::msleep(ms);
        waited = true;
        pause = qMin(pause * 2, 50);
    }
    if (waited && currentWaiter())
        currentWaiter()->done();
    m_waitedMs = steadyClock()() - start;
    return status;
}

bool FolderLock::refresh()
{
    auto it = heldLocks().find(m_path);
    if (!m_held || it == heldLocks().end())
        return false;
    if (readLock(m_path) != it->bytes)
        return false;
    it->me.timeMs = QDateTime::currentMSecsSinceEpoch();
    ++it->me.counter;
    const QByteArray bytes = it->me.toBytes();
    if (!overwrite(m_path, bytes, it->bytes.size())) {
        if (!noRoom(errno))
            return false;
        // A lock made on a full disk is empty and its stamp finds no room
        // either: it is still ours, and the save's own write will tell that
        // the disk is full. What the failed stamp left is what a next
        // check must find.
        it->bytes = readLock(m_path).value_or(QByteArray());
        return true;
    }
    it->bytes = bytes;
    it->stampedAt = steadyClock()();
    return true;
}

bool FolderLock::holds() const
{
    const auto it = heldLocks().constFind(m_path);
    return m_held && it != heldLocks().cend() && readLock(m_path) == it->bytes;
}

bool FolderLock::refreshIfDue()
{
    auto it = heldLocks().find(m_path);
    if (!m_held || it == heldLocks().end())
        return false;
    if (steadyClock()() - it->stampedAt < refreshPeriodMs())
        return true;
    return refresh();
}

void FolderLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    auto it = heldLocks().find(m_path);
    if (it == heldLocks().end() || --it->depth > 0)
        return;
    // A lock taken over while this process slept is the new holder's.
    if (readLock(m_path) == it->bytes)
        ::unlink(QFile::encodeName(m_path).constData());
    heldLocks().erase(it);
}
