// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "core/results/ResultRecord.h"
#include "core/store/TextFile.h"
#include "ui/progress/ProgressWindow.h"
#include <QAction>
#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

// The three items of the Elèves menu that open the progress views, through
// the real program.
class TestProgressMenu : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test: starts the real program, writes class CE2 B and 60 records each for
    // Léa and Tom, then makes that class and Léa current.
    void init();
    void cleanup();
    // Each row names a sequence of menu events and the expected enabled state of the two pupil
    // items and of the class items.
    void itemsFollowTheTable_data();
    void itemsFollowTheTable();
    void teacherOpensTableAndExports();
    void pupilOpensChart();
    void withoutClassNothingOpens();
    void askedAgainComesToTheFront();
    void keepsItsHeightAcrossTheTabs();

private:
    // Whether the menu item with this object name is enabled.
    bool enabled(const char *name) const
    {
        return m_run->item(name)->isEnabled();
    }
    // Unlocks the teacher's items through the password dialog. A failing QVERIFY here only returns
    // from this helper, and the test carries on to its own checks.
    void typePassword()
    {
        m_run->item(QStringLiteral("mnuMotDePasse"))->trigger();
        QWidget *d = ProgramFixture::window(QStringLiteral("frmMotDePasse"));
        QVERIFY(d);
        QTest::keyClicks(child<QLineEdit>(d, QStringLiteral("txtMotDePasse")),
                         QStringLiteral("KX74MQTD"));
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("cmdOK")), Qt::LeftButton);
    }

    // Holds the running program; it is reset in cleanup.
    std::unique_ptr<ProgramFixture> m_run;
    MainWindow *m_main = nullptr;
};

void TestProgressMenu::init()
{
    m_run = std::make_unique<ProgramFixture>();
    // main() is only read after start().
    m_run->start();
    m_main = m_run->main();
    // A class of three, two of whom have played; 120 records in all.
    WorkDir::writeLines(QStringLiteral("ELEVESCE2 B.txt"), {"Léa", "Tom", "Zoé"});
    // Record i has level i%10+1, score 40+i and a day i days after the start. For level 1 (i = 0,
    // 10, …, 50) the scores are 40 to 90, so best 90 over 6. Because 10 leaves 1 when divided by
    // 3, each level gets both speed texts.
    for (const QString &pupil : {QStringLiteral("Léa"), QStringLiteral("Tom")}) {
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines.append(ResultRecord::format(QString::number(i % 10 + 1), 40 + i, QDate(2026, 9, 1).addDays(i),
                                              ResultRecord::speedText(i % 3 == 0)));
        TextFile::rewrite(pupil + QStringLiteral(".txt"), lines);
    }
    m_run->classroom().setClassName(QStringLiteral("CE2 B"));
    m_run->classroom().setPupilName(QStringLiteral("Léa"));
}

void TestProgressMenu::cleanup()
{
    m_run.reset();
}

void TestProgressMenu::itemsFollowTheTable_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("progress");
    QTest::addColumn<bool>("classItems");
    QTest::newRow("start-up, no default pupil") << "startup" << false << false;
    QTest::newRow("start-up, default pupil") << "startup default" << true << false;
    QTest::newRow("right password") << "password" << true << true;
    QTest::newRow("password cancelled") << "cancel" << true << false;
    QTest::newRow("all-pupils results opened") << "all results" << true << false;
    QTest::newRow("a report printed") << "report" << true << false;
    QTest::newRow("default pupil removed") << "remove default" << false << false;
}

