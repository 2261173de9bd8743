// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "Play.h"
#include "core/levels/LevelTable.h"
#include "core/trial/TrialEngine.h"
#include "core/results/ResultRecord.h"
#include <QSignalSpy>
#include <QtTest>

using Phase = TrialEngine::Phase;
using Frame = TrialEngine::Frame;

// The trial cycle, driven tick by tick.
class TestEngine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pointsByTick_data();
    void pointsByTick();
    void speedChoice();
    void flashLastsOneTickThenCandidates();
    void noClickBeforeCandidates();
    void rightClickScoresByTicks();
    void wrongThenRight();
    void twoWrongClicksEndTheTrial();
    void plannedAnswersInOrder();
    void reviewChoiceComesAndGoes();
    void blueFrameOnLowestMatchingBox();
    void scoreOf90ShowsBravo89ShowsFin_data();
    void scoreOf90ShowsBravo89ShowsFin();
    void otherPupilAndRestart();
    void ownPaceFollowsTheStaircase();
    void untimedChoosesItsOnlySpeed();
    void nextPupilChoosesTheSpeedAgain();
    void teacherDurations_data();
    void teacherDurations();
    void untimedItemWaitsForThePupil();
    void speedsOfferedFollowTheDurations();
    void pacedFlashEndsOnTheScreensFrames();

private:
    void fillTable(TrialEngine &engine);
    std::unique_ptr<TrialEngine> makeEngine(int level = 1);
    ManualTickerFactory *m_tickers = nullptr;
    SeededRandom *m_random = nullptr;
};

void TestEngine::init()
{
    m_tickers = new ManualTickerFactory;
    m_random = new SeededRandom(7);
}

void TestEngine::cleanup()
{
    delete m_tickers;
    delete m_random;
}

void TestEngine::fillTable(TrialEngine &engine)
{
    WordTable &t = engine.table();
    for (int g = 1; g <= t.groups(); ++g)
        for (int k = 1; k <= t.positions(); ++k)
            t.setCell(g, k, QStringLiteral("g%1k%2").arg(g).arg(k));
}

std::unique_ptr<TrialEngine> TestEngine::makeEngine(int level)
{
    auto engine = std::make_unique<TrialEngine>(Levels::level(level), *m_tickers, *m_random);
    fillTable(*engine);
    return engine;
}

void TestEngine::pointsByTick_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("points");
    for (int t : {2, 3, 4})
        QTest::addRow("T5 tick %d", t) << t << 5 << 5;
    QTest::newRow("T5 tick 5") << 5 << 5 << 4;
    QTest::newRow("T5 tick 6") << 6 << 5 << 3;
    QTest::newRow("T5 tick 7") << 7 << 5 << 2;
    QTest::newRow("T5 tick 8") << 8 << 5 << 1;
    QTest::newRow("T5 tick 9") << 9 << 5 << 0;
    QTest::newRow("T5 tick 40") << 40 << 5 << 0;
    QTest::newRow("T11 tick 10") << 10 << 11 << 5;
    QTest::newRow("T11 tick 14") << 14 << 11 << 1;
    QTest::newRow("T11 tick 15") << 15 << 11 << 0;
}

void TestEngine::pointsByTick()
{
    QFETCH(int, ticks);
    QFETCH(int, threshold);
    QFETCH(int, points);
    QCOMPARE(TrialEngine::points(ticks, threshold), points);
}

void TestEngine::speedChoice()
{
    auto e = makeEngine();
    QCOMPARE(e->phase(), Phase::SpeedChoice);
    e->start(); // Commencer is disabled before a speed is chosen
    QCOMPARE(e->phase(), Phase::SpeedChoice);
    e->chooseSpeed(0);
    e->chooseSpeed(1);
    QCOMPARE(e->interval(), 600);
    e->chooseSpeed(0);
    QCOMPARE(e->interval(), 1000);
    QCOMPARE(e->windowTitle(), QStringLiteral("Trouver un mot parmi 8 mots de longueur différente")
                                   + QString(15, u' ') + QStringLiteral("rapide"));
    e->start();
    QCOMPARE(Play::manual(e->displayTimer())->interval(), 1000);
    e->chooseSpeed(1); // the speed labels are gone once started
    QCOMPARE(e->interval(), 1000);
}

