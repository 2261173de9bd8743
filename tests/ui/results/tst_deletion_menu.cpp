// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "ProgramFixture.h"
#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace {
// The eight items that each deletion turns off whatever the answer; checkEightLocked walks this
// list.
const char *const kEight[] = {"mnuImpRésultElèveChoisi", "mnuLectRésultElèves",
                              "mnuImpRésultatsElèves",   "mnuSupRésultElevChoisi",
                              "mnuSuppRésultatsElèves",  "mnuLectRésultElève",
                              "mnuEleveDefaut",          "mnuEnleverEleveDefaut"};
} // namespace

// The two deletions as the teacher runs them from the menu: the question,
// the items locked whatever the answer, the names and level buttons after.
class TestDeletionMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pupil_data();
    void pupil();
    void classResults_data();
    void classResults();

private:
    // A class CM1 listed with another class, a chosen pupil, every item on.
    void unlock()
    {
        // Both menu events in one call: a pupil chosen and the right password.
        m_run->menuEvents([](MenuState &m) { m.choosePupil(true); m.rightPassword(true, true); });
    }
    bool levelButtons() const
    {
        // Only cmd1 is checked, and its enabled state is taken for that of every level button.
        return m_main->findChild<QPushButton *>(QStringLiteral("cmd1"))->isEnabled();
    }
    void checkEightLocked() const
    {
        for (const char *name : kEight)
            QVERIFY2(!m_main->item(QString::fromUtf8(name))->isEnabled(), name);
        // Changer stays on while all eight items are off.
        QVERIFY(m_main->item(QStringLiteral("mnuChanger"))->isEnabled());
    }
    void checkQuestion(const QString &text) const
    {
        // Exactly one message, a confirmation with the given text; the answer it returns comes
        // from messages.confirmAnswers.
        QCOMPARE(m_ts->messages.shown.size(), 1);
        QCOMPARE(m_ts->messages.shown.at(0).kind, QStringLiteral("confirm"));
        QCOMPARE(m_ts->messages.shown.at(0).title, QStringLiteral("Confirmation"));
        QCOMPARE(m_ts->messages.shown.at(0).text, text);
    }

    std::unique_ptr<ProgramFixture> m_run;
    TestServices *m_ts = nullptr;
    MainWindow *m_main = nullptr;
};

void TestDeletionMenu::init()
{
    m_run = std::make_unique<ProgramFixture>();
    m_run->start();
    m_ts = &m_run->ts;
    m_main = m_run->main();
    // CE1 is listed before CM1, so after the whole class is deleted only "CE1" is left in the
    // file.
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    // Every pupil row checks these bytes unchanged, so deleting a pupil's results never changes
    // the default pupil file.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Eleve2"});
    // The one results file in the folder; only a pupil deletion with a named pupil removes it.
    WorkDir::writeLines(QStringLiteral("Eleve2.txt"),
                        {"   4         85         07/03/2007               rapide"});
}

void TestDeletionMenu::cleanup()
{
    m_run.reset();
}

void TestDeletionMenu::pupil_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("classAfter");
    // Deleting one of three keeps the class name, but deleting the last pupil of the class clears
    // it.
    QTest::newRow("one of three") << QStringList{"Eleve1", "Eleve2", "Eleve3"} << "Eleve2" << true
                                  << "CM1";
    QTest::newRow("last of the class") << QStringList{"Eleve2"} << "Eleve2" << true << "";
    QTest::newRow("cancel") << QStringList{"Eleve2"} << "Eleve2" << false << "CM1";
    // With no pupil chosen the question still ends in " ?", the name being empty, and Eleve2.txt
    // stays.
    QTest::newRow("no pupil chosen") << QStringList{"Eleve2"} << "" << true << "CM1";
}

