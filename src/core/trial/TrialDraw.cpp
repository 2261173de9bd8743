// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/TrialDraw.h"
#include "core/levels/WordTable.h"
#include "core/platform/Random.h"

namespace TrialDraw {

void shuffle(QStringList &items, Random &random)
{
    // q is drawn among 1..i, never i + 1, so no item keeps its place.
    for (qsizetype i = items.size() - 1; i >= 1; --i) {
        const qsizetype q = static_cast<qsizetype>(i * random.rnd()) + 1;
        items.swapItemsAt(i, q - 1);
    }
}

Draw draw(const Level &level, const WordTable &table, Random &random)
{
    Draw d;
    switch (level.drawing) {
    case Level::Drawing::OneOfEachGroup: {
        for (int g = 1; g <= level.groups; ++g)
            d.candidates.append(table.cell(g, random.draw(level.positions)));
        d.answer = d.candidates.at(random.draw(level.groups) - 1);
        d.flashed = d.answer;
        break;
    }
    case Level::Drawing::WholeGroup: {
        const int b = random.draw(level.groups);
        for (int k = 1; k <= level.candidates; ++k)
            d.candidates.append(table.cell(b, k));
        d.answer = d.candidates.at(random.draw(level.candidates) - 1);
        d.flashed = d.answer;
        break;
    }
    case Level::Drawing::WholeGroupAnswerAt8: {
        const int b = random.draw(level.groups);
        for (int k = 1; k <= 8; ++k)
            d.candidates.append(table.cell(b, k));
        d.answer = d.candidates.at(7);
        d.flashed = level.positions >= 9 ? table.cell(b, 9) : level.fixedFlash();
        break;
    }
    }
    if (level.shuffle)
        shuffle(d.candidates, random);
    return d;
}

} // namespace TrialDraw
