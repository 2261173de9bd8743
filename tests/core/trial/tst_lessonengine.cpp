// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "core/trial/LessonEngine.h"
#include <QtTest>

// The lesson's cycle: the flash of each speed in whole frames, the teacher's
// pace, and the frames a touch or the answer draws.
class TestLessonEngine : public QObject
{
    Q_OBJECT
private slots:
    void flashOfEachSpeed_data();
    void flashOfEachSpeed();
    void pacedByTheTeacher();
};

namespace {
using Kind = LessonEngine::Speed::Kind;
using Phase = LessonEngine::Phase;
using Frame = LessonEngine::Frame;

// Gives every cell a different text built from its group and position, so each candidate the
// engine draws can be told apart; both loops start at 1 and run to the table's own group and
// position counts.
void fill(LessonEngine &e)
{
    for (int g = 1; g <= e.table().groups(); ++g)
        for (int k = 1; k <= e.table().positions(); ++k)
            e.table().setCell(g, k, QStringLiteral("g%1k%2").arg(g).arg(k));
}
} // namespace

void TestLessonEngine::flashOfEachSpeed_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("frames"); // at 60 Hz
    // At 60 Hz a frame lasts 16.667 ms, so 60 frames make one second, and the très rapide rows
    // expect 36 frames at level 1 but 42 at level 10.
    QTest::newRow("rapide") << 1 << int(Kind::Rapide) << 0 << 60;
    QTest::newRow("très rapide, level 1") << 1 << int(Kind::TresRapide) << 0 << 36;
    QTest::newRow("très rapide, level 10") << 10 << int(Kind::TresRapide) << 0 << 42;
    // 410 ms is 24.6 frames of 16.667 ms, and the expected count of 25 is a whole number of
    // frames.
    QTest::newRow("a set duration, whole frames") << 4 << int(Kind::Fixed) << 410 << 25;
    // Untimed has no flash length to turn into frames, so the expected count is 0.
    QTest::newRow("untimed") << 1 << int(Kind::Untimed) << 0 << 0;
}

void TestLessonEngine::flashOfEachSpeed()
{
    QFETCH(int, level);
    QFETCH(int, kind);
    QFETCH(int, ms);
    QFETCH(int, frames);
    ManualTickerFactory tickers;
    SeededRandom random(3);
    LessonEngine e(Levels::level(level), tickers, random);
    e.setSpeed({Kind(kind), ms});
    e.setFramePeriod(1000.0 / 60);
    QCOMPARE(e.flashFrames(), frames);
}

void TestLessonEngine::pacedByTheTeacher()
{
    ManualTickerFactory tickers;
    SeededRandom random(3);
    LessonEngine e(Levels::level(1), tickers, random);
    fill(e);
    // The test moves the display timer on by calling fire() on this handle, so no real time
    // passes.
    auto *display = Play::manual(e.displayTimer());
    QCOMPARE(e.phase(), Phase::Waiting);
    // Before the first trial there are no boxes, and the test goes on as if the click changed
    // nothing.
    e.click(0); // nothing to touch yet
    e.next();
    QCOMPARE(e.trial(), 1);
    QCOMPARE(e.phase(), Phase::WaitingFlash);
    // The answer is kept now so its box can be found once the candidates are shown.
    const QString answer = e.currentDraw().answer;
    // A second next() while the flash waits leaves the trial count at 1.
    e.next(); // the flash is never cut short
    QCOMPARE(e.trial(), 1);
    display->fire();
    QCOMPARE(e.flashText(), e.currentDraw().flashed);
    e.next();
    QCOMPARE(e.phase(), Phase::Flash);
    // The second fire ends the flash: the boxes come up, the timer stops and the flash text is
    // cleared.
    display->fire();
    QCOMPARE(e.phase(), Phase::Candidates);
    QVERIFY(!display->isActive());
    QVERIFY(e.flashText().isEmpty());

    const int right = int(e.boxTexts().indexOf(answer));
    // The next box modulo 8 always differs from the answer's box and stays within boxes 0 to 7.
    const int wrong = (right + 1) % 8;
    e.click(wrong);
    // After a wrong click, showAnswer marks the clicked box red and the answer blue, and a later
    // click on the answer turns it green.
    e.showAnswer();
    QCOMPARE(e.frames().at(wrong), Frame::Red);
    QCOMPARE(e.frames().at(right), Frame::Blue);
    e.click(right);
    QCOMPARE(e.frames().at(right), Frame::Green);

    // The next trial starts clean; without a time limit the item stays
    // until the teacher hides it.
    e.setSpeed({Kind::Untimed, 0});
    e.next();
    QCOMPARE(e.trial(), 2);
    QCOMPARE(e.frames(), QVector<Frame>(8, Frame::None));
    // With Untimed the flash starts but the timer stays stopped, so only endFlash reaches the
    // candidates.
    display->fire();
    QCOMPARE(e.phase(), Phase::Flash);
    QVERIFY(!display->isActive());
    e.endFlash();
    QCOMPARE(e.phase(), Phase::Candidates);
}

QTEST_MAIN(TestLessonEngine)
#include "tst_lessonengine.moc"
