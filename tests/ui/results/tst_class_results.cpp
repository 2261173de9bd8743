// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
const QString kA4 = QStringLiteral("   4         85         07/03/2007               rapide");
const QString kA2 = QStringLiteral("   2         60         08/03/2007               très rapide");
const QString kA4b = QStringLiteral("   4        100         09/03/2007               très rapide");
// Level 10 gets the same leading spaces, so this line also begins "   1"; the "1" row of
// levelTextExact expects only kA1, so a level must match the whole level field, not its first
// characters.
const QString kA10 = QStringLiteral("   10         40         10/03/2007               rapide");
const QString kA1 = QStringLiteral("   1         5         01/10/2008               rapide");
// Three level 7 records whose speed column holds texts other than the named speeds; the "7" row
// expects all three in file order, so the speed text plays no part in the choice.
const QString kA7a = QStringLiteral("   7         70         03/10/2008               à ma vitesse 420 ms");
const QString kA7b = QStringLiteral("   7         92         04/10/2008               1500 ms");
const QString kA7c = QStringLiteral("   7         30         05/10/2008               sans limite");
} // namespace

// frmLectRésultElèves: every pupil of the class and the records of one level.
class TestClassResults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoPupils();
    void levelTextExact_data();
    void levelTextExact();
    void afficherTwiceThenEffacer();
    void noPupilList();
    void openingLocksAndClosing_data();
    void openingLocksAndClosing();

private:
    // Gives the menu the state of a right password, triggers the menu item, then looks the results
    // window up by its object name.
    QWidget *open()
    {
        m_run->menuEvents([](MenuState &m) { m.rightPassword(true, true); });
        m_main->item(QStringLiteral("mnuLectRésultElèves"))->trigger();
        return ProgramFixture::window(QStringLiteral("frmLectRésultElèves"));
    }
    // Clears the level box first, so the box holds exactly the given text, spaces included, as the
    // " 4" and "4 " rows need.
    static void afficher(QWidget *w, const QString &level)
    {
        auto *box = w->findChild<QLineEdit *>(QStringLiteral("txtNiveau"));
        box->clear();
        QTest::keyClicks(box, level);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdAfficher")), Qt::LeftButton);
    }
    // Every row of the result list in order, the empty rows that close each pupil's block
    // included.
    static QStringList items(QWidget *w)
    {
        auto *list = w->findChild<QListWidget *>(QStringLiteral("lstRésultElèves"));
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // Rebuilt by init for each test function and each data row, and reset in cleanup, so no
    // program state or menu state carries from one case to the next.
    std::unique_ptr<ProgramFixture> m_run;
    TestServices *m_ts = nullptr;
    MainWindow *m_main = nullptr;
};

void TestClassResults::init()
{
    m_run = std::make_unique<ProgramFixture>();
    m_run->start();
    m_ts = &m_run->ts;
    m_main = m_run->main();
    // Only Zoé gets a results file; Paul has none, yet every listing still shows his name followed
    // by an empty line.
    WorkDir::writeLines(QStringLiteral("ELEVES6A.txt"), {"Zoé Martin", "Paul"});
    // Levels are mixed in the file; for level 4 the listing gives kA4 then kA4b, so records keep
    // their file order.
    WorkDir::writeLines(QStringLiteral("Zoé Martin.txt"), {kA4, kA7a, kA2, kA4b, kA7b, kA10, kA1, kA7c});
    m_run->classroom().setClassName(QStringLiteral("6A"));
}

void TestClassResults::cleanup()
{
    m_run.reset();
}

void TestClassResults::twoPupils()
{
    QWidget *w = open();
    QVERIFY(w);
    afficher(w, QStringLiteral("4"));
    // One block per pupil of the class list: the name, the matching records, then an empty line.
    QCOMPARE(items(w), (QStringList{"Zoé Martin", kA4, kA4b, "", "Paul", ""}));
    QCOMPARE(w->windowTitle(), QStringLiteral("Lecture des résultats des élèves pour le niveau choisi"));
    // A fixed-width font keeps the space-padded columns of the records aligned.
    QCOMPARE(w->findChild<QListWidget *>(QStringLiteral("lstRésultElèves"))->font().family(),
             QStringLiteral("Courier New"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblNiveau"))->text(),
             QStringLiteral("Tapez le niveau (Ex : 4) :"));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("cmdAfficher"))->toolTip(),
             QStringLiteral("Cliquez ici pour afficher les résultats des élèves."));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("cmdFermer"))->toolTip(),
             QStringLiteral("Cliquez ici pour quitter les résultats de tous les élèves."));
}

