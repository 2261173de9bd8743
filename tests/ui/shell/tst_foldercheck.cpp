// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "ProgramFixture.h"
#include "WorkDir.h"
#include "core/share/ChangeJournal.h"
#include "core/share/ComputerSettings.h"
#include "core/share/FolderLock.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/share/SharedFolder.h"
#include "core/store/TextFile.h"
#include "ui/services/QtMessages.h"
#include "ui/shell/FolderCheck.h"
#include "core/pupils/NameLists.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// At start, a data folder that is not where this computer last wrote gets
// nothing, until the teacher confirms the move; a share not mounted yet
// gets nothing either, and is waited for as long as the teacher asks;
// results kept aside while it was away are written, and the teacher told.
class TestFolderCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void movedFolder_data();
    void movedFolder();
    void keptResultsGoInAtStart();
    void keptResultsStillWaitAtStart();
    void shareNotMountedYet_data();
    void shareNotMountedYet();
    void mainWindowWaitsForTheShare_data();
    void mainWindowWaitsForTheShare();
    void retryBox_data();
    void retryBox();
    void startAfterAChangeCutShort_data();
    void startAfterAChangeCutShort();

private:
    // The IT helper's file for the whole computer: the folder the test works
    // in lies on a share, which the local temporary folder is not.
    void declareShare();
    // The share mounted at last: what the program finds now is the folder.
    void shareMounted();

    QTemporaryDir m_home;
    LazyPasswordHasher m_hasher{testPluginFolders()};
};

void TestFolderCheck::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_home.filePath(QStringLiteral("xdg"))));
}

