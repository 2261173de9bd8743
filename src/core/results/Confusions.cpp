// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/Confusions.h"
#include "core/levels/LevelTable.h"
#include <QHash>
#include <algorithm>

QString ConfusionRow::confusionText() const
{
    QStringList parts;
    for (const auto &c : confusions)
        parts.append(QStringLiteral("%1 (%2)").arg(c.first).arg(c.second));
    return parts.join(QStringLiteral(", "));
}

QString ConfusionRow::missedByText() const
{
    QStringList parts;
    for (const auto &who : missedBy) {
        QStringList levels;
        for (int level : who.second)
            levels.append(QString::number(level));
        // The levels are joined inside the parentheses, so one pupil missing on levels 4 and 9
        // reads "Tom (4, 9)".
        parts.append(QStringLiteral("%1 (%2)").arg(who.first, levels.join(QStringLiteral(", "))));
    }
    return parts.join(QStringLiteral(", "));
}

bool ConfusionRow::commonToClass() const
{
    return Confusions::common(int(missedBy.size()), met);
}

QString ConfusionRow::classShareText() const
{
    // For 2 of 5 pupils, 2 × 5 = 10 ≥ 5 makes it common, giving "2/5 à reprendre". For 1 of 6, 5 <
    // 6 leaves just "1/6".
    const QString share = QStringLiteral("%1/%2").arg(missedBy.size()).arg(met);
    return commonToClass() ? share + QStringLiteral(" à reprendre") : share;
}

namespace Confusions {
namespace {

// Everything gathered for one item, keyed by its right answer. clicked counts each wrong answer
// clicked, and lastMet holds the last pupil counted in met.
struct Tally
{
    int shown = 0;
    int missed = 0;
    int answered = 0;
    double seconds = 0;
    QHash<QString, int> clicked;
    QVector<QPair<QString, QVector<int>>> missedBy;
    int met = 0;
    QString lastMet;
};

bool kept(const LoggedExercise &e, const ConfusionFilter &filter)
{
    // Level 0 and a null date each let everything through. The date comparison ignores the time,
    // so the day since is itself included.
    return (filter.level == 0 || e.level == filter.level)
           && (filter.since.isNull() || e.when.date() >= filter.since);
}

void noteMissedBy(Tally &tally, const QString &pupil, int level)
{
    // The pupils come one after the other: only the last can be this one.
    if (tally.missedBy.isEmpty() || tally.missedBy.last().first != pupil)
        tally.missedBy.append({pupil, {}});
    // Each pupil's levels stay sorted and without duplicates: misses on level 9, then 4, then 9
    // again give {4, 9}.
    QVector<int> &levels = tally.missedBy.last().second;
    if (!levels.contains(level)) {
        levels.append(level);
        std::sort(levels.begin(), levels.end());
    }
}

} // namespace

QDate lastThirtyDays(const QDate &today)
{
    // Today and the 29 days before it make thirty days.
    return today.addDays(-29);
}

int answerTickMs(int level, const QString &speed)
{
    // The range check comes before Levels::level is called with the level. Any other speed or
    // level gets NormalIntervalMs.
    if (speed == QStringLiteral("très rapide") && level >= 1 && level <= Levels::Count)
        return Levels::level(level).fastIntervalMs;
    return Levels::NormalIntervalMs;
}

QVector<ConfusionRow> table(const QVector<LoggedExercise> &exercises,
                            const ConfusionFilter &filter)
{
    // One pupil with an empty name: the class-only fields met and missedBy are left at zero and
    // empty.
    return table(QVector<PupilLog>{{QString(), exercises}}, filter);
}

QVector<ConfusionRow> table(const QVector<PupilLog> &pupils, const ConfusionFilter &filter)
{
    QHash<QString, Tally> tallies;
    for (const PupilLog &pupil : pupils) {
        for (const LoggedExercise &e : pupil.exercises) {
            if (!kept(e, filter))
                continue;
            // One tick length per exercise, since the level and speed are the same for all its
            // trials.
            const double tickSeconds = answerTickMs(e.level, e.speed) / 1000.0;
            for (const TrialOutcome &t : e.trials) {
                // operator[] creates the item's tally the first time the item appears.
                Tally &tally = tallies[t.answer];
                ++tally.shown;
                // The pupils come one after the other.
                if (!pupil.pupil.isEmpty() && tally.lastMet != pupil.pupil) {
                    tally.lastMet = pupil.pupil;
                    ++tally.met;
                }
                if (t.missed()) {
                    ++tally.missed;
                    if (!pupil.pupil.isEmpty())
                        noteMissedBy(tally, pupil.pupil, e.level);
                }
                for (const QString &w : t.wrong)
                    ++tally.clicked[w];
                if (t.answered()) {
                    // The candidates come with the second tick: a click at
                    // tick c came within c - 1 ticks of them.
                    ++tally.answered;
                    // With 500 ms ticks, a click at tick 3 adds (3 − 1) × 0.5 = 1.0 s.
                    tally.seconds += (t.ticks - 1) * tickSeconds;
                }
            }
        }
    }

    QVector<ConfusionRow> rows;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        const Tally &tally = it.value();
        // Items that were shown but never missed get no row, even though they were counted.
        if (tally.missed == 0)
            continue;
        ConfusionRow row;
        row.item = it.key();
        row.shown = tally.shown;
        row.missed = tally.missed;
        row.missedBy = tally.missedBy;
        row.met = tally.met;
        if (tally.answered > 0)
            row.meanSeconds = tally.seconds / tally.answered;
        // The hash gives no order, so the wrong clicks are sorted by count, highest first, with
        // ties in text order.
        for (auto c = tally.clicked.cbegin(); c != tally.clicked.cend(); ++c)
            row.confusions.append({c.key(), c.value()});
        std::sort(row.confusions.begin(), row.confusions.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        rows.append(row);
    }
    // Cross-multiplying in 64 bits avoids the division and keeps the int product from overflowing.
    // For 3/4 against 6/8, both give 24, so the 6 misses come first.
    std::sort(rows.begin(), rows.end(), [](const ConfusionRow &a, const ConfusionRow &b) {
        // missed / shown compared without division, so equal shares tie
        const qint64 l = qint64(a.missed) * b.shown;
        const qint64 r = qint64(b.missed) * a.shown;
        if (l != r)
            return l > r;
        if (a.missed != b.missed)
            return a.missed > b.missed;
        return a.item < b.item;
    });
    return rows;
}

} // namespace Confusions
