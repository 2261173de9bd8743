// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/TrialEngine.h"
#include "core/trial/FrameTiming.h"
#include "core/trial/Staircase.h"
#include "core/platform/Random.h"
#include "core/platform/Ticker.h"
#include "core/results/ResultRecord.h"
#include <cmath>

namespace {
// Feedback lasts kFeedbackTicks ticks of this interval, about 3 s, before the next trial.
constexpr int kFeedbackMs = 1000;
// An end screen is shown on each tick of this interval until its close tick: ticks 1 to 3 for the
// congratulation, ticks 1 and 2 otherwise.
constexpr int kEndMs = 1000;
constexpr int kFeedbackTicks = 3;
constexpr int kBravoCloseTick = 4;
constexpr int kFinCloseTick = 3;
constexpr int kBravoScore = 89; // a score above it earns the congratulation
} // namespace

// Four tickers, one per slot: the flash and answer time, the feedback pause, and the two end
// screens.
TrialEngine::TrialEngine(const Level &level, TickerFactory &tickers, Random &random,
                         QObject *parent)
    : QObject(parent),
      m_level(level),
      m_random(random),
      m_table(level.groups, level.positions),
      m_bravoTimer(tickers.create(this)),
      m_displayTimer(tickers.create(this)),
      m_feedbackTimer(tickers.create(this)),
      m_finTimer(tickers.create(this))
{
    connect(m_bravoTimer, &Ticker::timeout, this, &TrialEngine::bravoTick);
    connect(m_displayTimer, &Ticker::timeout, this, &TrialEngine::displayTick);
    connect(m_feedbackTimer, &Ticker::timeout, this, &TrialEngine::feedbackTick);
    connect(m_finTimer, &Ticker::timeout, this, &TrialEngine::finTick);
    clearBoxes();
}

TrialEngine::~TrialEngine() = default;

// With threshold 3: 2 ticks give 5 points, 3 give 4, 5 give 2, and 7 or more give 0. Ticks count
// from the flash, which leaves 2 when the candidates appear.
int TrialEngine::points(int ticks, int threshold)
{
    if (ticks < threshold)
        return 5;
    const int late = ticks - threshold; // 0 .. 3 give 4 .. 1 points
    return late < 4 ? 4 - late : 0;
}

int TrialEngine::interval() const
{
    return Ticker::roundedMs(flashDuration());
}

std::chrono::nanoseconds TrialEngine::flashDuration() const
{
    using Kind = FlashDurations::Setting::Kind;
    using FrameTiming::exactly;
    // The staircase's durations are already whole frames, so they are not rounded again. Before an
    // exercise has begun, the own-pace start duration is used.
    if (ownPace())
        return exactly(m_staircase ? m_staircase->duration() : m_ownPaceStartMs);
    if (m_durations.kind == Kind::Fixed && m_criterion >= 0) {
        // Criterion 1 takes the très rapide duration and any other criterion the rapide one. With
        // no criterion chosen yet (-1), the flash falls to the normal interval below.
        const int ms = m_criterion == 1 ? m_durations.tresRapideMs : m_durations.rapideMs;
        return FrameTiming::flash(ms, m_framePeriodMs);
    }
    // Standard and untimed settings take the answer interval, which for an untimed flash only
    // times the wait before the item.
    return FrameTiming::flash(answerIntervalMs(), m_framePeriodMs);
}

int TrialEngine::answerIntervalMs() const
{
    // Only the standard très rapide speed has the level's fast interval. Every other speed counts
    // its answer ticks at the normal interval.
    return standardFlash() && m_criterion == 1 ? m_level.fastIntervalMs : Levels::NormalIntervalMs;
}

int TrialEngine::flashFrames() const
{
    if (m_framePeriodMs <= 0 || untimed())
        return 0;
    return int(std::llround(flashDuration().count() / (m_framePeriodMs * 1e6)));
}

void TrialEngine::endFlash()
{
    // An untimed flash ends only through reveal(), never on a paced frame.
    if (m_phase != Phase::Flash || untimed())
        return;
    m_ticks = 2; // where the tick that ends a flash leaves the count
    showCandidates();
}

