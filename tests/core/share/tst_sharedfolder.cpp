// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/share/ComputerSettings.h"
#include "core/pupils/DefaultPupil.h"
#include "core/pupils/NameRules.h"
#include "core/share/FolderLock.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/share/SharedFolder.h"
#include "core/store/DataFiles.h"
#include "core/pupils/NameLists.h"
#include <QtTest>
#include <unistd.h>

// Changes made the way computers sharing the folder can all make theirs:
// into what is there now, never into a folder that went away, and results
// kept on this computer until they can be written.
class TestSharedFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void settingsOfThisComputer();
    void namesGoIntoTheListAsItIsNow();
    void folderOnAnotherFileSystemGetsNothing();
    void lockKeptTooLong();
    void whoKeepsTheLock_data();
    void whoKeepsTheLock();
    void replayAfterACrashAppendsOnce();
    void defaultPupilFileOfAComputer_data();
    void defaultPupilFileOfAComputer();
    void declaredShare_data();
    void declaredShare();

private:
    // Holds the config and data folders that the XDG variables point to for the whole run, so
    // settings and kept-aside results are written under it.
    QTemporaryDir m_home;
};

namespace {

// Three distinct result records, so each check of a file's lines also shows the order in which
// they arrived.
const QString kRecord1 = QStringLiteral("   4         85         07/03/2007               rapide");
const QString kRecord2 = QStringLiteral("   5         90         08/03/2007               rapide");
const QString kRecord3 = QStringLiteral("   6         95         09/03/2007               rapide");

} // namespace

void TestSharedFolder::initTestCase()
{
    // Set once before any test so that ComputerSettings and PendingResults resolve their paths
    // under m_home, as settingsOfThisComputer checks.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
}

void TestSharedFolder::init()
{
    // Reset before every test so that a timing changed by one test cannot carry into the next.
    FolderLock::setTiming({60000, 0});
    // Results kept aside by one test would otherwise be replayed into the next test's folder and
    // change its counts.
    QFile::remove(PendingResults::filePath());
}

void TestSharedFolder::settingsOfThisComputer()
{
    WorkDir dir;
    QCOMPARE(ComputerSettings::filePath(),
             m_home.filePath(QStringLiteral("config/Clignomot/Clignomot.conf")));
    QCOMPARE(PendingResults::filePath(),
             m_home.filePath(QStringLiteral("data/Clignomot/resultats-en-attente.txt")));
    // With nothing declared about the folder, check() finds it ready and remembers the mount it
    // lies on, which the next lines read back.
    QCOMPARE(SharedFolder::check().state, SharedFolder::State::Ready);
    const auto remembered = ComputerSettings::rememberedMount(dir.path());
    QVERIFY(remembered);
    // The remembered mount must match the one the folder is on now, or later writes would be
    // refused as going to a folder that went away.
    QVERIFY(remembered->sameFileSystem(*FolderShare::mountOf(dir.path())));
}

void TestSharedFolder::namesGoIntoTheListAsItIsNow()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM2"), QStringLiteral("Anne")});
    // What another computer wrote after this one's dialog opened is kept.
    QStringList now;
    // addNames reads the file at the moment of writing and fills now with the merged list. The
    // file holds CM2 and Anne, and Zoé, CM2 and cm2 are added: the result has four names, CM2
    // appears once, and cm2 is kept beside it.
    QVERIFY(NameLists::addNames(QStringLiteral("CLASSES.txt"),
                                  {QStringLiteral("Zoé"), QStringLiteral("CM2"), QStringLiteral("cm2")},
                                  &now)
                .ok());
    const QStringList expected{QStringLiteral("Anne"), QStringLiteral("cm2"), QStringLiteral("CM2"),
                               QStringLiteral("Zoé")};
    QCOMPARE(now, expected);
    // The file on disk and the list handed back must be the same, so the dialog shows exactly what
    // was saved.
    QCOMPARE(TextFile::readLines(QStringLiteral("CLASSES.txt")), expected);
    // The lock taken for the edit must be gone once the edit ends, or every later write would find
    // the folder busy.
    QVERIFY(!QFile::exists(FolderLock::fileName()));
}

