// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ResultsReader.h"
#include <QList>
#include <QString>
#include <array>

// What the class table shows: for each pupil of the class, in the list's
// order, the best score and the number of exercises at each level.
namespace ClassSummary {

constexpr int Levels = 10;

struct Cell
{
    int best = -1; // -1: never played
    int count = 0;
    // The best score was reached only "à ma vitesse" or without a time
    // limit, never at a speed the program times (the two standard speeds and
    // the durations the teacher set): it does not weigh as a timed one.
    bool bestUntimed = false;
    // Which of the two, for the teacher who asks: OwnPace or Untimed.
    int bestCriterion = ScoreRecord::Rapide;
    bool played() const { return count > 0; }
};

// What marks a best score reached only "à ma vitesse" or without a time
// limit, in the cell and in the legend.
inline constexpr char16_t UntimedMark = u'*';

struct Row
{
    QString pupil;
    std::array<Cell, Levels> levels; // levels[0] is level 1
    int skipped = 0;                 // lines of the file that could not be read
};

// Red below 50, orange from 50 to 89, green above 89: the colours of the
// cells, "Bravo !" starting at 90.
enum class Band { None, Red, Orange, Green };
Band band(const Cell &cell);

// "95 (4)": the best score and the number of exercises, "95* (4)" when
// that best is untimed; empty when never played.
QString cellText(const Cell &cell);

Row summarise(const QString &pupil, const PupilScores &scores);

// Every pupil of the class's list, each read once.
QList<Row> forClass(const QString &className);

} // namespace ClassSummary