void TestEngine::flashLastsOneTickThenCandidates()
{
    auto e = makeEngine();
    e->chooseSpeed(1);
    e->start();
    QCOMPARE(e->phase(), Phase::WaitingFlash);
    QCOMPARE(e->trialText(), QStringLiteral("1"));
    QCOMPARE(e->pointsText(), QString()); // empty until the first right answer
    QVERIFY(e->flashText().isEmpty());
    Play::manual(e->displayTimer())->fire();
    QCOMPARE(e->flashText(), e->currentDraw().flashed);
    QVERIFY(!e->flashText().isEmpty());
    for (const QString &text : e->boxTexts())
        QVERIFY(text.isEmpty());
    Play::manual(e->displayTimer())->fire();
    QVERIFY(e->flashText().isEmpty());
    QCOMPARE(e->boxTexts(), e->currentDraw().candidates);
    QVERIFY(e->acceptsClicks());
    // Level 1 does not shuffle: box g - 1 holds a word of group g.
    for (int g = 1; g <= 8; ++g)
        QVERIFY(e->boxTexts().at(g - 1).startsWith(QStringLiteral("g%1k").arg(g)));
}

void TestEngine::noClickBeforeCandidates()
{
    auto e = makeEngine();
    e->chooseSpeed(0);
    e->start();
    e->click(0);
    Play::manual(e->displayTimer())->fire(); // flash
    for (int i = 0; i < 8; ++i)
        e->click(i);
    QCOMPARE(e->frames(), QVector<Frame>(8, Frame::None));
    QCOMPARE(e->phase(), Phase::Flash);
}

void TestEngine::rightClickScoresByTicks()
{
    auto e = makeEngine();
    e->chooseSpeed(0);
    e->start();
    Play::toCandidates(*e);
    for (int t = 2; t < 9; ++t)
        Play::manual(e->displayTimer())->fire();
    const int right = Play::rightBox(*e);
    e->click(right);
    QCOMPARE(e->points(), 0); // tick 9: no points, yet a right answer
    QCOMPARE(e->pointsText(), QStringLiteral("0"));
    QCOMPARE(e->frames().at(right), Frame::Green);
    QCOMPARE(e->phase(), Phase::Feedback);
    QVERIFY(!e->displayTimer()->isActive());
    QVERIFY(e->feedbackTimer()->isActive());
    e->click(right); // no more clicks
    QCOMPARE(e->points(), 0);

    Play::manual(e->feedbackTimer())->fire();
    Play::manual(e->feedbackTimer())->fire();
    QCOMPARE(e->trialText(), QStringLiteral("1"));
    Play::manual(e->feedbackTimer())->fire();
    QCOMPARE(e->trialText(), QStringLiteral("2"));
    QCOMPARE(e->frames(), QVector<Frame>(8, Frame::None));
    QVERIFY(!e->feedbackTimer()->isActive());
    QVERIFY(e->displayTimer()->isActive());

    Play::answerAt(*e, 8);
    QCOMPARE(e->points(), 1);
    Play::answerAt(*e, 2);
    QCOMPARE(e->points(), 6);
}

void TestEngine::wrongThenRight()
{
    auto e = makeEngine();
    e->chooseSpeed(0);
    e->start();
    Play::toCandidates(*e);
    const int wrong = Play::wrongBox(*e);
    e->click(wrong);
    QCOMPARE(e->frames().at(wrong), Frame::Red);
    QCOMPARE(e->phase(), Phase::Answering);
    Play::manual(e->displayTimer())->fire();
    Play::manual(e->displayTimer())->fire();
    Play::manual(e->displayTimer())->fire(); // tick 5
    e->click(Play::rightBox(*e));
    QCOMPARE(e->frames().at(Play::rightBox(*e)), Frame::Green);
    QCOMPARE(e->frames().at(wrong), Frame::Red);
    QCOMPARE(e->points(), 4);
}

