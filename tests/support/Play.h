// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Doubles.h"
#include "exercises/TrialEngine.h"

// Plays trials of an exercise by firing its manual tickers.
namespace Play {

inline ManualTicker *manual(Ticker *ticker)
{
    return static_cast<ManualTicker *>(ticker);
}

// Fires the display timer until the candidates are shown.
inline void toCandidates(TrialEngine &engine)
{
    while (engine.phase() == TrialEngine::Phase::WaitingFlash
           || engine.phase() == TrialEngine::Phase::Flash)
        manual(engine.displayTimer())->fire();
}

inline int rightBox(const TrialEngine &engine)
{
    return static_cast<int>(engine.boxTexts().indexOf(engine.currentDraw().answer));
}

inline int wrongBox(const TrialEngine &engine)
{
    for (int i = 0; i < engine.boxTexts().size(); ++i)
        if (engine.boxTexts().at(i) != engine.currentDraw().answer)
            return i;
    return -1;
}

// Three feedback ticks: the next trial starts, or the exercise ends.
inline void endFeedback(TrialEngine &engine)
{
    for (int i = 0; i < 3; ++i)
        manual(engine.feedbackTimer())->fire();
}

// One trial answered right at display tick `tick` (2 or more).
inline void answerAt(TrialEngine &engine, int tick)
{
    toCandidates(engine);
    for (int t = 2; t < tick; ++t)
        manual(engine.displayTimer())->fire();
    engine.click(rightBox(engine));
    endFeedback(engine);
}

// Plays every remaining trial; `late` trials are answered at the tick that
// earns one point less than the rest (which are answered at once).
inline void playAll(TrialEngine &engine, int late = 0)
{
    int trial = 0;
    while (engine.phase() != TrialEngine::Phase::Finished) {
        answerAt(engine, trial < late ? engine.level().threshold : 2);
        ++trial;
    }
}

} // namespace Play
