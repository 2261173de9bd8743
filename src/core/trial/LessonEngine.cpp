// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/LessonEngine.h"
#include "core/platform/Ticker.h"
#include "core/trial/FrameTiming.h"

// Builds the word table from the level's groups and positions and one display ticker whose
// timeouts drive displayTick. The boxes start empty, one per candidate, so click indices are in
// range before the first trial.
LessonEngine::LessonEngine(const Level &level, TickerFactory &tickers, Random &random,
                           QObject *parent)
    : QObject(parent),
      m_level(level),
      m_random(random),
      m_table(level.groups, level.positions),
      m_displayTimer(tickers.create(this))
{
    connect(m_displayTimer, &Ticker::timeout, this, &LessonEngine::displayTick);
    clearBoxes();
}

std::chrono::nanoseconds LessonEngine::flashDuration() const
{
    using Kind = Speed::Kind;
    // "rapide" and the untimed speed both take the normal interval. For an untimed lesson this
    // only times the wait before the item appears.
    int ms = Levels::NormalIntervalMs; // "rapide", and the interval before an untimed item
    if (m_speed.kind == Kind::TresRapide)
        ms = m_level.fastIntervalMs;
    else if (m_speed.kind == Kind::Fixed)
        ms = m_speed.ms;
    // Rounded to whole refresh periods: with a 16 ms period, 100 ms becomes 6 periods, 96 ms.
    return FrameTiming::flash(ms, m_framePeriodMs);
}

int LessonEngine::flashFrames() const
{
    if (m_framePeriodMs <= 0 || untimed())
        return 0;
    // The rounded duration in ns over the period in ns: 96 ms over 16 ms gives 6 frames.
    return int(std::llround(flashDuration().count() / (m_framePeriodMs * 1e6)));
}

void LessonEngine::clearBoxes()
{
    m_boxTexts = QStringList();
    for (int i = 0; i < m_level.candidates; ++i)
        m_boxTexts.append(QString());
    m_frames = QVector<Frame>(m_level.candidates, Frame::None);
}

void LessonEngine::next()
{
    // The flash is never cut short: its duration is the lesson's point.
    if (m_phase == Phase::WaitingFlash || m_phase == Phase::Flash)
        return;
    m_flashText.clear();
    clearBoxes();
    m_draw = TrialDraw::draw(m_level, m_table, m_random);
    ++m_trial;
    m_ticks = 0;
    m_phase = Phase::WaitingFlash;
    // The wait before the item lasts one flash duration. The first tick shows the item. Unless
    // itemShown stopped or restarted the ticker, the next tick, one flash later, ends it.
    m_displayTimer->startPrecise(flashDuration());
    emit changed();
}

void LessonEngine::displayTick()
{
    ++m_ticks;
    if (m_ticks < 2) {
        m_flashText = m_draw.flashed;
        m_phase = Phase::Flash;
        FrameTiming::itemShown(*m_displayTimer, flashDuration(), untimed(), m_framePaced);
        emit flashShown();
    } else {
        showCandidates();
    }
}

void LessonEngine::endFlash()
{
    if (m_phase != Phase::Flash)
        return;
    showCandidates();
}

void LessonEngine::showCandidates()
{
    // Stopped first, so no later tick reaches displayTick once the candidates are up.
    m_displayTimer->stop();
    m_flashText.clear();
    m_boxTexts = m_draw.candidates;
    m_phase = Phase::Candidates;
    emit candidatesShown();
    emit changed();
}

void LessonEngine::click(int box)
{
    if (m_phase != Phase::Candidates || box < 0 || box >= m_boxTexts.size())
        return;
    // A touch only overwrites its own box's frame. Touches are not counted, so a box can be
    // touched again.
    m_frames[box] = m_boxTexts.at(box) == m_draw.answer ? Frame::Green : Frame::Red;
    emit changed();
}

void LessonEngine::showAnswer()
{
    if (m_phase != Phase::Candidates)
        return;
    const qsizetype right = m_boxTexts.indexOf(m_draw.answer);
    // A candidate already framed green keeps its frame.
    if (right >= 0 && m_frames[right] != Frame::Green)
        m_frames[right] = Frame::Blue;
    emit changed();
}

void LessonEngine::stop()
{
    m_displayTimer->stop();
}