void TestEngine::twoWrongClicksEndTheTrial()
{
    auto e = makeEngine();
    e->chooseSpeed(0);
    e->start();
    Play::toCandidates(*e);
    const int wrong = Play::wrongBox(*e);
    e->click(wrong);
    e->click(wrong); // the same box twice still counts twice
    QCOMPARE(e->phase(), Phase::Feedback);
    QCOMPARE(e->frames().at(wrong), Frame::Red);
    QCOMPARE(e->frames().at(Play::rightBox(*e)), Frame::Blue);
    QCOMPARE(e->points(), 0);
    QCOMPARE(e->pointsText(), QString());
}

// A review asks its planned answers in order, then draws at random; a
// trial with a wrong click says its answer once it is framed. It is played
// at the speed it was offered at, and its record says it was a review.
void TestEngine::plannedAnswersInOrder()
{
    auto e = makeEngine(4);
    QVERIFY(!e->offers(TrialEngine::Review));
    const QStringList plan{"g3k2", "g7k5", "g3k2"};
    e->offerReview(plan, 2, 1);
    QVERIFY(e->offers(TrialEngine::Review));
    QCOMPARE(e->speedLabel(TrialEngine::Review), QStringLiteral("révision (2 mots)"));
    QStringList missed;
    connect(e.get(), &TrialEngine::missedTrialEnded, this,
            [&missed](const QString &answer) { missed.append(answer); });
    e->chooseSpeed(TrialEngine::Review);
    QCOMPARE(e->choice(), int(TrialEngine::Review));
    QCOMPARE(e->criterion(), 1);
    QCOMPARE(e->speed().trimmed(), QStringLiteral("très rapide, révision"));
    e->start();
    for (const QString &answer : plan) {
        Play::toCandidates(*e);
        QCOMPARE(e->currentDraw().answer, answer);
        e->click(Play::wrongBox(*e));
        e->click(Play::rightBox(*e));
        Play::endFeedback(*e);
    }
    QCOMPARE(missed, plan);
    Play::toCandidates(*e);
    QCOMPARE(e->trial(), 4);
    QVERIFY(e->boxTexts().contains(e->currentDraw().answer));
}

// A speed chosen after the review drops its plan; a review no longer due
// gives way to its speed.
void TestEngine::reviewChoiceComesAndGoes()
{
    auto e = makeEngine(4);
    e->offerReview({"g3k2"}, 1, 2);
    e->chooseSpeed(TrialEngine::Review);
    QCOMPARE(e->speed().trimmed(), QStringLiteral("à ma vitesse, révision"));
    e->chooseSpeed(0);
    QVERIFY(!e->review());
    QCOMPARE(e->speed().trimmed(), QStringLiteral("rapide"));
    e->chooseSpeed(TrialEngine::Review);
    e->offerReview({}, 0, 2);
    QVERIFY(!e->review() && !e->offers(TrialEngine::Review));
    QCOMPARE(e->choice(), 2);
    QCOMPARE(e->speed().trimmed(), QStringLiteral("à ma vitesse"));
    // The usual speed read from a record, at the durations in force.
    QCOMPARE(e->criterionOf(QStringLiteral("très rapide")), 1);
    QCOMPARE(e->criterionOf(QStringLiteral("à ma vitesse 420 ms")), 2);
    QCOMPARE(e->criterionOf(QStringLiteral("1500 ms")), 0);
    QCOMPARE(e->criterionOf(QString()), 0);
}