void TestSharedFolder::folderOnAnotherFileSystemGetsNothing()
{
    WorkDir dir;
    // Remembering a network mount for this path makes the folder look as if it now lies on another
    // file system, which is the state left after a share is unmounted.
    ComputerSettings::rememberMount(dir.path(), {QStringLiteral("cifs"), QStringLiteral("//serveur/classe"),
                                                 dir.path()});
    const auto before = folderSnapshot();
    // A name-list change is not kept for later, so it is refused outright with FolderGone.
    QCOMPARE(NameLists::addNames(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")}).status,
             LockedEdits::Status::FolderGone);
    // A result is kept aside on this computer. keptAside counts the queue: 1 after this record and
    // 2 after the next.
    const LockedEdits::Outcome kept = LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord1);
    QCOMPARE(kept.status, LockedEdits::Status::KeptAside);
    QCOMPARE(kept.keptAside, 1);
    QCOMPARE(LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord2).keptAside, 2);
    // Neither refused change may have written anything into the folder.
    QCOMPARE(folderSnapshot(), before);

    // The teacher confirms that the folder really moved.
    QVERIFY(SharedFolder::acceptMove());
    const LockedEdits::Outcome next = LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord3);
    QVERIFY(next.ok());
    // The two queued records are written first, then the new one, so the file holds records 1, 2
    // and 3 in that order and the queue is empty.
    QCOMPARE(next.replayed, 2);
    QCOMPARE(next.keptAside, 0);
    QCOMPARE(TextFile::readLines(QStringLiteral("Paul.txt")), (QStringList{kRecord1, kRecord2, kRecord3}));
}

void TestSharedFolder::lockKeptTooLong()
{
    WorkDir dir;
    // A lock naming another host, written by hand, stands for a save in progress on another
    // computer.
    LockHolder other = LockHolder::thisProcess();
    other.host = QStringLiteral("poste12");
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());

    const LockedEdits::Outcome busy = NameLists::addNames(QStringLiteral("CLASSES.txt"),
                                                            {QStringLiteral("CM1")});
    // With the timing set in init, this lock still counts as held, so the edit ends as Busy.
    QCOMPARE(busy.status, LockedEdits::Status::Busy);
    QVERIFY(LockedEdits::busyMessage(busy.holder).startsWith(
        QStringLiteral("Un autre ordinateur enregistre en ce moment")));
    QVERIFY(LockedEdits::busyMessage(busy.holder).contains(QStringLiteral("poste12")));
    QVERIFY(!QFile::exists(QStringLiteral("CLASSES.txt")));
    // A result meets the same lock but is queued rather than lost, and Paul.txt is not created.
    QCOMPARE(LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord1).status,
             LockedEdits::Status::KeptAside);
    QVERIFY(!QFile::exists(QStringLiteral("Paul.txt")));

    // Once the lock is gone, the next append writes the queued record before its own, so kRecord1
    // comes first.
    QFile::remove(FolderLock::fileName());
    const LockedEdits::Outcome later = LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord2);
    QCOMPARE(later.replayed, 1);
    QCOMPARE(TextFile::readLines(QStringLiteral("Paul.txt")), (QStringList{kRecord1, kRecord2}));
}

void TestSharedFolder::whoKeepsTheLock_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("said");
    QTest::newRow("another computer") << "poste12" << "Un autre ordinateur enregistre en ce moment dans le dossier des données (l'ordinateur « poste12 »)";
    // An empty host keeps this computer's host name in the lock, so the holder is another process
    // on this computer.
    QTest::newRow("another session of this system") << "" << "Clignomot enregistre en ce moment dans le dossier des données depuis une autre session de cet ordinateur";
    // "-" marks a lock file that exists but is empty, so no holder can be read from it.
    QTest::newRow("nobody named (an empty lock)") << "-" << "Un enregistrement est en cours dans le dossier des données";
}

