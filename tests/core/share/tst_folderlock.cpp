// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/share/FolderLock.h"
#include <QDateTime>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The lock of a shared data folder: who may take it, and when.
class TestFolderLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void takenAndLetGo();
    void nestsWithinOneProcess();
    void takeOver_data();
    void takeOver();
    void aLiveHolderKeepsItsLock();
    void lockWithoutHolder_data();
    void lockWithoutHolder();
    void holderKilledWhileTakingIt();
    void earlierVersionsHonourTheLock();
    void lockTakenOverIsLeftToItsNewHolder();
    void folderThatCannotHoldALock();
};

namespace {

qint64 deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

QByteArray lockBytes()
{
    return WorkDir::readBytes(FolderLock::fileName());
}

// The waiting computer's monotonic clock, driven by the tests.
qint64 steadyNow = 0;

} // namespace

void TestFolderLock::init()
{
    FolderLock::setTiming({60000, 0});
    FolderLock::setSteadyClock([] { return steadyNow; });
}

void TestFolderLock::takenAndLetGo()
{
    WorkDir dir;
    {
        FolderLock lock;
        QCOMPARE(lock.tryAcquire(), FolderLock::Status::Acquired);
        const LockHolder written = LockHolder::fromBytes(lockBytes());
        const LockHolder me = LockHolder::thisProcess();
        QVERIFY(written.isKnown());
        QVERIFY(written.sameSystem(me));
        QCOMPARE(written.pid, me.pid);
        QVERIFY(qAbs(written.timeMs - me.timeMs) < 60000);
    }
    QVERIFY(!QFile::exists(FolderLock::fileName()));
}

void TestFolderLock::nestsWithinOneProcess()
{
    WorkDir dir;
    FolderLock outer;
    QCOMPARE(outer.acquire(), FolderLock::Status::Acquired);
    {
        FolderLock inner;
        QCOMPARE(inner.acquire(), FolderLock::Status::Acquired);
    }
    QVERIFY(QFile::exists(FolderLock::fileName()));
    outer.release();
    QVERIFY(!QFile::exists(FolderLock::fileName()));
}

void TestFolderLock::takeOver_data()
{
    QTest::addColumn<bool>("sameHost");
    QTest::addColumn<bool>("sameMachine");
    QTest::addColumn<bool>("sameBoot");
    QTest::addColumn<QString>("space"); // the holder's process namespace: "same", "other", "none"
    QTest::addColumn<QString>("process"); // "dead", "alive" or "mine"
    QTest::addColumn<qint64>("ageMs");     // by the holder's own clock
    QTest::addColumn<qint64>("watchedMs"); // watched unchanged here
    QTest::addColumn<bool>("taken");

    QTest::newRow("another computer, fresh") << false << false << false << "same" << "dead" << 0LL << 0LL << false;
    QTest::newRow("another computer, its clock a minute behind")
        << false << false << false << "same" << "alive" << 61000LL << 0LL << false;
    QTest::newRow("another computer, unchanged for the stale time as seen here")
        << false << false << false << "same" << "alive" << 0LL << 60000LL << true;
    QTest::newRow("another computer, unchanged for less")
        << false << false << false << "same" << "alive" << 0LL << 59000LL << false;
    QTest::newRow("a clone of this computer, its process gone")
        << false << true << true << "same" << "dead" << 0LL << 0LL << false;
    QTest::newRow("this computer before a reboot") << true << true << false << "same" << "dead" << 0LL << 0LL << false;
    QTest::newRow("this system, process gone") << true << true << true << "same" << "dead" << 0LL << 0LL << true;
    QTest::newRow("this system, process running") << true << true << true << "same" << "alive" << 0LL << 0LL << false;
    QTest::newRow("this process, left behind") << true << true << true << "same" << "mine" << 0LL << 0LL << true;
    QTest::newRow("another session of this kernel, its process id unknown here")
        << true << true << true << "other" << "dead" << 0LL << 0LL << false;
    QTest::newRow("another session of this kernel, its process id ours")
        << true << true << true << "other" << "mine" << 0LL << 0LL << false;
    QTest::newRow("an earlier version's lock of this system")
        << true << true << true << "none" << "dead" << 0LL << 0LL << false;
}

void TestFolderLock::takeOver()
{
    QFETCH(bool, sameHost);
    QFETCH(bool, sameMachine);
    QFETCH(bool, sameBoot);
    QFETCH(QString, space);
    QFETCH(QString, process);
    QFETCH(qint64, ageMs);
    QFETCH(qint64, watchedMs);
    QFETCH(bool, taken);
    WorkDir dir;
    LockHolder other = LockHolder::thisProcess();
    if (!sameHost)
        other.host = QStringLiteral("poste7");
    if (!sameMachine)
        other.machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
    if (!sameBoot)
        other.bootId = QStringLiteral("00000000-1111-2222-3333-444444444444");
    if (space == QLatin1String("other"))
        other.pidNamespace = QStringLiteral("pid:[4026530000]");
    else if (space == QLatin1String("none"))
        other.pidNamespace.clear();
    other.pid = process == QLatin1String("dead")    ? deadPid()
                : process == QLatin1String("alive") ? qint64(::getppid())
                                                    : qint64(::getpid());
    other.timeMs -= ageMs;
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());

    FolderLock lock;
    if (watchedMs > 0) {
        QCOMPARE(lock.tryAcquire(), FolderLock::Status::Busy);
        steadyNow += watchedMs;
    }
    QCOMPARE(lock.tryAcquire() == FolderLock::Status::Acquired, taken);
    if (taken) {
        QVERIFY(LockHolder::fromBytes(lockBytes()).token != other.token);
    } else {
        QCOMPARE(lockBytes(), other.toBytes());
        QCOMPARE(lock.holder().host, other.host);
    }
}