bool TrialEngine::standardFlash() const
{
    return !ownPace() && m_durations.kind == FlashDurations::Setting::Kind::Standard;
}

bool TrialEngine::offers(int choice) const
{
    // Review is tested first. The other choices are 0 rapide, 1 très rapide and 2 own pace, and an
    // untimed setting offers only 0.
    if (choice == Review)
        return !m_plan.isEmpty();
    if (choice < 0 || choice > 2)
        return false;
    return !untimed() || choice == 0;
}

QString TrialEngine::speedLabel(int choice) const
{
    using Kind = FlashDurations::Setting::Kind;
    // Gives "révision (1 mot)" or "révision (3 mots)", and an empty text when there is no plan.
    if (choice == Review)
        return m_plan.isEmpty() ? QString()
                                : QStringLiteral("révision (%1 mot%2)")
                                      .arg(m_planWords)
                                      .arg(m_planWords > 1 ? "s" : "");
    const int criterion = choice;
    if (criterion == 2)
        return QStringLiteral("à ma vitesse");
    switch (m_durations.kind) {
    case Kind::Fixed:
        return QStringLiteral("%1 ms").arg(criterion == 1 ? m_durations.tresRapideMs
                                                          : m_durations.rapideMs);
    case Kind::Untimed:
        return criterion == 0 ? QStringLiteral("sans limite de temps") : QString();
    case Kind::Standard:
        break;
    }
    return criterion == 1 ? QStringLiteral("très rapide") : QStringLiteral("rapide");
}

QString TrialEngine::offeredChoices() const
{
    QStringList names;
    for (int choice = 0; choice < Choices; ++choice)
        if (offers(choice))
            names.append(choice == Review ? QStringLiteral("révision") : speedLabel(choice));
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    // Three names read "rapide, très rapide ou à ma vitesse"; one name stands alone; none gives an
    // empty text.
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last;
}

QString TrialEngine::chosenSpeedText() const
{
    const QString speed = speedText(m_criterion);
    return m_review ? speed + ResultRecord::reviewSuffix() : speed;
}

int TrialEngine::criterionOf(const QString &speed) const
{
    const QString text = speed.trimmed();
    // Own pace is matched by prefix, so a longer text that begins with it still gives 2. Only the
    // exact très rapide text gives 1, and anything else gives 0.
    if (text.startsWith(speedText(2).trimmed()))
        return 2;
    return text == speedText(1).trimmed() ? 1 : 0;
}

QString TrialEngine::speedText(int criterion) const
{
    using Kind = FlashDurations::Setting::Kind;
    if (criterion == 0 || criterion == 1) {
        // The duration the teacher set, not the frames it became: the same
        // setting reads the same on every screen.
        if (m_durations.kind == Kind::Fixed)
            return ResultRecord::fixedText(criterion == 1 ? m_durations.tresRapideMs
                                                            : m_durations.rapideMs);
        if (m_durations.kind == Kind::Untimed)
            return ResultRecord::untimedText();
    }
    return ResultRecord::speedText(criterion);
}

void TrialEngine::setDurations(const FlashDurations::Setting &setting)
{
    // An exercise under way keeps the durations it started with.
    if (m_started && m_phase != Phase::Finished && m_phase != Phase::WaitingNextPupil)
        return;
    m_durations = setting;
    // chooseTheOnlySpeed may have just set or cleared the criterion, and the checks below see its
    // result.
    chooseTheOnlySpeed();
    if (m_criterion >= 0) {
        // A speed the pupil no longer has falls back to the one there is.
        if (!offers(m_criterion))
            m_criterion = 0;
        // A finished exercise keeps the speed text it ended with, which own pace has replaced with
        // the threshold.
        if (m_phase != Phase::Finished)
            m_speed = chosenSpeedText();
    }
    emit changed();
}