void TestEngine::blueFrameOnLowestMatchingBox()
{
    ScriptedRandom scripted;
    scripted.script = {0, 0, 0, 0, 0, 0, 0, 0, 0.7}; // one word per group, then item 6
    TrialEngine e(Levels::level(1), *m_tickers, scripted);
    for (int g = 1; g <= 8; ++g)
        for (int k = 1; k <= 5; ++k)
            e.table().setCell(g, k, g == 3 || g == 6 ? QStringLiteral("même") : QStringLiteral("x%1").arg(g));
    e.chooseSpeed(0);
    e.start();
    QCOMPARE(e.currentDraw().answer, QStringLiteral("même"));
    Play::toCandidates(e);
    e.click(0);
    e.click(1);
    QCOMPARE(e.frames().at(2), Frame::Blue);
    QCOMPARE(e.frames().at(5), Frame::None);
    QCOMPARE(e.points(), 0);
}

void TestEngine::scoreOf90ShowsBravo89ShowsFin_data()
{
    QTest::addColumn<int>("late");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("bravo");
    QTest::newRow("100") << 0 << 100 << true;
    QTest::newRow("90") << 10 << 90 << true;
    QTest::newRow("89") << 11 << 89 << false;
}

void TestEngine::scoreOf90ShowsBravo89ShowsFin()
{
    QFETCH(int, late);
    QFETCH(int, score);
    QFETCH(bool, bravo);
    auto e = makeEngine();
    QSignalSpy finished(e.get(), &TrialEngine::finished);
    QSignalSpy shown(e.get(), &TrialEngine::showEndScreen);
    QSignalSpy closed(e.get(), &TrialEngine::closeEndScreen);
    e->chooseSpeed(0);
    e->start();
    Play::playAll(*e, late);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), score);
    QCOMPARE(e->trialText(), QStringLiteral("20"));
    QVERIFY(e->closeEnabled());
    QVERIFY(e->otherPupilVisible());
    QVERIFY(!e->acceptsClicks());
    for (const QString &text : e->boxTexts())
        QVERIFY(text.isEmpty());

    ManualTicker *endTimer = Play::manual(bravo ? e->bravoTimer() : e->finTimer());
    QVERIFY(!Play::manual(bravo ? e->finTimer() : e->bravoTimer())->isActive());
    const int showTicks = bravo ? 3 : 2;
    for (int i = 0; i < showTicks; ++i)
        endTimer->fire();
    QCOMPARE(shown.size(), showTicks);
    QCOMPARE(shown.at(0).at(0).toBool(), bravo);
    QVERIFY(closed.isEmpty());
    endTimer->fire();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), bravo);
    QVERIFY(!endTimer->isActive()); // nothing left to count
    QCOMPARE(finished.size(), 1);
}

void TestEngine::otherPupilAndRestart()
{
    auto e = makeEngine();
    QSignalSpy closed(e.get(), &TrialEngine::closeEndScreen);
    e->chooseSpeed(1);
    e->start();
    e->restart(); // not offered during an exercise
    QCOMPARE(e->trial(), 1);
    Play::playAll(*e);
    Play::manual(e->bravoTimer())->fire(); // congratulation shown
    e->otherPupil();
    QCOMPARE(e->phase(), Phase::WaitingNextPupil);
    QVERIFY(e->trialText().isEmpty());
    QVERIFY(e->pointsText().isEmpty());
    QVERIFY(e->restartVisible());
    QVERIFY(!e->otherPupilVisible());
    e->restart();
    QCOMPARE(closed.size(), 1); // the old congratulation goes with the restart
    QVERIFY(!e->bravoTimer()->isActive());
    QCOMPARE(e->pointsText(), QStringLiteral("0"));
    QCOMPARE(e->trialText(), QStringLiteral("1"));
    QCOMPARE(e->speed(), QString(15, u' ') + QStringLiteral("très rapide"));
    // As in a first exercise, Fermer waits for the end.
    QVERIFY(!e->closeEnabled());
    QCOMPARE(Play::manual(e->displayTimer())->interval(), 600);
    QCOMPARE(e->phase(), Phase::WaitingFlash);
}

