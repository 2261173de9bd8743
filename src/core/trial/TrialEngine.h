// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/trial/FeedbackFrame.h"
#include "core/trial/TrialDraw.h"
#include "core/levels/LevelTable.h"
#include "core/pupils/FlashDurations.h"
#include "core/results/TrialLog.h"
#include "core/levels/WordTable.h"
#include <QObject>
#include <QVector>
#include <chrono>
#include <memory>
#include <optional>

class Random;
class Staircase;
class Ticker;
class TickerFactory;

// The trial cycle of one exercise screen, without widgets: speed choice,
// twenty trials of flash, candidates and feedback, scoring by display ticks,
// and the end-of-exercise timers. The screen calls the user actions, the four
// tickers call the timer steps, and the screen shows what the engine holds.
class TrialEngine : public QObject
{
    Q_OBJECT
public:
    enum class Phase {
        SpeedChoice,
        Ready,
        WaitingFlash,
        Flash,
        Answering,
        Feedback,
        Finished,
        WaitingNextPupil,
    };
    using Frame = FeedbackFrame;

    TrialEngine(const Level &level, TickerFactory &tickers, Random &random,
                QObject *parent = nullptr);
    ~TrialEngine() override;

    // Points of a right click made at the given display tick.
    static int points(int ticks, int threshold);

    const Level &level() const { return m_level; }
    WordTable &table() { return m_table; }

    // User actions.
    // 0 "rapide", 1 "très rapide", 2 "à ma vitesse", 3 (Review) the review
    // offered.
    void chooseSpeed(int choice);
    // Where the staircase of "à ma vitesse" starts, and the screen's refresh
    // period that its durations are whole multiples of (0 when unknown). Set
    // before each start: every pupil starts from their own threshold.
    void setOwnPace(double startMs, double framePeriodMs);
    // The refresh period of the screen the exercise is on now (0 when
    // unknown): the next flash lasts whole periods of it.
    void setFramePeriod(double framePeriodMs) { m_framePeriodMs = framePeriodMs; }
    // Where the window system paces the window's frames, the screen shows
    // and hides the flashed item on them: the flash then ends when the
    // screen calls endFlash(), not on a tick.
    void setFramePaced(bool paced) { m_framePaced = paced; }
    bool framePaced() const { return m_framePaced && !untimed(); }
    // The flash in frames of the screen's refresh period; 0 when the period
    // is unknown or there is no time limit.
    int flashFrames() const;
    // The screen has shown the item for its frames: the candidates come.
    void endFlash();
    // The durations the teacher set for the pupil: fixed durations in place
    // of "rapide" and "très rapide", whole frames of the period given to
    // setOwnPace(), or no time limit, where "rapide" alone is offered. Set
    // before each start, since the next pupil may have others.
    void setDurations(const FlashDurations::Setting &setting);
    // The review the pupil may choose now: the answers of its trials in
    // order, the number of items it practises, and the speed it is played at
    // (0 to 2; a speed the pupil does not have falls back to "rapide"). An
    // empty plan offers no review; a review chosen then gives way to its
    // speed. Set before each start, like the durations.
    void offerReview(const QStringList &answers, int words, int criterion);
    bool review() const { return m_review; }
    // The speed (0 to 2) whose record reads `speed`, at the durations in
    // force: "rapide" for any the pupil does not have now.
    int criterionOf(const QString &speed) const;
    const FlashDurations::Setting &durations() const { return m_durations; }
    bool untimed() const { return m_durations.kind == FlashDurations::Setting::Kind::Untimed; }
    // Whether the pupil may choose the speed now: before the first start,
    // and again while the screen waits for the next pupil.
    bool choosingSpeed() const { return !m_started || m_phase == Phase::WaitingNextPupil; }
    static constexpr int Review = 3;
    static constexpr int Choices = 4;
    // Whether the screen offers that speed, or the review, to the pupil.
    bool offers(int choice) const;
    // What the speed shows on the screen: "rapide", "1500 ms",
    // "sans limite de temps"…, and "révision (5 mots)".
    QString speedLabel(int choice) const;
    // The choices offered, in their order, as a sentence names them:
    // "rapide, très rapide ou à ma vitesse"; the review is "révision".
    QString offeredChoices() const;
    // Without a time limit: the pupil has read the item (a click on it, or
    // Space); the candidates come and the answer's ticks start.
    void reveal();
    // The threshold of the exercise "à ma vitesse" just played, in ms.
    std::optional<int> threshold() const;
    // What the pupil reads at the end of it; the figure in ms is for the
    // teacher, in the record.
    QString thresholdText() const;
    void start();
    void click(int box);
    void otherPupil();
    void restart();
    void stopAll();