LoggedExercise TrialEngine::logged(const QDateTime &when) const
{
    LoggedExercise e;
    e.level = m_level.number;
    e.when = when;
    e.speed = m_speed.trimmed();
    e.score = m_points;
    e.trials = m_outcomes;
    return e;
}

void TrialEngine::clearBoxes()
{
    m_boxTexts = QStringList();
    for (int i = 0; i < m_level.candidates; ++i)
        m_boxTexts.append(QString());
    m_frames = QVector<Frame>(m_level.candidates, Frame::None);
}

void TrialEngine::chooseTheOnlySpeed()
{
    // This applies only before the first exercise. An untimed setting leaves one speed, so that
    // speed is chosen and the speed choice skipped. m_onlySpeedChosen lets a later timed setting
    // bring the choice back.
    if (m_started)
        return;
    if (untimed() && m_criterion < 0) {
        m_criterion = 0;
        m_speed = chosenSpeedText();
        m_phase = Phase::Ready;
        m_onlySpeedChosen = true;
    } else if (!untimed() && m_onlySpeedChosen) {
        // The next pupil has speeds to choose from again.
        m_criterion = -1;
        m_speed.clear();
        m_phase = Phase::SpeedChoice;
        m_onlySpeedChosen = false;
    }
}

void TrialEngine::chooseSpeed(int choice)
{
    if (!choosingSpeed() || !offers(choice))
        return;
    m_onlySpeedChosen = false;
    const bool review = choice == Review;
    // A review plays at the review's criterion while it is still offered, else at 0.
    const int criterion = review ? reviewCriterion() : choice;
    // Choosing the same speed again changes nothing but still emits changed.
    if (m_criterion != criterion || m_review != review) {
        m_criterion = criterion;
        m_review = review;
        m_speed = chosenSpeedText();
        // Between pupils the phase stays as it is. Only before the first start does a choice make
        // the engine Ready.
        if (!m_started)
            m_phase = Phase::Ready;
    }
    emit changed();
}

int TrialEngine::reviewCriterion() const
{
    return offers(m_reviewCriterion) ? m_reviewCriterion : 0;
}

void TrialEngine::offerReview(const QStringList &answers, int words, int criterion)
{
    // An exercise under way keeps the plan it started with.
    if (m_started && m_phase != Phase::Finished && m_phase != Phase::WaitingNextPupil)
        return;
    m_plan = answers;
    m_planWords = words;
    m_reviewCriterion = criterion;
    // Only a review already chosen follows the new plan.
    if (m_review) {
        // Nothing left to review: the pupil plays at the review's speed.
        if (m_plan.isEmpty())
            m_review = false;
        else
            m_criterion = reviewCriterion();
        if (m_phase != Phase::Finished)
            m_speed = chosenSpeedText();
    }
    emit changed();
}

void TrialEngine::setOwnPace(double startMs, double framePeriodMs)
{
    m_ownPaceStartMs = startMs;
    // Timed flashes are also rounded to this period. The staircase takes both values at the next
    // beginExercise.
    m_framePeriodMs = framePeriodMs;
}

std::optional<int> TrialEngine::threshold() const
{
    // A threshold is measured only at the end of an exercise played at the pupil's own pace.
    if (!ownPace() || !m_staircase || m_phase != Phase::Finished)
        return std::nullopt;
    return m_staircase->threshold();
}

QString TrialEngine::thresholdText() const
{
    const auto ms = threshold();
    if (!ms)
        return QString();
    // With no reversal and the last duration at the floor, the text praises the fastest speed
    // instead of giving a duration.
    if (m_staircase->atFloor())
        return QStringLiteral("Bravo ! Tu as lu chaque mot, même à la vitesse la plus rapide de "
                              "Clignomot !");
    return QStringLiteral("Tu as lu ces mots %1 !").arg(Staircase::inWords(*ms));
}

void TrialEngine::beginExercise()
{
    m_outcomes.clear();
    m_speed = chosenSpeedText();
    // Each exercise starts a fresh staircase at the own-pace start, so no reversal carries over
    // from one pupil to the next.
    m_staircase.reset();
    if (ownPace())
        m_staircase = std::make_unique<Staircase>(m_ownPaceStartMs, m_framePeriodMs);
}

