// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "WorkDir.h"
#include "data/ComputerSettings.h"
#include "data/LockedEdits.h"
#include "data/PendingResults.h"
#include "data/SharedFolder.h"
#include "data/TextFile.h"
#include "shell/FolderCheck.h"
#include <QtTest>

// At start, a data folder that is not where this computer last wrote gets
// nothing, until the teacher confirms the move; results kept aside while it
// was away are written, and the teacher told.
class TestFolderCheck : public QObject
{
    Q_OBJECT
private slots:
    // Points the XDG config and data homes into m_home before any test, so what the program stores
    // in those standard places lands in the temporary folder.
    void initTestCase();
    void movedFolder_data();
    void movedFolder();
    void keptResultsGoInAtStart();

private:
    QTemporaryDir m_home;
    // This hashes passwords for real, through the plugin, and is handed to atStart for the
    // teacher's password check.
    LazyPasswordHasher m_hasher{testPluginFolders()};
};

void TestFolderCheck::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
}

void TestFolderCheck::movedFolder_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // The lower-case row fails, so the password check is case sensitive. In the Annuler row the
    // confirmation is declined and the empty input answer is never used.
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
    // This records a mount of type nfs4 from serveur:/classe for the working folder. The folder
    // really lies elsewhere, so atStart sees it as moved.
    ComputerSettings::rememberMount(dir.path(), {QStringLiteral("nfs4"),
                                                 QStringLiteral("serveur:/classe"), dir.path()});
    RecordingMessages messages;
    // Each queue holds one answer. With empty queues the double would confirm, and the input box
    // would read as cancelled.
    messages.confirmAnswers = {confirmed};
    messages.inputAnswers = {password};
    FolderCheck::atStart(nullptr, messages, &m_hasher);

    // The first message shown is the confirmation, and it quotes the remembered source and type in
    // the form the next check expects.
    QCOMPARE(messages.shown.first().kind, QStringLiteral("confirm"));
    QVERIFY(messages.shown.first().text.startsWith(
        QStringLiteral("Le dossier partagé n'est plus accessible")));
    QVERIFY(messages.shown.first().text.contains(QStringLiteral("« serveur:/classe » (nfs4)")));
    QCOMPARE(SharedFolder::check().state == SharedFolder::State::Ready, accepted);
    // Writing CLASSES.txt is the real proof: it must fail, and leave no file, unless the move was
    // accepted.
    const LockedEdits::Outcome outcome =
        LockedEdits::addNames(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    QCOMPARE(outcome.ok(), accepted);
    QCOMPARE(TextFile::exists(QStringLiteral("CLASSES.txt")), accepted);
}

void TestFolderCheck::keptResultsGoInAtStart()
{
    WorkDir dir;
    const QString record = QStringLiteral("   4         85         07/03/2007               rapide");
    // The same record is kept twice, and the last two checks show that duplicates are not merged:
    // both lines reach Léa.txt.
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Léa.txt"), record}));
    QVERIFY(PendingResults::keep({dir.path(), QStringLiteral("Léa.txt"), record}));
    RecordingMessages messages;
    FolderCheck::atStart(nullptr, messages, &m_hasher);
    // Exactly one message is shown, the text replayedMessage gives for two results, and nothing
    // else.
    QCOMPARE(messages.texts(), QStringList{LockedEdits::replayedMessage(2)});
    QVERIFY(messages.texts().first().startsWith(QStringLiteral("2 résultats gardés")));
    QCOMPARE(TextFile::readLines(QStringLiteral("Léa.txt")), (QStringList{record, record}));
    // Once written, the kept results are gone, so a later start does not write them again.
    QCOMPARE(PendingResults::count(dir.path()), 0);
}

QTEST_MAIN(TestFolderCheck)
#include "tst_foldercheck.moc"