void TestFolderCheck::declareShare()
{
    QDir().mkpath(m_home.filePath(QStringLiteral("xdg/Clignomot")));
    QFile file(m_home.filePath(QStringLiteral("xdg/Clignomot/Clignomot.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each declaration has a size of its own: Qt keeps what it read of a
    // settings file while its size and time of change stay the same.
    static int declarations = 0;
    file.write(QByteArray(++declarations, ';') + "\n[dossier]\nChemin="
               + QFile::encodeName(QDir::currentPath()) + "\nPartageReseau=true\n");
}

void TestFolderCheck::shareMounted()
{
    QFile::remove(m_home.filePath(QStringLiteral("xdg/Clignomot/Clignomot.conf")));
}

void TestFolderCheck::movedFolder_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the teacher confirms") << true << "KX74MQTD" << true;
    QTest::newRow("a wrong password") << true << "kx74mqtd" << false;
    QTest::newRow("Annuler") << false << "" << false;
}

void TestFolderCheck::movedFolder()
{
    QFETCH(bool, confirmed);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    WorkDir dir;
    ComputerSettings::rememberMount(dir.path(), {QStringLiteral("nfs4"),
                                                 QStringLiteral("serveur:/classe"), dir.path()});
    RecordingMessages messages;
    messages.confirmAnswers = {confirmed};
    messages.inputAnswers = {password};
    FolderCheck::atStart(nullptr, messages, &m_hasher);

    QCOMPARE(messages.shown.first().kind, QStringLiteral("confirm"));
    QVERIFY(messages.shown.first().text.startsWith(
        QStringLiteral("Le dossier partagé n'est plus accessible")));
    QVERIFY(messages.shown.first().text.contains(QStringLiteral("« serveur:/classe » (nfs4)")));
    QCOMPARE(SharedFolder::check().state == SharedFolder::State::Ready, accepted);
    const LockedEdits::Outcome outcome =
        NameLists::addNames(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    QCOMPARE(outcome.ok(), accepted);
    QCOMPARE(TextFile::exists(QStringLiteral("CLASSES.txt")), accepted);
}

void TestFolderCheck::keptResultsGoInAtStart()
{
    WorkDir dir;
    const QString record = QStringLiteral("   4         85         07/03/2007               rapide");
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Léa.txt"), record}));
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Léa.txt"), record}));
    RecordingMessages messages;
    FolderCheck::atStart(nullptr, messages, &m_hasher);
    QCOMPARE(messages.texts(), QStringList{LockedEdits::replayedMessage(2)});
    QVERIFY(messages.texts().first().startsWith(QStringLiteral("2 résultats gardés")));
    QCOMPARE(TextFile::readLines(QStringLiteral("Léa.txt")), (QStringList{record, record}));
    QCOMPARE(PendingResults::count(dir.path()), 0);
}

// Another computer keeps the lock at start: the teacher hears that the
// results still wait.
void TestFolderCheck::keptResultsStillWaitAtStart()
{
    WorkDir dir;
    FolderLock::setTiming({60000, 0});
    LockHolder other = LockHolder::thisProcess();
    other.host = QStringLiteral("poste12");
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());
    const QString record = QStringLiteral("   4         85         07/03/2007               rapide");
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Léa.txt"), record}));
    RecordingMessages messages;
    FolderCheck::atStart(nullptr, messages, &m_hasher);
    QCOMPARE(messages.texts(), QStringList{LockedEdits::stillWaitingMessage(1)});
    QVERIFY(!QFile::exists(QStringLiteral("Léa.txt")));
    QFile::remove(FolderLock::fileName());
    QFile::remove(PendingResults::filePath());
    FolderLock::setTiming({});
}

void TestFolderCheck::shareNotMountedYet_data()
{
    QTest::addColumn<QList<bool>>("answers"); // true: Réessayer
    QTest::addColumn<int>("mountedAtMessage"); // 0: never
    QTest::addColumn<int>("messagesShown");
    QTest::addColumn<bool>("reached");
    QTest::newRow("Continuer") << QList<bool>{false} << 0 << 1 << false;
    QTest::newRow("Réessayer too soon, then Continuer") << QList<bool>{true, false} << 0 << 2 << false;
    QTest::newRow("Réessayer once the share is there") << QList<bool>{true} << 1 << 1 << true;
    QTest::newRow("the share comes at the second wait")
        << QList<bool>{true, true} << 2 << 2 << true;
}

void TestFolderCheck::shareNotMountedYet()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, mountedAtMessage);
    QFETCH(int, messagesShown);
    QFETCH(bool, reached);
    WorkDir dir;
    declareShare();
    RecordingMessages messages;
    messages.retryAnswers = answers;
    messages.whileRetryShown = [&] {
        if (messages.shown.size() == mountedAtMessage)
            shareMounted();
    };
    QCOMPARE(FolderCheck::atStart(nullptr, messages, &m_hasher), reached);

    QCOMPARE(messages.shown.size(), messagesShown);
    for (const auto &shown : std::as_const(messages.shown)) {
        QCOMPARE(shown.kind, QStringLiteral("retry"));
        QCOMPARE(shown.title, QStringLiteral("Clignomot"));
        QCOMPARE(shown.text, SharedFolder::notYetMessage());
    }
    QVERIFY(SharedFolder::notYetMessage().startsWith(
        QStringLiteral("Le dossier partagé n'est pas encore accessible")));
    // Nothing of the folder beneath is taken for the data folder.
    QCOMPARE(ComputerSettings::rememberedMount(dir.path()).has_value(), reached);
    const LockedEdits::Outcome outcome =
        NameLists::addNames(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    QCOMPARE(outcome.ok(), reached);
    QCOMPARE(TextFile::exists(QStringLiteral("CLASSES.txt")), reached);
    if (!reached)
        QVERIFY(LockedEdits::message(outcome, QString())
                    .startsWith(QStringLiteral("Le dossier partagé n'est pas encore accessible")));
    shareMounted();
}

void TestFolderCheck::mainWindowWaitsForTheShare_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::newRow("Réessayer once the share is there") << true;
    QTest::newRow("Continuer without it") << false;
}

// The program as it starts, before the share is mounted: the main window,
// the message over it, then a class added through the class dialog.
void TestFolderCheck::mainWindowWaitsForTheShare()
{
    QFETCH(bool, mounted);
    ProgramFixture p;
    // What the share holds for this computer, seen once it is mounted.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")});
    declareShare();
    p.ts.messages.retryAnswers = {mounted};
    p.ts.messages.whileRetryShown = [&] {
        QVERIFY(p.main()->isVisible());
        if (mounted)
            shareMounted();
    };
    p.start();

    QCOMPARE(p.ts.messages.shown.size(), 1);
    QCOMPARE(p.ts.messages.shown.first().kind, QStringLiteral("retry"));
    QCOMPARE(child<QLabel>(p.main(), QStringLiteral("lblNomElève"))->text(),
             mounted ? QStringLiteral("Léa") : QString());
    QWidget *dialog = p.openClassDialog();
    QVERIFY(dialog);
    QTest::keyClicks(child<QLineEdit>(dialog, QStringLiteral("Combo1")), QStringLiteral("CE2"));
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAjouter")), Qt::LeftButton);
    auto *list = child<QListWidget>(dialog, QStringLiteral("Combo1List"));
    QCOMPARE(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(TextFile::readLines(QStringLiteral("CLASSES.txt")),
             mounted ? QStringList{QStringLiteral("CE2")} : QStringList{});
    QCOMPARE(p.errors().size(), mounted ? 0 : 1);
    if (!mounted)
        QVERIFY(p.errors().first().startsWith(
            QStringLiteral("Le dossier partagé n'est pas encore accessible")));
    shareMounted();
}

void TestFolderCheck::retryBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("retried");
    QTest::newRow("Réessayer") << "cmdRéessayer" << true;
    QTest::newRow("Continuer") << "cmdContinuer" << false;
}