void TestDeletionMenu::pupil()
{
    QFETCH(QStringList, list);
    QFETCH(QString, pupil);
    QFETCH(bool, answer);
    QFETCH(QString, classAfter);
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), list);
    m_run->classroom().setClassName(QStringLiteral("CM1"));
    m_run->classroom().setPupilName(pupil);
    unlock();
    m_ts->messages.confirmAnswers = {answer};
    // Taken after all setup, so the cancel row can require the folder to be byte for byte as it
    // was.
    const auto before = folderSnapshot();

    m_main->item(QStringLiteral("mnuSupRésultElevChoisi"))->trigger();

    checkQuestion(QStringLiteral("Voulez-vous réellement effacer les résultats de ") + pupil
                  + QStringLiteral(" ?"));
    checkEightLocked();
    QCOMPARE(m_main->className(), classAfter);
    // A yes clears the pupil name even when none was chosen; a no keeps it.
    QCOMPARE(m_main->pupilName(), answer ? QString() : pupil);
    // Level buttons are off after a yes and on after a no.
    QCOMPARE(levelButtons(), !answer);
    if (!answer)
        QCOMPARE(folderSnapshot(), before);
    else
        QCOMPARE(QFile::exists(QStringLiteral("Eleve2.txt")), pupil.isEmpty());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DEFAUT.txt")), QByteArray("CM1\r\nEleve2\r\n"));
}

void TestDeletionMenu::classResults_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("classAfter");
    QTest::addColumn<QString>("pupilAfter");
    QTest::addColumn<bool>("levelsAfter");
    // Only the whole-class yes clears class, pupil and level buttons; without a pupil list the
    // class stays but the pupil is cleared, and with no class an error is shown instead of the
    // question.
    QTest::newRow("whole class") << "CM1" << true << true << "" << "" << false;
    QTest::newRow("cancel") << "CM1" << true << false << "CM1" << "Eleve2" << true;
    QTest::newRow("no pupil list") << "CM1" << false << true << "CM1" << "" << true;
    QTest::newRow("no class") << "" << true << true << "" << "Eleve2" << true;
}

void TestDeletionMenu::classResults()
{
    QFETCH(QString, classe);
    QFETCH(bool, list);
    QFETCH(bool, answer);
    QFETCH(QString, classAfter);
    QFETCH(QString, pupilAfter);
    QFETCH(bool, levelsAfter);
    if (list)
        WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Eleve1", "Eleve2"});
    m_run->classroom().setClassName(classe);
    m_run->classroom().setPupilName(QStringLiteral("Eleve2"));
    unlock();
    m_ts->messages.confirmAnswers = {answer};
    const auto before = folderSnapshot();

    m_main->item(QStringLiteral("mnuSuppRésultatsElèves"))->trigger();

    // Without a class the program shows an error and asks nothing, yet the eight items are still
    // locked below.
    if (classe.isEmpty()) {
        QCOMPARE(m_ts->messages.shown.size(), 1);
        QCOMPARE(m_ts->messages.shown.at(0).kind, QStringLiteral("error"));
        QCOMPARE(m_ts->messages.shown.at(0).text, QStringLiteral("Vous n'avez pas choisi la classe !"));
    } else {
        checkQuestion(QStringLiteral(
            "Voulez-vous réellement effacer les résultats de tous les élèves de cette classe ?"));
    }
    checkEightLocked();
    QCOMPARE(m_main->className(), classAfter);
    QCOMPARE(m_main->pupilName(), pupilAfter);
    QCOMPARE(levelButtons(), levelsAfter);
    auto expected = before;
    // Files move only when the list exists, the answer is yes and a class is set; in every other
    // row the folder must match the snapshot exactly.
    if (list && answer && !classe.isEmpty()) {
        // Kept in the Corbeille folder of the minute the test clock gives.
        for (const QString &gone : {QStringLiteral("Eleve2.txt"), QStringLiteral("ELEVESCM1.txt")})
            expected.insert(QStringLiteral("Corbeille/07-03-2007 10h05/") + gone, expected.take(gone));
        // CLASSES.txt loses its CM1 line and keeps CE1 with its CRLF ending.
        expected[QStringLiteral("CLASSES.txt")] = "CE1\r\n";
    }
    QCOMPARE(folderSnapshot(), expected);
}

QTEST_MAIN(TestDeletionMenu)
#include "tst_deletion_menu.moc"
