// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "core/results/ResultRecord.h"
#include <QScrollBar>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// frmLecRésElCh: the chosen pupil's results file, shown as stored.
class TestPupilResults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheWholeFile();
    void widestRecordFits();
    void emptyWithoutResults_data();
    void emptyWithoutResults();
    void closing_data();
    void closing();

private:
    QWidget *open()
    {
        // The menu state is marked as having a confirmed pupil before the entry is triggered. The
        // window is then looked up by its object name, so a caller gets null when no such window
        // opened and must check it before use.
        m_run->menuEvents([](MenuState &m) { m.pupilConfirmed(true); });
        m_main->item(QStringLiteral("mnuLectRésultElève"))->trigger();
        return ProgramFixture::window(QStringLiteral("frmLecRésElCh"));
    }
    static QString boxText(QWidget *window)
    {
        // The child is dereferenced without a check, so the window must hold a plain text box with
        // exactly this object name.
        return window->findChild<QPlainTextEdit *>(QStringLiteral("txtRésultats"))->toPlainText();
    }

    std::unique_ptr<ProgramFixture> m_run;
    TestServices *m_ts = nullptr;
    MainWindow *m_main = nullptr;
};

void TestPupilResults::init()
{
    // Every test function, and every data row, gets a freshly started program, so files written by
    // one test do not reach the next one's window.
    m_run = std::make_unique<ProgramFixture>();
    m_run->start();
    m_ts = &m_run->ts;
    // m_main points into the fixture, so it is valid only until cleanup resets m_run.
    m_main = m_run->main();
}

void TestPupilResults::cleanup()
{
    // Destroying the fixture ends the program; m_main and m_ts dangle from here until the next
    // init.
    m_run.reset();
}

void TestPupilResults::showsTheWholeFile()
{
    // Raw bytes with CRLF endings: the box must show each line as stored, with plain line feeds
    // and the final newline kept.
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"),
                        "   4         85         07/03/2007               rapide\r\n"
                        "   10        100         25/12/2007               tr\xE8s rapide\r\n"
                        "   1         5         01/10/2008               rapide\r\n");
    m_run->classroom().setClassName(QStringLiteral("CE2 B"));
    m_run->classroom().setPupilName(QStringLiteral("Eleve1"));
    QWidget *w = open();
    QVERIFY(w);
    // The title is the pupil name, five spaces, then the class name.
    QCOMPARE(w->windowTitle(), QStringLiteral("Résultats de Eleve1     CE2 B"));
    QCOMPARE(boxText(w), QStringLiteral("   4         85         07/03/2007               rapide\n"
                                        "   10        100         25/12/2007               très rapide\n"
                                        "   1         5         01/10/2008               rapide\n"));
    const auto *box = w->findChild<QPlainTextEdit *>(QStringLiteral("txtRésultats"));
    QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(128, 255, 128));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblNiveau"))->text(), QStringLiteral("Niveau "));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblScore"))->text(), QStringLiteral("Score sur 100"));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("cmdFermer"))->text(), QStringLiteral("&Fermer"));
    // The main window stays disabled while the results window is open; closing() checks that it
    // comes back.
    QVERIFY(!m_main->isEnabled());
}

// The speed texts beyond the two standard ones are the longest: the box
// shows them whole, without a horizontal scroll bar.
void TestPupilResults::widestRecordFits()
{
    // Level 10, score 100 and the own-pace text give the widest record the format makes, 70
    // characters, so every shorter record fits too.
    const QString widest = ResultRecord::format(QStringLiteral("10"), 100, QDate(2007, 12, 25),
                                                ResultRecord::ownPaceText(3000));
    QCOMPARE(widest.size(), 70);
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), {widest});
    m_run->classroom().setClassName(QStringLiteral("CM1"));
    m_run->classroom().setPupilName(QStringLiteral("Eleve1"));
    QWidget *w = open();
    QVERIFY(w);
    auto *box = child<QPlainTextEdit>(w, QStringLiteral("txtRésultats"));
    QCOMPARE(boxText(w), widest + u'\n');
    // A maximum of zero means the whole line fits the box's width at its font, so no horizontal
    // scrolling is possible.
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
}

void TestPupilResults::emptyWithoutResults_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("title");
    QTest::newRow("no results file") << "Paul" << "Résultats de Paul     CM1";
    // A name from an old default file must not show the class list.
    QTest::newRow("named like the class list") << "CLASSES" << "Résultats de CLASSES     CM1";
}

void TestPupilResults::emptyWithoutResults()
{
    QFETCH(QString, pupil);
    QFETCH(QString, title);
    // A class list exists in the working folder, so a pupil named like it would read that list if
    // the name alone chose the file; the box must stay empty in both rows.
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CM1"});
    m_run->classroom().setClassName(QStringLiteral("CM1"));
    m_run->classroom().setPupilName(pupil);
    QWidget *w = open();
    // No null check here: if the window does not open, this line crashes instead of failing.
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(boxText(w), QString());
}

void TestPupilResults::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Fermer") << "Fermer";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("system close") << "close";
}

void TestPupilResults::closing()
{
    QFETCH(QString, how);
    m_run->classroom().setPupilName(QStringLiteral("Eleve1"));
    // The menu is set up through the classroom before opening, so the snapshot below includes what
    // the password made available.
    menuEvents(m_run->classroom(), [](MenuState &m) { m.rightPassword(true, false); });
    QPointer<QWidget> w = open();
    // The snapshot is taken with the window open, so closing must leave the menu state exactly as
    // it found it.
    const MenuState before = m_run->classroom().menu();
    QVERIFY(!m_main->isEnabled());
    if (how == QLatin1String("Fermer"))
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdFermer")), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(w, Qt::Key_Escape);
    else
        w->close();
    // QPointer becomes null if closing deletes the window; a deleted window and a hidden one both
    // pass.
    QVERIFY(!w || !w->isVisible());
    QVERIFY(m_main->isEnabled());
    QCOMPARE(m_run->classroom().menu(), before);
    // The entry that deletes the chosen pupil's results is enabled again once the window is gone.
    QVERIFY(m_main->item(QStringLiteral("mnuSupRésultElevChoisi"))->isEnabled());
}

QTEST_MAIN(TestPupilResults)
#include "tst_pupil_results.moc"