void TrialEngine::start()
{
    if (m_phase != Phase::Ready)
        return;
    m_started = true;
    m_points = 0;
    m_trial = 1;
    m_errors = 0;
    m_trialText = QStringLiteral("1");
    m_pointsText.clear();
    m_closeEnabled = false;
    // Called before beginTrial, whose flashDuration reads the new staircase.
    beginExercise();
    beginTrial();
}

void TrialEngine::beginTrial()
{
    m_flashText.clear();
    clearBoxes();
    if (m_level.masks)
        m_masksShown = true;
    // QStringList::value gives an empty string past the plan's end, and an empty entry draws an
    // ordinary trial.
    const QString planned = m_review ? m_plan.value(m_trial - 1) : QString();
    m_draw = planned.isEmpty() ? TrialDraw::draw(m_level, m_table, m_random)
                               : TrialDraw::drawFor(m_level, m_table, planned, m_random);
    TrialOutcome outcome;
    outcome.number = m_trial;
    outcome.flashed = m_draw.flashed;
    outcome.answer = m_draw.answer;
    // The outcome is appended before the flash, so click() fills m_outcomes.last() for the current
    // trial.
    m_outcomes.append(outcome);
    m_ticks = 0;
    m_phase = Phase::WaitingFlash;
    // The wait before the item lasts one flash duration; the first tick shows it.
    m_displayTimer->startPrecise(flashDuration());
    emit changed();
}

void TrialEngine::displayTick()
{
    ++m_ticks;
    if (m_ticks < 2) {
        m_flashText = m_draw.flashed;
        m_phase = Phase::Flash;
        FrameTiming::itemShown(*m_displayTimer, flashDuration(), untimed(), framePaced());
        emit flashShown();
    } else if (m_phase == Phase::Flash) {
        // Only a flash still on screen ends here. Answer ticks after that leave the candidates as
        // they are.
        showCandidates();
    }
    // Later ticks only count the time taken to answer. The display ticks
    // report through their own signals so that the screen touches nothing
    // but the boxes that change.
}

void TrialEngine::showCandidates()
{
    m_flashText.clear();
    m_boxTexts = m_draw.candidates;
    if (m_level.masks)
        m_masksShown = true;
    m_phase = Phase::Answering;
    // The answer is counted in the speed's nominal ticks, whatever frames
    // the flash took; any flash but the two standard ones is followed by the
    // ticks of "rapide", however long the pupil looked at it.
    m_displayTimer->start(answerIntervalMs());
    emit candidatesShown();
}

void TrialEngine::reveal()
{
    if (!untimed() || m_phase != Phase::Flash)
        return;
    m_ticks = 2; // where the tick that ends a timed flash leaves the count
    showCandidates();
}

void TrialEngine::click(int box)
{
    if (!acceptsClicks() || box < 0 || box >= m_boxTexts.size())
        return;
    TrialOutcome &outcome = m_outcomes.last();
    const bool right = m_boxTexts.at(box) == m_draw.answer;
    // A trial is right for the staircase when its first click is.
    if (m_staircase && outcome.wrong.isEmpty())
        m_staircase->answer(right);
    if (right) {
        outcome.ticks = m_ticks;
        outcome.points = points(m_ticks, m_level.threshold);
        m_points += outcome.points;
        m_pointsText = QString::number(m_points);
        m_frames[box] = Frame::Green;
        endTrial();
    } else {
        m_frames[box] = Frame::Red;
        outcome.wrong.append(m_boxTexts.at(box));
        // The second wrong click ends the trial without points and frames the right box blue.
        // outcome.ticks and outcome.points are not set here.
        if (++m_errors >= 2) {
            const qsizetype right = m_boxTexts.indexOf(m_draw.answer);
            if (right >= 0)
                m_frames[right] = Frame::Blue;
            endTrial();
        }
    }
    emit changed();
}