// A holder that works long stamps its lock every few seconds: a waiter
// never sees it unchanged for the stale time, however long the work.
void TestFolderLock::aLiveHolderKeepsItsLock()
{
    WorkDir dir;
    FolderLock holder;
    QCOMPARE(holder.tryAcquire(), FolderLock::Status::Acquired);
    const LockHolder first = LockHolder::fromBytes(lockBytes());
    QCOMPARE(first.pidNamespace, LockHolder::thisProcess().pidNamespace);
    QVERIFY(!first.pidNamespace.isEmpty());

    // Two minutes of work: a waiter watching the bytes sees them change
    // every five seconds.
    for (int step = 0; step < 24; ++step) {
        steadyNow += 5000;
        QVERIFY(holder.refreshIfDue());
    }
    const QByteArray later = lockBytes();
    QCOMPARE(later.size(), first.toBytes().size()); // stamped in place, never empty
    QCOMPARE(LockHolder::fromBytes(later).counter, 24);
    QCOMPARE(LockHolder::fromBytes(later).token, first.token);
}

void TestFolderLock::lockWithoutHolder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ageSeconds"); // by the folder's own clock
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty, just made") << QByteArray() << 0 << false;
    QTest::newRow("empty, left two minutes ago") << QByteArray() << 120 << true;
    QTest::newRow("torn while written, just now")
        << QByteArray("Clignomot\nordinateur=poste3\n") << 0 << false;
    QTest::newRow("torn while written, two minutes ago")
        << QByteArray("Clignomot\nordinateur=poste3\n") << 120 << true;
}

// An empty or torn lock names nobody: its age on the folder's clock judges
// it, so that starting the program again does not start the wait again.
void TestFolderLock::lockWithoutHolder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ageSeconds);
    QFETCH(bool, taken);
    WorkDir dir;
    WorkDir::writeBytes(FolderLock::fileName(), bytes);
    QFile file(FolderLock::fileName());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                             QFileDevice::FileModificationTime));
    file.close();
    FolderLock lock;
    QCOMPARE(lock.tryAcquire() == FolderLock::Status::Acquired, taken);
    QVERIFY(!LockHolder::fromBytes(lockBytes()).isKnown() || taken);
}

// A holder killed at any moment leaves no lock, or a whole one naming a
// process of this system that is gone: the next save here takes it at once
// instead of waiting for it to go stale. A lock created empty and written
// afterwards is caught empty now and then.
void TestFolderLock::holderKilledWhileTakingIt()
{
    WorkDir dir;
    for (int run = 0; run < 300; ++run) {
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            for (bool told = false;; told = true) {
                FolderLock lock;
                lock.tryAcquire();
                if (!told && ::write(ready[1], "x", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(ready[1]);
        char started = 0;
        QCOMPARE(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        // Anywhere in its taking and letting go of the lock.
        QThread::usleep(QRandomGenerator::global()->bounded(300));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (QFile::exists(FolderLock::fileName())) {
            const QByteArray left = lockBytes();
            QVERIFY2(LockHolder::fromBytes(left).isKnown(),
                     qPrintable(QStringLiteral("run %1 left a lock of %2 bytes")
                                    .arg(run)
                                    .arg(left.size())));
        }
        FolderLock next;
        QCOMPARE(next.tryAcquire(), FolderLock::Status::Acquired);
    }
}

// Earlier versions judged a lock by the time written in it against their
// own clock: the time of a lock held now stays fresh for them.
void TestFolderLock::earlierVersionsHonourTheLock()
{
    WorkDir dir;
    FolderLock holder;
    QCOMPARE(holder.tryAcquire(), FolderLock::Status::Acquired);
    steadyNow += 50000;
    QVERIFY(holder.refreshIfDue());
    const QByteArray bytes = lockBytes();
    QVERIFY(bytes.startsWith("Clignomot\nordinateur="));
    const LockHolder read = LockHolder::fromBytes(bytes);
    QVERIFY(QDateTime::currentMSecsSinceEpoch() - read.timeMs < 5000);
    // And a lock written by an earlier version is read as it was written.
    LockHolder earlier = LockHolder::thisProcess();
    earlier.pidNamespace.clear();
    QByteArray old = earlier.toBytes();
    old.replace(old.indexOf("espace="), qstrlen("espace=\n"), "");
    QCOMPARE(LockHolder::fromBytes(old).token, earlier.token);
}

void TestFolderLock::lockTakenOverIsLeftToItsNewHolder()
{
    WorkDir dir;
    FolderLock lock;
    QCOMPARE(lock.acquire(), FolderLock::Status::Acquired);
    QVERIFY(lock.refresh());
    LockHolder next = LockHolder::thisProcess();
    next.host = QStringLiteral("poste2");
    WorkDir::writeBytes(FolderLock::fileName(), next.toBytes());
    QVERIFY(!lock.refresh());
    lock.release();
    QCOMPARE(lockBytes(), next.toBytes());
}

void TestFolderLock::folderThatCannotHoldALock()
{
    WorkDir dir;
    FolderLock lock(QStringLiteral("dossier absent"));
    QCOMPARE(lock.acquire(), FolderLock::Status::Failed);
    // Half a lock (a computer caught writing it) is a lock all the same.
    WorkDir::writeBytes(FolderLock::fileName(), "Clignomot\nordinateur=poste3\n");
    FolderLock here;
    QCOMPARE(here.tryAcquire(), FolderLock::Status::Busy);
}

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
