// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "data/FolderLock.h"
#include <QDateTime>
#include <QtTest>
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
    void lockTakenOverIsLeftToItsNewHolder();
    void folderThatCannotHoldALock();
};

namespace {

qint64 deadPid()
{
    // The child exits at once and is reaped, so the returned pid belongs to a process that has
    // just ended.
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

} // namespace

void TestFolderLock::init()
{
    // Every test starts from these timings; takeOver's stale row, 61000 ms old, counts on the
    // 60000 here.
    FolderLock::setTiming({60000, 0});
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
        // The time written in the lock is within a minute of now.
        QVERIFY(qAbs(written.timeMs - me.timeMs) < 60000);
    }
    // Leaving the scope releases the lock and removes its file.
    QVERIFY(!QFile::exists(FolderLock::fileName()));
}

void TestFolderLock::nestsWithinOneProcess()
{
    WorkDir dir;
    FolderLock outer;
    QCOMPARE(outer.acquire(), FolderLock::Status::Acquired);
    {
        FolderLock inner;
        // A second lock in the same process is granted at once; its release at the end of the
        // block leaves the file in place.
        QCOMPARE(inner.acquire(), FolderLock::Status::Acquired);
    }
    QVERIFY(QFile::exists(FolderLock::fileName()));
    outer.release();
    // Only the outer release removes the file.
    QVERIFY(!QFile::exists(FolderLock::fileName()));
}

void TestFolderLock::takeOver_data()
{
    QTest::addColumn<bool>("sameHost");
    QTest::addColumn<bool>("sameMachine");
    QTest::addColumn<bool>("sameBoot");
    // "alive" is the parent of the test process, "mine" the test process itself.
    QTest::addColumn<QString>("process"); // "dead", "alive" or "mine"
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("taken");

    QTest::newRow("another computer, fresh") << false << false << false << "dead" << 0LL << false;
    // Old enough, a lock is taken even from another computer, whether or not its process runs.
    QTest::newRow("another computer, stale") << false << false << false << "alive" << 61000LL << true;
    QTest::newRow("a clone of this computer, its process gone")
        << false << true << true << "dead" << 0LL << false;
    // With the same host and machine but another boot, even a dead pid does not free the lock.
    QTest::newRow("this computer before a reboot") << true << true << false << "dead" << 0LL << false;
    // Only when host, machine and boot all match does a dead pid free the lock.
    QTest::newRow("this system, process gone") << true << true << true << "dead" << 0LL << true;
    QTest::newRow("this system, process running") << true << true << true << "alive" << 0LL << false;
    QTest::newRow("this process, left behind") << true << true << true << "mine" << 0LL << true;
}

void TestFolderLock::takeOver()
{
    QFETCH(bool, sameHost);
    QFETCH(bool, sameMachine);
    QFETCH(bool, sameBoot);
    QFETCH(QString, process);
    QFETCH(qint64, ageMs);
    QFETCH(bool, taken);
    WorkDir dir;
    LockHolder other = LockHolder::thisProcess();
    if (!sameHost)
        other.host = QStringLiteral("poste7");
    if (!sameMachine)
        other.machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
    if (!sameBoot)
        other.bootId = QStringLiteral("00000000-1111-2222-3333-444444444444");
    other.pid = process == QLatin1String("dead")    ? deadPid()
                : process == QLatin1String("alive") ? qint64(::getppid())
                                                    : qint64(::getpid());
    // The holder's time is moved back by the row's age before it is written.
    other.timeMs -= ageMs;
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());

    FolderLock lock;
    QCOMPARE(lock.tryAcquire() == FolderLock::Status::Acquired, taken);
    if (taken) {
        // A token other than the old one shows the file was rewritten for this lock.
        QVERIFY(LockHolder::fromBytes(lockBytes()).token != other.token);
    } else {
        QCOMPARE(lockBytes(), other.toBytes());
        // A refused lock leaves the file byte for byte as it was, and holder() reports who has it.
        QCOMPARE(lock.holder().host, other.host);
    }
}

void TestFolderLock::lockTakenOverIsLeftToItsNewHolder()
{
    WorkDir dir;
    FolderLock lock;
    QCOMPARE(lock.acquire(), FolderLock::Status::Acquired);
    // Refresh succeeds while the file is still this lock's.
    QVERIFY(lock.refresh());
    LockHolder next = LockHolder::thisProcess();
    next.host = QStringLiteral("poste2");
    WorkDir::writeBytes(FolderLock::fileName(), next.toBytes());
    QVERIFY(!lock.refresh());
    lock.release();
    // Once another holder has written the file, refresh fails and release leaves that holder's
    // file untouched.
    QCOMPARE(lockBytes(), next.toBytes());
}

void TestFolderLock::folderThatCannotHoldALock()
{
    WorkDir dir;
    FolderLock lock(QStringLiteral("dossier absent"));
    // A folder that does not exist gives Failed, not Busy.
    QCOMPARE(lock.acquire(), FolderLock::Status::Failed);
    // Half a lock (a computer caught writing it) is a lock all the same.
    WorkDir::writeBytes(FolderLock::fileName(), "Clignomot\nordinateur=poste3\n");
    FolderLock here;
    // A file that holds only part of a lock still makes tryAcquire return Busy.
    QCOMPARE(here.tryAcquire(), FolderLock::Status::Busy);
}

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
