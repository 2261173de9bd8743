// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/Staircase.h"
#include <algorithm>
#include <utility>
#include <cmath>
#include <numeric>

namespace {
constexpr double kFirstStep = 1.2; // about 20 %
constexpr double kLaterStep = 1.1; // about 10 %
constexpr int kReversalsKept = 6;
} // namespace

// A period of zero or less means no known refresh rate, and durations then stay whole
// milliseconds.
Staircase::Staircase(double startMs, double framePeriodMs)
    : m_period(framePeriodMs > 0 ? framePeriodMs : 0)
{
    m_duration = snap(startMs);
    m_lastPlayed = m_duration;
}

// The nearest shown duration within the bounds: whole frames that stay
// inside 100..3000 ms, or whole milliseconds.
double Staircase::snap(double ms) const
{
    if (m_period <= 0)
        return std::clamp(std::round(ms), double(MinMs), double(MaxMs));
    // The fewest and the most whole frames that stay inside 100..3000 ms. The small epsilon keeps
    // a quotient that should be whole, but lands a hair off, from moving the bound by one frame.
    const int lowest = int(std::ceil(MinMs / m_period - 1e-9));
    const int highest = int(std::floor(MaxMs / m_period + 1e-9));
    const int frames = std::clamp(int(std::lround(ms / m_period)), lowest, highest);
    return frames * m_period;
}

void Staircase::step(int direction)
{
    // A reversal records the duration reached before the first step in the new direction.
    if (m_direction != 0 && direction != m_direction)
        m_reversals.append(m_duration);
    m_direction = direction;
    const double factor = m_wrongSeen ? kLaterStep : kFirstStep;
    // With a 40 ms period, 160 ms × 1.1 = 176 ms snaps back to 160 ms (4 frames), so the step
    // falls back to one frame, 200 ms. At a bound, snap keeps the duration where it is.
    double next = snap(direction < 0 ? m_duration / factor : m_duration * factor);
    // A step smaller than a frame still moves by one frame.
    if (m_period > 0 && next == m_duration)
        next = snap(m_duration + direction * m_period);
    m_duration = next;
}

void Staircase::answer(bool right)
{
    // The duration this answer was given at, kept for threshold() and atFloor() before a step
    // moves m_duration.
    m_lastPlayed = m_duration;
    if (!right) {
        m_wrongSeen = true;
        m_rightInRow = 0;
        step(+1);
        return;
    }
    // The counter restarts after each shorter step, so every further step down takes two more
    // right trials in a row.
    if (++m_rightInRow == 2) {
        m_rightInRow = 0;
        step(-1);
    }
}

int Staircase::threshold() const
{
    if (m_reversals.isEmpty())
        return int(std::lround(m_lastPlayed));
    // The mean of at most the last six reversals: reversals at 500, 400 and 450 ms give 450.
    const qsizetype n = std::min<qsizetype>(kReversalsKept, m_reversals.size());
    const double sum = std::accumulate(m_reversals.cend() - n, m_reversals.cend(), 0.0);
    return int(std::lround(sum / double(n)));
}

bool Staircase::atFloor() const
{
    return m_reversals.isEmpty() && m_lastPlayed <= snap(MinMs);
}

QString Staircase::inWords(int ms)
{
    // Always true, never finer than half a second: what the pupil can picture.
    const std::pair<int, const char *> below[] = {
        {500, "en moins d'une demi-seconde"},
        {1000, "en moins d'une seconde"},
        {1500, "en moins d'une seconde et demie"},
        {2000, "en moins de deux secondes"},
        {MaxMs, "en moins de trois secondes"},
    };
    // The first limit above ms gives the words: 700 ms falls under 1000. A value of 3000 ms or
    // more falls through to the last line.
    for (const auto &[limit, words] : below)
        if (ms < limit)
            return QString::fromUtf8(words);
    return QStringLiteral("en trois secondes");
}