void TestEngine::untimedChoosesItsOnlySpeed()
{
    auto e = makeEngine();
    e->setDurations(FlashDurations::Setting::untimed());
    QCOMPARE(e->criterion(), 0);
    QCOMPARE(e->phase(), Phase::Ready);
    // The next pupil has the usual speeds: the choice is theirs again.
    e->setDurations(FlashDurations::Setting());
    QCOMPARE(e->criterion(), -1);
    QCOMPARE(e->phase(), Phase::SpeedChoice);
    // A speed the pupil chose stays chosen.
    e->chooseSpeed(1);
    e->setDurations(FlashDurations::Setting::fixed(1500, 1200));
    QCOMPARE(e->criterion(), 1);
}

void TestEngine::nextPupilChoosesTheSpeedAgain()
{
    auto e = makeEngine();
    e->chooseSpeed(0);
    e->start();
    QVERIFY(!e->choosingSpeed());
    e->chooseSpeed(1); // not during an exercise
    QCOMPARE(e->criterion(), 0);
    Play::playAll(*e);
    e->otherPupil();
    QVERIFY(e->choosingSpeed());
    e->chooseSpeed(1);
    QCOMPARE(e->phase(), Phase::WaitingNextPupil);
    e->restart();
    QCOMPARE(e->speed(), QString(15, u' ') + QStringLiteral("très rapide"));
    QCOMPARE(Play::manual(e->displayTimer())->interval(), 600);
}

void TestEngine::ownPaceFollowsTheStaircase()
{
    auto e = makeEngine(4);
    QSignalSpy finished(e.get(), &TrialEngine::finished);
    e->chooseSpeed(2);
    QCOMPARE(e->speed(), QString(15, u' ') + QStringLiteral("à ma vitesse"));
    e->setOwnPace(500, 0);
    e->start();
    auto *display = Play::manual(e->displayTimer());
    QList<int> flashes;
    for (int trial = 1; trial <= 20; ++trial) {
        flashes.append(display->interval());
        display->fire(); // the flash, for the staircase's duration
        display->fire(); // the candidates; the answer counts in ticks of 1000 ms
        QCOMPARE(display->interval(), 1000);
        if (trial % 3 == 0) // every third trial a wrong first click
            e->click(Play::wrongBox(*e));
        e->click(Play::rightBox(*e));
        Play::endFeedback(*e);
    }
    // RR shorter (20 %), W longer (10 %), then 10 % steps both ways.
    QCOMPARE(flashes.mid(0, 7), (QList<int>{500, 500, 417, 459, 459, 417, 459}));
    QCOMPARE(finished.size(), 1);
    QVERIFY(e->threshold().has_value());
    QCOMPARE(e->speed(), ResultRecord::ownPaceText(*e->threshold()));
    QCOMPARE(e->points(), 100); // the wrong first clicks cost nothing here: right at once after
}

Q_DECLARE_METATYPE(FlashDurations::Setting)

