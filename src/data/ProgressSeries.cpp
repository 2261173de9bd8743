// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ProgressSeries.h"
#include <QDateTime>
#include <algorithm>
#include <array>

namespace ProgressSeries {
namespace {

constexpr double kDayMs = 24.0 * 60 * 60 * 1000;

// Thins a series to about maxPoints points by cutting it into runs and keeping the lowest and
// highest point of each run, so peaks and dips survive.
QList<QPointF> outline(const QList<QPointF> &points, int maxPoints)
{
    // Each run keeps up to two points, so there are maxPoints / 2 runs, with at least one.
    const qsizetype runs = std::max(1, maxPoints / 2);
    if (maxPoints <= 0 || points.size() <= maxPoints)
        return points;
    QList<QPointF> kept;
    kept.reserve(runs * 2);
    for (qsizetype r = 0; r < runs; ++r) {
        // With 10 points and maxPoints 4 there are 2 runs, covering indexes [0,5) and [5,10).
        const qsizetype from = points.size() * r / runs;
        const qsizetype to = points.size() * (r + 1) / runs;
        qsizetype low = from, high = from;
        for (qsizetype i = from; i < to; ++i) {
            if (points[i].y() < points[low].y())
                low = i;
            if (points[i].y() > points[high].y())
                high = i;
        }
        // The point with the lower index goes first, so x keeps increasing. A run with only one
        // point, or whose first point is both its lowest and highest (a flat run), keeps just that
        // one; between equal values the strict comparisons keep the earliest.
        kept.append(points[std::min(low, high)]);
        if (low != high)
            kept.append(points[std::max(low, high)]);
    }
    return kept;
}

} // namespace

QList<ScoreRecord> byDate(const QList<ScoreRecord> &records)
{
    QList<ScoreRecord> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScoreRecord &a, const ScoreRecord &b) { return a.date < b.date; });
    return sorted;
}

QList<Line> build(const QList<ScoreRecord> &records, int level, int maxPoints)
{
    const QList<ScoreRecord> sorted = byDate(records);
    // [level - 1][criterion]
    std::array<std::array<QList<QPointF>, 2>, 10> points;
    qsizetype dayFirst = 0;
    // The records of one date are spread evenly across that day. With 4 records the step is 6
    // hours, so x falls at 3, 9, 15 and 21 hours after midnight.
    while (dayFirst < sorted.size()) {
        const QDate day = sorted[dayFirst].date;
        qsizetype dayEnd = dayFirst;
        while (dayEnd < sorted.size() && sorted[dayEnd].date == day)
            ++dayEnd;
        const double start = double(day.startOfDay().toMSecsSinceEpoch());
        const double step = kDayMs / double(dayEnd - dayFirst);
        for (qsizetype i = dayFirst; i < dayEnd; ++i) {
            const ScoreRecord &r = sorted[i];
            // Filtering comes after the day's count is taken, so a point's x depends on every
            // record of that day, whatever its level. A level of 0 keeps all levels.
            if (level != 0 && r.level != level)
                continue;
            const double x = start + (double(i - dayFirst) + 0.5) * step;
            // Records are grouped by level (1 to 10) and criterion (0 or 1).
            points[size_t(r.level - 1)][size_t(r.criterion)].append(QPointF(x, r.score));
        }
        dayFirst = dayEnd;
    }
    QList<Line> lines;
    // Lines come in order of level, then criterion, and series with no points are left out.
    for (int l = 1; l <= 10; ++l)
        for (int c = 0; c < 2; ++c) {
            const QList<QPointF> &p = points[size_t(l - 1)][size_t(c)];
            if (!p.isEmpty())
                lines.append({l, c, outline(p, maxPoints)});
        }
    return lines;
}

QList<LevelStats> stats(const QList<ScoreRecord> &records)
{
    std::array<LevelStats, 10> all{};
    for (const ScoreRecord &r : byDate(records)) {
        LevelStats &s = all[size_t(r.level - 1)];
        s.level = r.level;
        // The first record of a level sets best; after that it holds the highest score. byDate is
        // stable, so last is the score of the latest date, and on a tie, of the later record in
        // the input.
        s.best = s.count ? std::max(s.best, r.score) : r.score;
        s.last = r.score;
        ++s.count;
    }
    QList<LevelStats> played;
    for (const LevelStats &s : all)
        if (s.count)
            played.append(s);
    return played;
}

} // namespace ProgressSeries