void TrialEngine::endTrial()
{
    // Stopping the display ticker freezes m_ticks for the feedback pause.
    m_displayTimer->stop();
    m_feedbackTicks = 0;
    m_phase = Phase::Feedback;
    m_feedbackTimer->start(kFeedbackMs);
    // Any wrong click makes the trial a missed one, even if it is later answered right.
    if (!m_outcomes.isEmpty() && !m_outcomes.last().wrong.isEmpty())
        emit missedTrialEnded(m_draw.answer);
}

void TrialEngine::feedbackTick()
{
    if (++m_feedbackTicks < kFeedbackTicks)
        return;
    // The frames are cleared only after the pause, so the pupil sees them for its whole length.
    m_frames.fill(Frame::None);
    nextTrial();
}

void TrialEngine::nextTrial()
{
    m_errors = 0;
    ++m_trial;
    m_feedbackTimer->stop();
    // Past the last trial the exercise ends: the boxes are emptied, closing is enabled, and the
    // score decides which end screen runs.
    if (m_trial > Levels::Trials) {
        m_closeEnabled = true;
        clearBoxes();
        m_phase = Phase::Finished;
        if (m_staircase)
            m_speed = ResultRecord::ownPaceText(m_staircase->threshold())
                + (m_review ? ResultRecord::reviewSuffix() : QString());
        // changed is emitted before finished, so both see the Finished phase and the final speed
        // text.
        emit changed();
        emit finished(m_points);
        m_bravoTicks = 0;
        m_finTicks = 0;
        // The score is the sum of the trials' points, at most 5 per trial.
        if (m_points > kBravoScore)
            m_bravoTimer->start(kEndMs);
        else
            m_finTimer->start(kEndMs);
        return;
    }
    m_trialText = QString::number(m_trial);
    beginTrial();
}

void TrialEngine::bravoTick()
{
    ++m_bravoTicks;
    if (m_bravoTicks < kBravoCloseTick) {
        emit showEndScreen(true);
    } else {
        m_bravoTimer->stop(); // nothing more to do; the count never runs away
        emit closeEndScreen(true);
    }
}

void TrialEngine::finTick()
{
    ++m_finTicks;
    if (m_finTicks < kFinCloseTick) {
        emit showEndScreen(false);
    } else {
        m_finTimer->stop();
        emit closeEndScreen(false);
    }
}

void TrialEngine::otherPupil()
{
    if (m_phase != Phase::Finished)
        return;
    // Clears the counters shown but keeps the chosen speed and plan, so restart() replays with the
    // same choice.
    m_trial = 0;
    m_trialText.clear();
    m_pointsText.clear();
    m_points = 0;
    m_phase = Phase::WaitingNextPupil;
    emit changed();
}

void TrialEngine::restart()
{
    if (m_phase != Phase::WaitingNextPupil)
        return;
    m_points = 0;
    m_pointsText = QStringLiteral("0");
    m_trial = 1;
    m_trialText = QStringLiteral("1");
    m_errors = 0;
    // As in a first exercise, the screen is closed only once it is over.
    m_closeEnabled = false;
    beginExercise();
    // Read before stopping, so the end screens still open can be closed.
    const bool bravoOpen = m_bravoTimer->isActive();
    const bool finOpen = m_finTimer->isActive();
    m_bravoTicks = 0;
    m_bravoTimer->stop();
    m_finTicks = 0;
    m_finTimer->stop();
    // An end screen still shown belongs to the exercise that is over.
    if (bravoOpen)
        emit closeEndScreen(true);
    if (finOpen)
        emit closeEndScreen(false);
    beginTrial();
}

void TrialEngine::stopAll()
{
    // Read before stopping, so closeEndScreen is emitted only for an end screen still open.
    const bool bravoOpen = m_bravoTimer->isActive();
    const bool finOpen = m_finTimer->isActive();
    m_bravoTimer->stop();
    m_displayTimer->stop();
    m_feedbackTimer->stop();
    m_finTimer->stop();
    if (bravoOpen)
        emit closeEndScreen(true);
    if (finOpen)
        emit closeEndScreen(false);
}