void TestClassResults::levelTextExact_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("zoe"); // Zoé's records in her block
    QTest::newRow("10") << "10" << QStringList{kA10};
    QTest::newRow("1") << "1" << QStringList{kA1};
    QTest::newRow("2") << "2" << QStringList{kA2};
    QTest::newRow("7, the other speeds") << "7" << QStringList{kA7a, kA7b, kA7c};
    // "04" names the same number as 4 but matches nothing, so the typed level is compared as text,
    // not as a number.
    QTest::newRow("04") << "04" << QStringList{};
    QTest::newRow("space then 4") << " 4" << QStringList{};
    QTest::newRow("4 then space") << "4 " << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("11") << "11" << QStringList{};
    QTest::newRow("word") << "quatre" << QStringList{};
}

void TestClassResults::levelTextExact()
{
    QFETCH(QString, level);
    QFETCH(QStringList, zoe);
    QWidget *w = open();
    afficher(w, level);
    // Whatever the typed level, both names and the closing empty lines are listed; only Zoé's
    // block changes with the row.
    QCOMPARE(items(w), (QStringList{"Zoé Martin"} + zoe + QStringList{"", "Paul", ""}));
}

void TestClassResults::afficherTwiceThenEffacer()
{
    QWidget *w = open();
    afficher(w, QStringLiteral("4"));
    afficher(w, QStringLiteral("4"));
    const QStringList once{"Zoé Martin", kA4, kA4b, "", "Paul", ""};
    // A second Afficher appends to the list instead of replacing it, so the same six rows appear
    // twice.
    QCOMPARE(items(w), once + once);
    // Effacer empties the list, and the next Afficher starts from nothing.
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdEffacer")), Qt::LeftButton);
    QCOMPARE(items(w), QStringList());
    afficher(w, QStringLiteral("10"));
    QCOMPARE(items(w), (QStringList{"Zoé Martin", kA10, "", "Paul", ""}));
}

void TestClassResults::noPupilList()
{
    QWidget *w = open();
    afficher(w, QStringLiteral("4"));
    // The class is read again at each click.
    m_run->classroom().setClassName(QStringLiteral("6B"));
    // Though the class name is now 6B, which has no pupil list, this click lists the same pupils
    // as before, and no message is shown.
    afficher(w, QStringLiteral("4"));
    QCOMPARE(items(w), (QStringList{"Zoé Martin", kA4, kA4b, "", "Paul", ""}));
    QVERIFY(m_ts->messages.shown.isEmpty());
}

void TestClassResults::openingLocksAndClosing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Fermer") << "Fermer";
    QTest::newRow("system close") << "close";
}

void TestClassResults::openingLocksAndClosing()
{
    QFETCH(QString, how);
    // A pupil is chosen before opening, so the menu state while the window is open can be compared
    // with the state after it closes.
    menuEvents(m_run->classroom(), [](MenuState &m) { m.choosePupil(true); });
    QPointer<QWidget> w = open();
    // The main window stays disabled for as long as the results window is open.
    QVERIFY(!m_main->isEnabled());
    MenuState expected;
    expected.levels = true;
    expected.pupilResults = true;
    expected.changer = true;
    expected.pupilModeItem = true; // stays with the teacher, like Changer
    QCOMPARE(m_run->classroom().menu(), expected);
    for (const char *name : {"mnuLectRésultElèves", "mnuImpRésultElèveChoisi", "mnuImpRésultatsElèves",
                             "mnuSupRésultElevChoisi", "mnuSuppRésultatsElèves", "mnuEleveDefaut",
                             "mnuEnleverEleveDefaut"})
        QVERIFY2(!m_main->item(QString::fromUtf8(name))->isEnabled(), name);

    // Both the Fermer button and a plain close must enable the main window again and leave the
    // menu state unchanged.
    if (how == QLatin1String("Fermer"))
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdFermer")), Qt::LeftButton);
    else
        w->close();
    // The QPointer turns null if closing deleted the window, so this holds whether the window was
    // hidden or destroyed.
    QVERIFY(!w || !w->isVisible());
    QVERIFY(m_main->isEnabled());
    QCOMPARE(m_run->classroom().menu(), expected);
}

QTEST_MAIN(TestClassResults)
#include "tst_class_results.moc"