// The busy message never calls this computer "another computer".
void TestSharedFolder::whoKeepsTheLock()
{
    QFETCH(QString, holder);
    QFETCH(QString, said);
    WorkDir dir;
    LockHolder other = LockHolder::thisProcess();
    // The parent process is a running process other than this test, so the lock names a live
    // holder that is not this process.
    other.pid = ::getppid();
    if (holder == QLatin1String("-"))
        other = LockHolder();
    else if (!holder.isEmpty())
        other.host = holder;
    WorkDir::writeBytes(FolderLock::fileName(), holder == QLatin1String("-") ? QByteArray() : other.toBytes());
    const LockedEdits::Outcome busy = NameLists::addNames(QStringLiteral("CLASSES.txt"),
                                                            {QStringLiteral("CM1")});
    QCOMPARE(busy.status, LockedEdits::Status::Busy);
    // The message is the holder part from the data row followed by one fixed ending saying that
    // nothing changed.
    QCOMPARE(LockedEdits::message(busy, QString()),
             said + QStringLiteral(". Rien n'a été changé : attendez un instant, puis recommencez."));
    QVERIFY(!QFile::exists(QStringLiteral("CLASSES.txt")));
}

void TestSharedFolder::replayAfterACrashAppendsOnce()
{
    WorkDir dir;
    // A replay that appended the first record, then stopped before it could
    // strike it off: the mark says where the record went.
    WorkDir::writeLines(QStringLiteral("Paul.txt"), {kRecord1});
    // Two entries are for this folder and one is for another folder. Only the first two may be
    // replayed here.
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Paul.txt"), kRecord1}));
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Paul.txt"), kRecord2}));
    QVERIFY(PendingResults::keep({QStringLiteral("/ailleurs"), QStringLiteral("Paul.txt"), kRecord3}));
    QByteArray queue = WorkDir::readBytes(PendingResults::filePath());
    // Entries are queued with -1 as their mark. Changing the first mark to 0 says the record was
    // to go at byte 0 of Paul.txt, as a replay that stopped after appending would have left it.
    queue.replace(queue.indexOf(" -1 "), 4, " 0 ");
    WorkDir::writeBytes(PendingResults::filePath(), queue);
    QCOMPARE(PendingResults::entries().at(0).sizeBefore, 0);

    const PendingResults::Replay replay = PendingResults::replay(dir.path());
    // kRecord1 already sits at byte 0, so it is struck off without being written again. Only
    // kRecord2 is appended, and Paul.txt ends with one copy of each.
    QCOMPARE(replay.appended, 1);
    QCOMPARE(replay.left, 0);
    QCOMPARE(TextFile::readLines(QStringLiteral("Paul.txt")), (QStringList{kRecord1, kRecord2}));
    // The entry for /ailleurs belongs to another data folder and stays queued.
    QCOMPARE(PendingResults::count(QStringLiteral("/ailleurs")), 1);

    // The append first ended a last line left without its CR LF: the record
    // is found after that line end.
    WorkDir::writeBytes(QStringLiteral("Zoé.txt"), TextFile::encode(kRecord3));
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Zoé.txt"), kRecord1}));
    QCOMPARE(TextFile::appendLine(QStringLiteral("Zoé.txt"), kRecord1), TextFile::WriteStatus::Ok);
    queue = WorkDir::readBytes(PendingResults::filePath());
    // The queue stores the file name in percent-encoded form. The last -1 before that name is the
    // mark of the Zoé.txt entry.
    const qsizetype mark = queue.lastIndexOf(" -1 ", queue.indexOf("Zo%C3%A9.txt"));
    // The mark becomes the byte size of kRecord3, which is plain ASCII. That is where the file
    // ended before the append, in front of the CR LF the append added.
    queue.replace(mark, 4, " " + QByteArray::number(kRecord3.size()) + " ");
    WorkDir::writeBytes(PendingResults::filePath(), queue);
    // Replay must look past the added line end, find kRecord1 already there, and append nothing.
    QCOMPARE(PendingResults::replay(dir.path()).appended, 0);
    QCOMPARE(TextFile::readLines(QStringLiteral("Zoé.txt")), (QStringList{kRecord3, kRecord1}));
}

