// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/ProgressSeries.h"
#include <QChart>
#include <QColor>

class QDateTimeAxis;
class QValueAxis;

// The chart of the progress window: a line per level and speed on a date
// axis and a 0-100 score axis, one colour per level, "rapide" in solid
// lines and "très rapide" dashed (the other speeds in other dashes, see
// speedStyle), and the 90 of "Bravo !" drawn across. The thresholds found
// "à ma vitesse" are drawn in thick dots of the level's colour on an axis
// in milliseconds at the right, there only when there is one.
class ProgressChart : public QChart
{
    Q_OBJECT
public:
    ProgressChart();

    // Replaces the lines shown.
    void show(const QList<ProgressSeries::Line> &lines,
              const QList<ProgressSeries::Line> &thresholds = {});

    static Qt::PenStyle speedStyle(int criterion);

    static QColor levelColor(int level);
    // What the legend says of a level: its number and title.
    static QString levelLabel(int level);

    QDateTimeAxis *dateAxis() const { return m_dates; }
    QValueAxis *scoreAxis() const { return m_scores; }
    // Shown only while thresholds are.
    QValueAxis *thresholdAxis() const { return m_thresholds; }

private:
    QDateTimeAxis *m_dates = nullptr;
    QValueAxis *m_scores = nullptr;
    QValueAxis *m_thresholds = nullptr;
};