// Durations the teacher set: the flash lasts what was set, in whole frames,
// or until the pupil has read the item; the answer is counted in the ticks
// of "rapide" from the candidates on, so the scores are those of "rapide".
void TestEngine::teacherDurations_data()
{
    using FlashDurations::Setting;
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("criterion");
    QTest::addColumn<double>("refreshHz");
    QTest::addColumn<double>("flashMs"); // what the display ticker is given, to the nanosecond
    QTest::addColumn<QString>("speed");
    const QString pad(15, u' ');
    QTest::newRow("1500 ms in place of rapide, 60 Hz")
        << Setting::fixed(1500, 1200) << 0 << 60.0 << 1500.0 << pad + "1500 ms";
    QTest::newRow("1200 ms in place of très rapide, 60 Hz")
        << Setting::fixed(1500, 1200) << 1 << 60.0 << 1200.0 << pad + "1200 ms";
    // 112.5 frames at 75 Hz: 113 are shown, 1506.667 ms, not the nearest
    // millisecond; the record names what was set.
    QTest::newRow("1500 ms at 75 Hz") << Setting::fixed(1500, 1200) << 0 << 75.0
                                      << 113 * 1000.0 / 75 << pad + "1500 ms";
    QTest::newRow("rate unknown") << Setting::fixed(1510, 333) << 1 << 0.0 << 333.0 << pad + "333 ms";
    QTest::newRow("sans limite") << Setting::untimed() << 0 << 60.0 << 1000.0 << pad + "sans limite";
    // The usual speeds too last whole frames: 43.2 frames at 72 Hz give 43;
    // the answer is still counted in ticks of 600 ms.
    QTest::newRow("usual speed in frames") << Setting() << 1 << 72.0 << 43 * 1000.0 / 72
                                           << pad + "très rapide";
    QTest::newRow("usual speed, rate unknown") << Setting() << 0 << 0.0 << 1000.0 << pad + "rapide";
}

void TestEngine::teacherDurations()
{
    QFETCH(FlashDurations::Setting, setting);
    QFETCH(int, criterion);
    QFETCH(double, refreshHz);
    QFETCH(double, flashMs);
    QFETCH(QString, speed);
    auto e = makeEngine();
    QSignalSpy finished(e.get(), &TrialEngine::finished);
    e->setDurations(setting);
    e->chooseSpeed(criterion);
    QCOMPARE(e->speed(), speed);
    e->setOwnPace(1000, refreshHz > 0 ? 1000.0 / refreshHz : 0);
    e->start();
    auto *display = Play::manual(e->displayTimer());
    const bool standard = setting == FlashDurations::Setting();
    for (int trial = 1; trial <= 20; ++trial) {
        QCOMPARE(display->preciseInterval().count(), std::llround(flashMs * 1e6));
        display->fire(); // the flash
        QCOMPARE(e->flashText(), e->currentDraw().flashed);
        if (!display->fire()) // the item read, without a time limit
            e->reveal();
        QCOMPARE(e->boxTexts(), e->currentDraw().candidates);
        const int nominal = criterion == 1 ? e->level().fastIntervalMs : 1000;
        QCOMPARE(display->interval(), standard ? nominal : 1000);
        // Half the trials answered at the level's threshold: one point less.
        for (int t = 2; t < (trial <= 10 ? e->level().threshold : 2); ++t)
            display->fire();
        e->click(Play::rightBox(*e));
        Play::endFeedback(*e);
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 90);
    QCOMPARE(e->speed(), speed);
    QCOMPARE(e->logged(QDateTime()).speed, speed.trimmed());
    QVERIFY(!e->threshold());
}

void TestEngine::untimedItemWaitsForThePupil()
{
    auto e = makeEngine();
    e->setDurations(FlashDurations::Setting::untimed());
    e->chooseSpeed(0);
    e->start();
    auto *display = Play::manual(e->displayTimer());
    e->reveal(); // nothing to reveal before the item is shown
    QCOMPARE(e->phase(), Phase::WaitingFlash);
    QVERIFY(display->fire());
    QCOMPARE(e->phase(), Phase::Flash);
    // However long the pupil looks, the item stays and nothing is counted.
    QVERIFY(!display->isActive());
    QVERIFY(!display->fire());
    for (int i = 0; i < 8; ++i)
        e->click(i);
    QCOMPARE(e->flashText(), e->currentDraw().flashed);
    QCOMPARE(e->frames(), QVector<Frame>(8, Frame::None));
    e->reveal();
    QVERIFY(e->flashText().isEmpty());
    QVERIFY(e->acceptsClicks());
    QVERIFY(display->isActive());
    e->reveal(); // once only
    QVERIFY(e->acceptsClicks());
    // Ticks 3, 4 and 5 after the candidates came: 4 points at threshold 5,
    // as at "rapide".
    for (int t = 2; t < 5; ++t)
        display->fire();
    e->click(Play::rightBox(*e));
    QCOMPARE(e->points(), TrialEngine::points(5, e->level().threshold));
    QCOMPARE(e->points(), 4);
}

