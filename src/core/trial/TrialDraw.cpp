// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/TrialDraw.h"
#include "core/levels/WordTable.h"
#include "core/platform/Random.h"
#include <optional>

namespace TrialDraw {

void shuffle(QStringList &items, Random &random)
{
    // q is drawn among 1..i, never i + 1, so no item keeps its place.
    for (qsizetype i = items.size() - 1; i >= 1; --i) {
        // The loop does not run for fewer than two items. q - 1 turns the 1-based draw back into
        // an index below i.
        const qsizetype q = static_cast<qsizetype>(i * random.rnd()) + 1;
        items.swapItemsAt(i, q - 1);
    }
}

namespace {
struct Place
{
    int group;
    int position;
};

// Where an item stands among the entries the level asks for.
std::optional<Place> placeOf(const Level &level, const WordTable &table, const QString &item)
{
    // WholeGroupAnswerAt8 only ever answers with position 8, so only that column is searched.
    // WholeGroup searches the positions shown as candidates, and the other drawings search every
    // position.
    const bool at8 = level.drawing == Level::Drawing::WholeGroupAnswerAt8;
    const int last = level.drawing == Level::Drawing::WholeGroup ? level.candidates
                                                                 : level.positions;
    // Groups, then positions, are scanned in order, so an item present twice gives its first
    // place.
    for (int g = 1; g <= level.groups; ++g)
        for (int k = at8 ? 8 : 1; k <= (at8 ? 8 : last); ++k)
            if (table.cell(g, k) == item)
                return Place{g, k};
    return std::nullopt;
}

Draw drawAround(const Level &level, const WordTable &table, Random &random,
                const std::optional<Place> &answer)
{
    Draw d;
    switch (level.drawing) {
    case Level::Drawing::OneOfEachGroup: {
        // One candidate per group at a random position, except the answer's group, which keeps the
        // answer's position.
        for (int g = 1; g <= level.groups; ++g)
            d.candidates.append(table.cell(g, answer && answer->group == g
                                                  ? answer->position
                                                  : random.draw(level.positions)));
        // Taken by group number before any shuffle, while candidate g - 1 still belongs to group
        // g. The value of draw is used as a 1-based number.
        d.answer = d.candidates.at((answer ? answer->group : random.draw(level.groups)) - 1);
        d.flashed = d.answer;
        break;
    }
    case Level::Drawing::WholeGroup: {
        const int b = answer ? answer->group : random.draw(level.groups);
        for (int k = 1; k <= level.candidates; ++k)
            d.candidates.append(table.cell(b, k));
        d.answer = d.candidates.at((answer ? answer->position : random.draw(level.candidates)) - 1);
        d.flashed = d.answer;
        break;
    }
    case Level::Drawing::WholeGroupAnswerAt8: {
        const int b = answer ? answer->group : random.draw(level.groups);
        for (int k = 1; k <= 8; ++k)
            d.candidates.append(table.cell(b, k));
        // Index 7 is position 8. The item flashed is position 9 of the same group when the table
        // has it, otherwise the level's fixed flash.
        d.answer = d.candidates.at(7);
        d.flashed = level.positions >= 9 ? table.cell(b, 9) : level.fixedFlash();
        break;
    }
    }
    // Shuffled after the answer is set as text, so a click is matched by text and not by box.
    if (level.shuffle)
        shuffle(d.candidates, random);
    return d;
}
} // namespace

Draw draw(const Level &level, const WordTable &table, Random &random)
{
    return drawAround(level, table, random, std::nullopt);
}

Draw drawFor(const Level &level, const WordTable &table, const QString &answer, Random &random)
{
    return drawAround(level, table, random, placeOf(level, table, answer));
}

} // namespace TrialDraw
