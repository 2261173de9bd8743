// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ProgressSeries.h"
#include <QDateTime>
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <tuple>

namespace ProgressSeries {
namespace {

// One day in milliseconds, as a double, to match the x values, which are milliseconds since the
// epoch.
constexpr double kDayMs = 24.0 * 60 * 60 * 1000;

QList<QPointF> outline(const QList<QPointF> &points, int maxPoints)
{
    // The points are split into maxPoints / 2 runs (at least one), and each run keeps at most its
    // lowest and highest points. With 10 points and maxPoints 4, the runs are [0,5) and [5,10),
    // which keeps up to 4 points.
    const qsizetype runs = std::max(1, maxPoints / 2);
    if (maxPoints <= 0 || points.size() <= maxPoints)
        return points;
    QList<QPointF> kept;
    kept.reserve(runs * 2);
    for (qsizetype r = 0; r < runs; ++r) {
        const qsizetype from = points.size() * r / runs;
        const qsizetype to = points.size() * (r + 1) / runs;
        qsizetype low = from, high = from;
        for (qsizetype i = from; i < to; ++i) {
            if (points[i].y() < points[low].y())
                low = i;
            if (points[i].y() > points[high].y())
                high = i;
        }
        // Taking the lower index first keeps the two kept points in time order.
        kept.append(points[std::min(low, high)]);
        if (low != high)
            kept.append(points[std::max(low, high)]);
    }
    return kept;
}

} // namespace

QList<ScoreRecord> byDate(const QList<ScoreRecord> &records)
{
    // The curves follow the level's own exercises; a review, made of the
    // pupil's missed items, is kept apart from them.
    QList<ScoreRecord> sorted;
    // stable_sort keeps the records of one day in their given order, which placed takes as the
    // order they were finished in.
    std::copy_if(records.begin(), records.end(), std::back_inserter(sorted),
                 [](const ScoreRecord &r) { return !r.review; });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScoreRecord &a, const ScoreRecord &b) { return a.date < b.date; });
    return sorted;
}

namespace {

// Each record of one level or of all, in date order, at its moment: the
// records of one day spread across it in the order they were finished.
template<typename Visit>
void placed(const QList<ScoreRecord> &records, int level, Visit visit)
{
    const QList<ScoreRecord> sorted = byDate(records);
    qsizetype dayFirst = 0;
    while (dayFirst < sorted.size()) {
        const QDate day = sorted[dayFirst].date;
        qsizetype dayEnd = dayFirst;
        while (dayEnd < sorted.size() && sorted[dayEnd].date == day)
            ++dayEnd;
        const double start = double(day.startOfDay().toMSecsSinceEpoch());
        // The step counts every record of the day, at every level, so a level's points sit where
        // they would in the all-levels view. With 4 records, they land at 3 h, 9 h, 15 h and 21 h
        // after the day's start.
        const double step = kDayMs / double(dayEnd - dayFirst);
        for (qsizetype i = dayFirst; i < dayEnd; ++i) {
            const ScoreRecord &r = sorted[i];
            if (level == 0 || r.level == level)
                visit(r, start + (double(i - dayFirst) + 0.5) * step);
        }
        dayFirst = dayEnd;
    }
}

QList<Line> lines(const std::map<std::tuple<int, int, int>, QList<QPointF>> &points, int maxPoints)
{
    QList<Line> out;
    for (const auto &[key, p] : points)
        out.append({std::get<0>(key), std::get<1>(key), std::get<2>(key), outline(p, maxPoints)});
    return out;
}

} // namespace

QList<Line> build(const QList<ScoreRecord> &records, int level, int maxPoints)
{
    // By level, speed, then duration for the durations the teacher set.
    std::map<std::tuple<int, int, int>, QList<QPointF>> points;
    placed(records, level, [&](const ScoreRecord &r, double x) {
        // Only set durations are split by their length; every other criterion puts 0 here, so it
        // forms one line per level and criterion.
        const int ms = r.criterion == ScoreRecord::SetDuration ? r.ms : 0;
        // std::map orders the lines by level, then criterion, then duration.
        points[{r.level, r.criterion, ms}].append(QPointF(x, r.score));
    });
    return lines(points, maxPoints);
}

QList<Line> thresholds(const QList<ScoreRecord> &records, int level, int maxPoints)
{
    std::map<std::tuple<int, int, int>, QList<QPointF>> points;
    placed(records, level, [&](const ScoreRecord &r, double x) {
        // Only records made "à ma vitesse" give threshold points, with r.ms as the y value.
        if (r.criterion == ScoreRecord::OwnPace)
            points[{r.level, r.criterion, 0}].append(QPointF(x, r.ms));
    });
    return lines(points, maxPoints);
}

QList<LevelStats> stats(const QList<ScoreRecord> &records)
{
    std::array<LevelStats, 10> all{};
    for (const ScoreRecord &r : byDate(records)) {
        // Level 1 goes in all[0], level 10 in all[9].
        LevelStats &s = all[size_t(r.level - 1)];
        s.level = r.level;
        // The first record of a level sets best directly; count serves as the "seen" flag. Since
        // records come in date order, last is the latest score.
        s.best = s.count ? std::max(s.best, r.score) : r.score;
        s.last = r.score;
        ++s.count;
        if (r.criterion == ScoreRecord::OwnPace) {
            // A lastThresholdMs of zero stands for "no record at my own pace yet", so the first
            // one sets the best threshold directly.
            s.bestThresholdMs = s.lastThresholdMs ? std::min(s.bestThresholdMs, r.ms) : r.ms;
            s.lastThresholdMs = r.ms;
        }
    }
    QList<LevelStats> played;
    // Only levels with records are returned, in level order.
    for (const LevelStats &s : all)
        if (s.count)
            played.append(s);
    return played;
}

} // namespace ProgressSeries
