// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ResultsReader.h"
#include <QList>
#include <QPointF>

// The lines of a pupil's progress chart: one per level and speed played,
// each point a score (y, 0 to 100) at the moment it was made (x, milliseconds
// since the epoch in local time). A record carries only its day, so the
// records of one day are spread across it in the order they were finished.
namespace ProgressSeries {

struct Line
{
    int level = 0;
    int criterion = 0; // ScoreRecord::Criterion
    int ms = 0;        // the duration of a line of ScoreRecord::SetDuration
    QList<QPointF> points; // in date order
};

struct LevelStats
{
    int level = 0;
    int best = 0;
    int last = 0; // the most recent record
    int count = 0;
    // The threshold of the most recent exercise "à ma vitesse", and the
    // shortest found; 0 when the level was never played at that speed.
    int lastThresholdMs = 0;
    int bestThresholdMs = 0;
};

// The lines of one level (1 to 10) or of all (0), by level then speed: the
// two standard speeds, "à ma vitesse", each duration the teacher set in
// increasing order, then "sans limite".
// Past maxPoints (0: no limit) a line keeps, for each of maxPoints / 2 runs
// of consecutive points, its lowest and its highest: the same outline on a
// screen a few hundred pixels wide, at a fraction of the drawing.
QList<Line> build(const QList<ScoreRecord> &records, int level = 0, int maxPoints = 0);

// The thresholds found "à ma vitesse", one line per level (criterion
// OwnPace), each point a threshold in ms (y) at the moment of its record
// (x, placed as in build()).
QList<Line> thresholds(const QList<ScoreRecord> &records, int level = 0, int maxPoints = 0);

// The levels played, in level order.
QList<LevelStats> stats(const QList<ScoreRecord> &records);

// The records in date order, those of one day in file order.
QList<ScoreRecord> byDate(const QList<ScoreRecord> &records);

} // namespace ProgressSeries