void TestEngine::speedsOfferedFollowTheDurations()
{
    using FlashDurations::Setting;
    auto e = makeEngine();
    QCOMPARE(e->speedLabel(0), QStringLiteral("rapide"));
    QCOMPARE(e->speedLabel(1), QStringLiteral("très rapide"));
    e->chooseSpeed(1);
    e->setDurations(Setting::fixed(1500, 1200));
    QCOMPARE(e->speedLabel(0), QStringLiteral("1500 ms"));
    QCOMPARE(e->speedLabel(1), QStringLiteral("1200 ms"));
    QCOMPARE(e->speedLabel(2), QStringLiteral("à ma vitesse"));
    QCOMPARE(e->speed(), QString(15, u' ') + QStringLiteral("1200 ms"));
    // Without a time limit one speed is left, and a speed chosen before
    // falls back to it.
    e->setDurations(Setting::untimed());
    QVERIFY(e->offers(0) && !e->offers(1) && !e->offers(2));
    QCOMPARE(e->speedLabel(0), QStringLiteral("sans limite de temps"));
    QCOMPARE(e->criterion(), 0);
    e->chooseSpeed(2);
    QCOMPARE(e->criterion(), 0);
    // An exercise under way keeps its durations.
    e->start();
    e->setDurations(Setting());
    QVERIFY(e->untimed());
    Play::playAll(*e);
    e->otherPupil();
    e->setDurations(Setting());
    QCOMPARE(e->speed(), QString(15, u' ') + QStringLiteral("rapide"));
    e->restart();
    QCOMPARE(e->interval(), 1000);
    QVERIFY(!e->untimed());
}

// Where the window system paces frames, the screen ends the flash after its
// frames; the ticker ends it only when the frames stop coming.
void TestEngine::pacedFlashEndsOnTheScreensFrames()
{
    auto e = makeEngine();
    e->setFramePaced(true);
    e->setOwnPace(1000, 1000.0 / 60);
    e->chooseSpeed(1);
    e->start();
    auto *display = Play::manual(e->displayTimer());
    QCOMPARE(e->flashFrames(), 36);
    display->fire();
    QCOMPARE(e->phase(), TrialEngine::Phase::Flash);
    // The safety net: a quarter of a second after the frames should be over.
    QCOMPARE(display->preciseInterval(), std::chrono::milliseconds(850));
    e->endFlash();
    QCOMPARE(e->phase(), TrialEngine::Phase::Answering);
    QCOMPARE(e->boxTexts(), e->currentDraw().candidates);
    QCOMPARE(display->interval(), e->level().fastIntervalMs);
    e->endFlash(); // too late: nothing more happens
    QCOMPARE(e->phase(), TrialEngine::Phase::Answering);
    e->click(Play::rightBox(*e));
    QCOMPARE(e->outcomes().at(0).points, 5);
    Play::endFeedback(*e);

    // The frames stopped (a window the compositor no longer shows).
    display->fire();
    QCOMPARE(e->phase(), TrialEngine::Phase::Flash);
    display->fire();
    QCOMPARE(e->phase(), TrialEngine::Phase::Answering);

    // A screen that moved to a 75 Hz screen: the next flashes in its frames.
    e->setFramePeriod(1000.0 / 75);
    QCOMPARE(e->flashFrames(), 45);

    // Without a time limit the item waits for the pupil, on any screen.
    auto untimed = makeEngine();
    untimed->setFramePaced(true);
    untimed->setOwnPace(1000, 1000.0 / 60);
    untimed->setDurations(FlashDurations::Setting::untimed());
    QVERIFY(!untimed->framePaced());
    QCOMPARE(untimed->flashFrames(), 0);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