void TestSharedFolder::defaultPupilFileOfAComputer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("file");
    // The first two hosts are kept as they are in the file name. In the third, the slash, the
    // space and é each become an underscore.
    QTest::newRow("plain") << "poste-12" << "DEFAUT-poste-12.txt";
    QTest::newRow("domain") << "poste1.ecole.lan" << "DEFAUT-poste1.ecole.lan.txt";
    QTest::newRow("odd characters") << "salle/1 é" << "DEFAUT-salle_1__.txt";
}

void TestSharedFolder::defaultPupilFileOfAComputer()
{
    QFETCH(QString, host);
    QFETCH(QString, file);
    QCOMPARE(DefaultPupil::sharedFileName(host), file);
    QVERIFY(DataFiles::isProgramFile(file));
    // Without ".txt" the name is refused as a pupil name, so no pupil's results file can have this
    // name.
    QVERIFY(!NameRules::pupilNameProblem(file.chopped(4)).isEmpty());
}

void TestSharedFolder::declaredShare_data()
{
    // The system folder the file lies in ("" for none), and its text; %1 is
    // the data folder's path.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("waits");
    const QString declared = QStringLiteral("[dossier]\nChemin=%1\nPartageReseau=true\n");
    QTest::newRow("nothing declared") << "" << "" << false;
    QTest::newRow("this folder on a share") << "xdg1" << declared << true;
    QTest::newRow("in the second system folder") << "xdg2" << declared << true;
    // The value Oui is taken like true, and a trailing slash on the path still matches the folder.
    QTest::newRow("oui, and a slash at the end")
        << "xdg1" << "[dossier]\nChemin=%1/\nPartageReseau=Oui\n" << true;
    // With no Chemin key, the declaration holds for any data folder.
    QTest::newRow("every folder on a share") << "xdg1" << "[dossier]\nPartageReseau=true\n" << true;
    QTest::newRow("another folder on a share")
        << "xdg1" << "[dossier]\nChemin=/mnt/ailleurs\nPartageReseau=true\n" << false;
    QTest::newRow("not a share") << "xdg1" << "[dossier]\nChemin=%1\nPartageReseau=false\n" << false;
    // The keys count only under the dossier group.
    QTest::newRow("another group")
        << "xdg1" << "[ecran]\nChemin=%1\nPartageReseau=true\n" << false;
}

// The IT helper declared the folder a network share: a local folder there
// is the empty mount point of a share not mounted yet.
void TestSharedFolder::declaredShare()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(bool, waits);
    WorkDir dir;
    const QString xdg = m_home.filePath(QStringLiteral("declared"));
    // Removes what the previous row wrote, so only this row's file is found.
    QDir(xdg).removeRecursively();
    // Two system config folders are searched, and the rows put the file in either one.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(xdg + QStringLiteral("/xdg1:") + xdg
                                                 + QStringLiteral("/xdg2")));
    if (!where.isEmpty()) {
        QDir().mkpath(xdg + u'/' + where + QStringLiteral("/Clignomot"));
        WorkDir::writeBytes(xdg + u'/' + where + QStringLiteral("/Clignomot/Clignomot.conf"),
                            text.arg(dir.path()).toUtf8());
    }
    const auto before = folderSnapshot();

    // A folder declared a share but found on a local file system is taken as the empty mount point
    // of a share that is not mounted yet.
    QCOMPARE(SharedFolder::check().state,
             waits ? SharedFolder::State::NotYetMounted : SharedFolder::State::Ready);
    // Only a folder found ready gets its mount remembered. A waiting folder does not record the
    // local mount point.
    QCOMPARE(ComputerSettings::rememberedMount(dir.path()).has_value(), !waits);
    QCOMPARE(SharedFolder::isNetwork(), waits);
    // While the share is not mounted, name edits are refused, results are queued, and nothing
    // lands in the empty mount point.
    if (waits) {
        QCOMPARE(NameLists::addNames(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")}).status,
                 LockedEdits::Status::FolderGone);
        QCOMPARE(LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord1).status,
                 LockedEdits::Status::KeptAside);
        QCOMPARE(folderSnapshot(), before);
    }
    // Puts back a system config path so the declared files do not reach later tests.
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
}

QTEST_GUILESS_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
