// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/LevelTable.h"
#include <QStringList>

class Random;
class WordTable;

// The items of one trial: the candidates (item i in box i - 1), the text a
// click must match, and the text flashed before the candidates.
struct Draw
{
    QStringList candidates;
    QString answer;  // MotJuste
    QString flashed; // MotAffiché
};

namespace TrialDraw {
// Draws one trial of the level from its word table.
Draw draw(const Level &level, const WordTable &table, Random &random);
// The same trial drawn around a given answer: the other candidates come as
// they would around it (its group, or one of each other group). An item the
// level never asks for gives an ordinary draw.
Draw drawFor(const Level &level, const WordTable &table, const QString &answer, Random &random);
// Moves every item to another place: a random cycle through all positions.
void shuffle(QStringList &items, Random &random);
} // namespace TrialDraw