void TestProgressMenu::itemsFollowTheTable()
{
    QFETCH(QString, event);
    QFETCH(bool, progress);
    QFETCH(bool, classItems);
    // A menu state rebuilt from events, without going through the program. startup(true) means a
    // default pupil was chosen.
    MenuState s;
    if (event == QLatin1String("startup"))
        s.startup(false);
    else if (event == QLatin1String("startup default"))
        s.startup(true);
    else {
        // Every event except the two start-ups is replayed on top of a start-up with a default
        // pupil and the right password.
        s.startup(true);
        s.pupilConfirmed(true);
        s.rightPassword(true, true);
        if (event == QLatin1String("cancel"))
            s.passwordCancelled();
        else if (event == QLatin1String("all results"))
            s.allResultsOpened();
        else if (event == QLatin1String("report"))
            s.reportChosen();
        else if (event == QLatin1String("remove default"))
            s.removeDefaultPupil();
    }
    // Applies the state to the real menus, whose enabled flags are then read.
    m_run->classroom().setMenu(s);
    QCOMPARE(enabled("mnuProgrèsElève"), progress);
    // The two pupil items, and then the two class items, are expected to move together.
    QCOMPARE(enabled("mnuProgrèsElève"), enabled("mnuLectRésultElève"));
    QCOMPARE(enabled("mnuTableauClasse"), classItems);
    QCOMPARE(enabled("mnuExporterRésultats"), classItems);
    QCOMPARE(enabled("mnuTableauClasse"), enabled("mnuLectRésultElèves"));
}

void TestProgressMenu::teacherOpensTableAndExports()
{
    QVERIFY(!enabled("mnuTableauClasse"));
    typePassword();
    QVERIFY(enabled("mnuTableauClasse"));
    QVERIFY(enabled("mnuExporterRésultats"));
    // Kept to prove that opening the table and exporting leave the menu state as it was.
    const MenuState unlocked = m_run->classroom().menu();

    m_run->item(QStringLiteral("mnuTableauClasse"))->trigger();
    QWidget *table = ProgramFixture::window(QStringLiteral("frmTableauClasse"));
    QVERIFY(table);
    auto *view = child<QTableView>(table, QStringLiteral("tblClasse"));
    // Zoé has no records but still has a row.
    QCOMPARE(view->model()->rowCount(), 3);
    // Léa's level 1: best 90 of 6, as worked out in init.
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("90 (6)"));
    QCOMPARE(view->model()->index(2, 1).data().toString(), QString());

    const QString path = QDir::current().filePath(QStringLiteral("classe.csv"));
    m_run->ts.messages.saveAnswers.append(path);
    QCOMPARE(m_run->item(QStringLiteral("mnuExporterRésultats"))->text(),
             QStringLiteral("E&xporter pour un tableur…"));
    m_run->item(QStringLiteral("mnuExporterRésultats"))->trigger();
    // The two newest messages: the suggested path, then the confirmation.
    QCOMPARE(m_run->ts.messages.texts().mid(m_run->ts.messages.texts().size() - 2),
             (QStringList{QDir::current().filePath(QStringLiteral("Résultats CE2 B du 07-03-2007.csv")),
                          QStringLiteral("Enregistré dans « %1 ».").arg(path)}));
    const QString csv = QString::fromUtf8(WorkDir::readBytes(path));
    // The heading and every record of the class.
    QCOMPARE(csv.count(QStringLiteral("\r\n")), 1 + 120);
    QCOMPARE(csv.count(QStringLiteral("CE2 B;Léa;")), 60);
    QCOMPARE(csv.count(QStringLiteral("CE2 B;Tom;")), 60);
    // Neither locked anything again.
    QCOMPARE(m_run->classroom().menu(), unlocked);
    QVERIFY(enabled("mnuTableauClasse"));

    // A row opens that pupil's chart.
    QVERIFY(QTest::qWaitForWindowExposed(table));
    // Row 1 in list order is Tom.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    auto *chart = qobject_cast<ProgressWindow *>(ProgramFixture::window(QStringLiteral("frmProgrèsElève")));
    QVERIFY(chart);
    QCOMPARE(chart->windowTitle(), QStringLiteral("Progrès de Tom (CE2 B)"));
}

void TestProgressMenu::pupilOpensChart()
{
    // A pupil chosen at start-up, no password.
    m_run->menuEvents([](MenuState &m) { m.startup(true); });
    QVERIFY(enabled("mnuProgrèsElève"));
    m_run->item(QStringLiteral("mnuProgrèsElève"))->trigger();
    auto *w = qobject_cast<ProgressWindow *>(ProgramFixture::window(QStringLiteral("frmProgrèsElève")));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Progrès de Léa (CE2 B)"));
    // Ten levels at both speeds, and the 90 line.
    auto *view = w->findChild<QChartView *>(QStringLiteral("chtProgrès"));
    QVERIFY(view);
    // Léa has all ten levels at both speeds, so 10 × 2 lines plus the 90 line = 21.
    QCOMPARE(view->chart()->series().size(), 21);
    // The chart does not disable the main window.
    QVERIFY(m_main->isEnabled());
}