// The box the teacher sees, with Qt's own widgets.
void TestFolderCheck::retryBox()
{
    QFETCH(QString, button);
    QFETCH(bool, retried);
    QStringList texts;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        texts = {box->windowTitle(), box->text(), child<QPushButton>(box, button)->text(),
                 box->defaultButton()->objectName(), box->escapeButton()->objectName()};
        QTest::mouseClick(child<QPushButton>(box, button), Qt::LeftButton);
    });
    QtMessages messages;
    QCOMPARE(messages.retry(nullptr, QStringLiteral("Clignomot"), SharedFolder::notYetMessage()),
             retried);
    QCOMPARE(texts, (QStringList{QStringLiteral("Clignomot"), SharedFolder::notYetMessage(),
                                 retried ? QStringLiteral("&Réessayer") : QStringLiteral("&Continuer"),
                                 QStringLiteral("cmdRéessayer"), QStringLiteral("cmdContinuer")}));
}

void TestFolderCheck::startAfterAChangeCutShort_data()
{
    QTest::addColumn<QString>("left"); // what the folder holds at start
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pupilName");
    QTest::addColumn<QString>("told");
    // Paul renamed Pierre, cut after the results file moved: the start
    // finishes it before it reads the default pupil.
    QTest::newRow("journal left") << "journal" << "CM1" << "Pierre" << "vient d'être terminé";
    // Cut by an older version, or by hand: the default names a pupil or a
    // class the lists lack; nothing is shown as chosen.
    QTest::newRow("pupil not listed") << "pupil" << "CM1" << "" << "";
    QTest::newRow("class not listed") << "class" << "" << "" << "";
    // Lists that cannot be read: the default shows as it always did.
    QTest::newRow("lists unreadable") << "unreadable" << "CM1" << "Paul" << "";
}

void TestFolderCheck::startAfterAChangeCutShort()
{
    QFETCH(QString, left);
    QFETCH(QString, className);
    QFETCH(QString, pupilName);
    QFETCH(QString, told);
    ProgramFixture p;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {left == QLatin1String("class") ? "CE1" : "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"),
                        {"Léa", left == QLatin1String("pupil") ? "Pierre" : "Paul"});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Paul"});
    WorkDir::writeBytes(QStringLiteral("Paul.txt"), "   1         50         07/03/2007               rapide\r\n");
    if (left == QLatin1String("unreadable"))
        WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), QByteArray(300, 'C') + "\r\n");
    if (left == QLatin1String("journal")) {
        ChangeJournal::Change change(QDateTime::currentDateTime(),
                                     QStringLiteral("renommer l'élève « Paul » en « Pierre »"));
        change.move(QStringLiteral("Paul.txt"), QStringLiteral("Pierre.txt"));
        change.rewrite(QStringLiteral("ELEVESCM1.txt"), {"Léa", "Pierre"});
        change.rewrite(QStringLiteral("DEFAUT.txt"), {"CM1", "Pierre"});
        // Two staged files, the journal, the move and its mark: then the
        // computer stops.
        int writes = 5;
        const TextFile::CommitCheck cut([&] { return writes-- > 0; });
        QCOMPARE(change.run(), ChangeJournal::Change::Result::Stopped);
    }
    p.start();

    QCOMPARE(child<QLabel>(p.main(), QStringLiteral("lblClasse"))->text(), className);
    QCOMPARE(child<QLabel>(p.main(), QStringLiteral("lblNomElève"))->text(), pupilName);
    QCOMPARE(child<QPushButton>(p.main(), QStringLiteral("cmd1"))->isEnabled(), !pupilName.isEmpty());
    const auto notices = [&] {
        QStringList texts;
        for (const auto &shown : p.ts.messages.shown)
            if (shown.kind == QLatin1String("notice"))
                texts.append(shown.text);
        return texts;
    };
    // Told once the main window shows the lists as they are now.
    if (!told.isEmpty())
        QTRY_COMPARE(notices().size(), 1);
    QCOMPARE(notices().size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        QVERIFY2(notices().first().contains(told), qPrintable(notices().first()));
        QVERIFY(TextFile::exists(QStringLiteral("Pierre.txt")));
        QVERIFY(!ChangeJournal::pending());
    }
}

QTEST_MAIN(TestFolderCheck)
#include "tst_foldercheck.moc"
