// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/TrialLog.h"
#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

// One item that a pupil or a class missed at least once: the right answer of
// its trials (never the "?????" flashed on level 6), how often it was shown
// and missed, how long the right answer took, and what was clicked instead.
struct ConfusionRow
{
    QString item;
    int shown = 0;
    int missed = 0; // trials with at least one wrong click
    // Mean time, in seconds, by which the right click had come after the
    // candidates were shown; none when no trial of the item was answered.
    std::optional<double> meanSeconds;
    // What was clicked instead, most frequent first.
    QVector<QPair<QString, int>> confusions;
    // Who missed it, in the class list's order, each with the levels on
    // which they did (a whole class's table only).
    QVector<QPair<QString, QVector<int>>> missedBy;
    // How many pupils met it at least once (a whole class's table only).
    int met = 0;
    // Where it stands in the pupil's review: "boîte 2", "appris", one level
    // after another when several have it (a pupil's own table only).
    QString box;
    int boxOrder = 0; // its lowest box, learned last, for sorting

    double share() const { return shown > 0 ? double(missed) / shown : 0.0; }
    // "dain (3), pain (1)"
    QString confusionText() const;
    // "Léa (4), Tom (4, 9)"
    QString missedByText() const;
    // Missed by at least a fifth of the pupils who met it: to be taught
    // again to the whole class.
    bool commonToClass() const;
    // "1/6": missed by 1 of the 6 pupils who met it; "2/5 à reprendre" for a
    // common difficulty.
    QString classShareText() const;
};

// The logs of one pupil of a class.
struct PupilLog
{
    QString pupil;
    QVector<LoggedExercise> exercises;
};

// Which exercises count.
struct ConfusionFilter
{
    int level = 0;     // 0: every level
    QDate since;       // null: the whole period
};

namespace Confusions {

// Whether an item missed by some of the pupils who met it is a difficulty of
// the whole class: a fifth of them or more.
inline bool common(int missedBy, int met)
{
    return met > 0 && missedBy * 5 >= met;
}

// The first day of the last thirty days, today included.
QDate lastThirtyDays(const QDate &today);

// The length of a display tick while the pupil answers: the flash interval
// at the two standard speeds, one second at every other.
int answerTickMs(int level, const QString &speed);

// The items missed at least once in the exercises the filter keeps, the most
// often missed share first.
QVector<ConfusionRow> table(const QVector<LoggedExercise> &exercises,
                            const ConfusionFilter &filter);
// The same for several pupils, each row saying who missed it and where.
QVector<ConfusionRow> table(const QVector<PupilLog> &pupils, const ConfusionFilter &filter);

} // namespace Confusions