    // What the screen shows.
    Phase phase() const { return m_phase; }
    int criterion() const { return m_criterion; } // -1 until chosen
    // What the pupil chose: the speed, or Review.
    int choice() const { return m_review ? Review : m_criterion; }
    const QString &speed() const { return m_speed; }
    QString windowTitle() const { return m_level.title + m_speed; }
    int interval() const;
    // The flash's own duration: a whole number of the screen's refresh
    // periods, kept finer than the millisecond.
    std::chrono::nanoseconds flashDuration() const;
    // The length of the ticks that count the answer: the speed's nominal
    // interval, never rounded to frames, so that scores do not depend on
    // the screen.
    int answerIntervalMs() const;
    bool started() const { return m_started; }
    const QString &flashText() const { return m_flashText; }
    const QStringList &boxTexts() const { return m_boxTexts; }
    const QVector<Frame> &frames() const { return m_frames; }
    bool acceptsClicks() const { return m_phase == Phase::Answering; }
    bool masksShown() const { return m_masksShown; }
    int points() const { return m_points; }
    QString pointsText() const { return m_pointsText; }
    QString trialText() const { return m_trialText; }
    int trial() const { return m_trial; }
    bool closeEnabled() const { return m_closeEnabled; }
    bool otherPupilVisible() const { return m_phase == Phase::Finished; }
    bool restartVisible() const { return m_phase == Phase::WaitingNextPupil; }
    const Draw &currentDraw() const { return m_draw; }
    // The trials of the exercise in progress, or of the one just finished:
    // what was flashed, the answer, the wrong boxes clicked, the tick of the
    // right click and the points.
    const QVector<TrialOutcome> &outcomes() const { return m_outcomes; }
    // The exercise as the trial log keeps it, dated `when`.
    LoggedExercise logged(const QDateTime &when) const;

    Ticker *displayTimer() const { return m_displayTimer; }
    Ticker *feedbackTimer() const { return m_feedbackTimer; }
    Ticker *bravoTimer() const { return m_bravoTimer; }
    Ticker *finTimer() const { return m_finTimer; }

signals:
    void changed();
    // Fired from the display ticks, for a screen that updates only what moved.
    void flashShown();
    void candidatesShown();
    // A trial with a wrong click ends, its answer framed.
    void missedTrialEnded(const QString &answer);
    // The twentieth trial is over: the screen records the result.
    void finished(int points);
    void showEndScreen(bool bravo);
    void closeEndScreen(bool bravo);

private:
    void displayTick();
    void showCandidates();
    // The record's speed text of the chosen speed before the exercise ends.
    QString chosenSpeedText() const;
    // The record's speed text of a speed, without the review's mark.
    QString speedText(int criterion) const;
    // The speed a review is played at, among those the pupil has.
    int reviewCriterion() const;
    // The flash of one of the two standard speeds, whose ticks also count
    // the answer.
    bool standardFlash() const;
    void feedbackTick();
    void bravoTick();
    void finTick();
    void nextTrial();
    void beginTrial();
    void endTrial();
    void clearBoxes();
    void beginExercise();
    bool ownPace() const { return m_criterion == 2; }
    // Without a time limit there is one speed: it is chosen for the pupil.
    void chooseTheOnlySpeed();

    const Level &m_level;
    Random &m_random;
    WordTable m_table;
    QStringList m_plan;
    int m_planWords = 0;
    int m_reviewCriterion = 0;
    bool m_review = false;
    Ticker *m_bravoTimer;
    Ticker *m_displayTimer;
    Ticker *m_feedbackTimer;
    Ticker *m_finTimer;

    Phase m_phase = Phase::SpeedChoice;
    int m_criterion = -1;
    bool m_onlySpeedChosen = false; // by the program, not by the pupil
    QString m_speed;
    bool m_started = false;
    Draw m_draw;
    QVector<TrialOutcome> m_outcomes;
    double m_ownPaceStartMs = 1000;
    double m_framePeriodMs = 0;
    bool m_framePaced = false;
    std::unique_ptr<Staircase> m_staircase;
    FlashDurations::Setting m_durations;
    QString m_flashText;
    QStringList m_boxTexts;
    QVector<Frame> m_frames;
    bool m_masksShown = false;
    int m_points = 0;
    QString m_pointsText;
    QString m_trialText;
    int m_trial = 0;
    int m_errors = 0;
    int m_ticks = 0;
    int m_feedbackTicks = 0;
    int m_bravoTicks = 0;
    int m_finTicks = 0;
    bool m_closeEnabled = false;
};
