// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "DialogDrive.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QLabel>

// "Autre élève": two pupils take the same exercise one after the other on
// the same screen, each result going into that pupil's own file.
class TestOtherPupil : public QObject
{
    Q_OBJECT
private slots:
    void secondPupilGetsTheirOwnRecord();
};

namespace {
// Looks a child up by object name and warns with that name when it is absent. It still returns
// null in that case.
template <typename T> T *child(QWidget *w, const QString &name)
{
    T *found = w->findChild<T *>(name);
    if (!found)
        qWarning() << "missing" << name;
    return found;
}

// Twenty trials through the window: the flash, the candidates, a click on
// the right box at once, three feedback ticks.
void playThroughTheWindow(ExerciseScreen *screen)
{
    // Each trial fires the display timer twice, as the flash and then the candidates, before the
    // answer can be clicked.
    TrialEngine &e = screen->engine();
    for (int trial = 1; trial <= 20; ++trial) {
        Play::manual(e.displayTimer())->fire();
        Play::manual(e.displayTimer())->fire();
        // The answer's position among the box texts picks the label to click: index 2 gives
        // "lblMotFin2".
        const int right = static_cast<int>(e.boxTexts().indexOf(e.currentDraw().answer));
        QTest::mouseClick(child<QLabel>(screen, QStringLiteral("lblMotFin%1").arg(right)),
                          Qt::LeftButton);
        Play::endFeedback(e);
    }
}
} // namespace

void TestOtherPupil::secondPupilGetsTheirOwnRecord()
{
    Session s;
    Drive::writeLevel1();
    // A fixed date, so that both records carry 09/01/2008.
    s.ts.clock.date = QDate(2008, 1, 9);
    s.start();
    Drive::addAndChoose(s.openClassDialog(), QStringLiteral("CM1"));
    Drive::addAndChoose(s.openPupilDialog(), QStringLiteral("Anne"));
    // Before any result is written for Anne, the results item is off.
    QVERIFY(!s.item("mnuLectRésultElève")->isEnabled());

    QTest::mouseClick(child<QPushButton>(s.main(), QStringLiteral("cmd1")), Qt::LeftButton);
    ExerciseScreen *screen = s.program.exerciseScreen(1);
    QVERIFY(screen && screen->isVisible());
    // Critère0 is clicked before CmdCommencer. Bruno's run keeps that choice, which is why his
    // record equals Anne's byte for byte.
    QTest::mouseClick(child<QLabel>(screen, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(screen, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    playThroughTheWindow(screen);
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::Finished);
    const QByteArray record("   1        100         09/01/2008               rapide\r\n");
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Anne.txt")), record);
    QVERIFY(s.item("mnuLectRésultElève")->isEnabled());

    // Autre élève: the screen waits, disabled, while the dialog is open.
    auto *ne = child<QPushButton>(screen, QStringLiteral("cmdNE"));
    QVERIFY(ne->isVisible());
    QTest::mouseClick(ne, Qt::LeftButton);
    NameDialog *d = s.program.pupils().pupilDialog();
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Entrée et choix des élèves     CM1"));
    QCOMPARE(child<QLabel>(screen, QStringLiteral("lblNomElève"))->text(), QString());
    QVERIFY(!screen->isEnabled());
    // While the dialog is open, the main window is disabled too.
    QVERIFY(!s.main()->isEnabled());
    auto *recommencer = child<QPushButton>(screen, QStringLiteral("cmdRecommencer"));
    QVERIFY(recommencer->isVisible());
    QTest::mouseClick(recommencer, Qt::LeftButton);
    // After this click the engine waits for the next pupil, not for a new flash.
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::WaitingNextPupil);

    Drive::addAndChoose(d, QStringLiteral("Bruno"));
    QVERIFY(!d->isVisible());
    QVERIFY(screen->isEnabled());
    QVERIFY(s.main()->isEnabled());
    QCOMPARE(child<QLabel>(screen, QStringLiteral("lblNomElève"))->text(), QStringLiteral("Bruno"));
    QCOMPARE(s.main()->pupilName(), QStringLiteral("Bruno"));
    QVERIFY(!s.item("mnuLectRésultElève")->isEnabled()); // Bruno has no results yet
    // Bruno is appended after Anne in CM1's file, with CRLF line ends.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1.txt")), QByteArray("Anne\r\nBruno\r\n"));

    // The same exercise, same speed, for Bruno.
    QTest::mouseClick(recommencer, Qt::LeftButton);
    // With the screen enabled again, Recommencer starts a new run at WaitingFlash.
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::WaitingFlash);
    playThroughTheWindow(screen);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Bruno.txt")), record);
    // Bruno's run leaves Anne's file as it was.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Anne.txt")), record);
    QVERIFY(s.item("mnuLectRésultElève")->isEnabled());
    QCOMPARE(s.program.classroom().chosenPupil(), QStringLiteral("Bruno"));
    QVERIFY(s.errors().isEmpty());
}

QTEST_MAIN(TestOtherPupil)
#include "tst_otherpupil.moc"