void TestProgressMenu::withoutClassNothingOpens()
{
    typePassword();
    // The class is cleared after unlocking, so both items stay enabled and have to refuse on their
    // own.
    m_run->classroom().setClassName(QString());
    m_run->item(QStringLiteral("mnuTableauClasse"))->trigger();
    m_run->item(QStringLiteral("mnuExporterRésultats"))->trigger();
    QVERIFY(!ProgramFixture::window(QStringLiteral("frmTableauClasse")));
    // Each of the two items shows the message once.
    QCOMPARE(m_run->ts.messages.texts().mid(m_run->ts.messages.texts().size() - 2),
             (QStringList{"Vous n'avez pas choisi la classe !", "Vous n'avez pas choisi la classe !"}));
}

// The same pupil's chart, the same class's table, asked again: the window
// shown comes to the front, no second copy. Another pupil's chart opens
// beside the first.
void TestProgressMenu::askedAgainComesToTheFront()
{
    m_run->menuEvents([](MenuState &m) { m.startup(true); });
    typePassword();
    const QString chart = QStringLiteral("frmProgrèsElève");
    m_run->item(QStringLiteral("mnuProgrèsElève"))->trigger();
    QCOMPARE(ProgramFixture::windows(chart).size(), 1);
    QWidget *lea = ProgramFixture::windows(chart).first();
    QVERIFY(QTest::qWaitForWindowActive(lea));
    // The main window is made active again, so the second request must bring the existing chart
    // back to the front.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_run->item(QStringLiteral("mnuProgrèsElève"))->trigger();
    // Still only Léa's window, the same object.
    QCOMPARE(ProgramFixture::windows(chart), QList<QWidget *>{lea});
    QVERIFY(QTest::qWaitForWindowActive(lea));

    m_run->item(QStringLiteral("mnuTableauClasse"))->trigger();
    m_run->item(QStringLiteral("mnuTableauClasse"))->trigger();
    QCOMPARE(ProgramFixture::windows(QStringLiteral("frmTableauClasse")).size(), 1);

    // A different pupil, so this time a second chart window opens.
    m_run->classroom().setPupilName(QStringLiteral("Tom"));
    m_run->item(QStringLiteral("mnuProgrèsElève"))->trigger();
    const QList<QWidget *> both = ProgramFixture::windows(chart);
    QCOMPARE(both.size(), 2);
    // The order of windows() is not assumed; the window that is not Léa's is picked.
    QWidget *tom = both.at(both.at(0) == lea ? 1 : 0);
    QCOMPARE(tom->windowTitle(), QStringLiteral("Progrès de Tom (CE2 B)"));
    QVERIFY(tom->pos() != lea->pos());
    // Its title bar within reach.
    QVERIFY(tom->screen()->availableGeometry().contains(tom->frameGeometry().topLeft()));
}

// « Mots à retravailler » and back to the chart: the window is as high as
// before, the chart's buttons on the screen.
void TestProgressMenu::keepsItsHeightAcrossTheTabs()
{
    m_run->menuEvents([](MenuState &m) { m.startup(true); });
    m_run->item(QStringLiteral("mnuProgrèsElève"))->trigger();
    QWidget *w = ProgramFixture::window(QStringLiteral("frmProgrèsElève"));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The size before switching to the other tab and back.
    const QSize before = w->size();
    auto *tabs = child<QTabBar>(w, QStringLiteral("tabProgrès"));
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QCOMPARE(w->size(), before);
    // The close button is looked up inside the tabNotes page.
    auto *close = child<QPushButton>(child(w, QStringLiteral("tabNotes")), QStringLiteral("cmdFermer"));
    QVERIFY(close->isVisible());
    // The button's rectangle in screen coordinates.
    const QRect onScreen(close->mapToGlobal(QPoint()), close->size());
    QVERIFY(w->screen()->availableGeometry().contains(onScreen));
}

QTEST_MAIN(TestProgressMenu)
#include "tst_progress_menu.moc"
