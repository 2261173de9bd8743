// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Doubles.h"
#include "WorkDir.h"
#include "core/trial/TrialEngine.h"

// Plays trials of an exercise by firing its manual tickers.
namespace Play {

// A level-1 word list in the working folder: 8 groups of 5 words, of 2 to 9
// letters.
inline void writeLevel1()
{
    QStringList words;
    for (int g = 1; g <= 8; ++g)
        for (int k = 1; k <= 5; ++k)
            words << QString(g + 1, QChar(u'a' + k - 1)) + QString::number(g);
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), words);
}

inline ManualTicker *manual(Ticker *ticker)
{
    return static_cast<ManualTicker *>(ticker);
}

// Fires the display timer until the candidates are shown; an item shown
// without a time limit is read at once.
inline void toCandidates(TrialEngine &engine)
{
    while (engine.phase() == TrialEngine::Phase::WaitingFlash
           || engine.phase() == TrialEngine::Phase::Flash)
        if (!manual(engine.displayTimer())->fire())
            engine.reveal();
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
