// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/ProgressSeries.h"
#include <QChart>
#include <QColor>

class QDateTimeAxis;
class QValueAxis;

// The chart of the progress window: a line per level and speed on a date
// axis and a 0-100 score axis, one colour per level, "rapide" in solid
// lines and "très rapide" dashed, and the 90 of "Bravo !" drawn across.
class ProgressChart : public QChart
{
    Q_OBJECT
public:
    ProgressChart();

    // Replaces the lines shown.
    void show(const QList<ProgressSeries::Line> &lines);

    static QColor levelColor(int level);
    // What the legend says of a level: its number and title.
    static QString levelLabel(int level);

    QDateTimeAxis *dateAxis() const { return m_dates; }
    QValueAxis *scoreAxis() const { return m_scores; }

private:
    QDateTimeAxis *m_dates = nullptr;
    QValueAxis *m_scores = nullptr;
};
