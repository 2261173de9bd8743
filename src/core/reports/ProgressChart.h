// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ProgressSeries.h"
#include "core/platform/Charts.h"
#include <QColor>
#include <QList>

// What the progress window's chart shows: a line per level and speed on a
// date axis and a 0-100 score axis, one colour per level, "rapide" in solid
// lines and "très rapide" dashed (the other speeds in other dashes, see
// speedStyle), and the 90 of "Bravo !" drawn across. The thresholds found
// "à ma vitesse" are drawn in thick dots of the level's colour on an axis
// in milliseconds at the right, there only when there is one.
namespace ProgressChart {

ChartPicture picture(const QString &title, const QList<ProgressSeries::Line> &lines,
                     const QList<ProgressSeries::Line> &thresholds = {});

// The entries of the legend the window shows beside the chart: a line of
// each level's colour, then a grey line in the style of each speed played,
// the thresholds' dots when there are some, and the 90 line. Only names,
// pens and dots are meant; the entries hold no points.
QList<ChartLine> legend(const QList<ProgressSeries::Line> &lines,
                        const QList<ProgressSeries::Line> &thresholds = {});

// The days that hold scores, as labels at their middle: at most maxLabels,
// spread over the range, the first and the last always among them.
QList<DateLabel> dateLabels(const QList<ProgressSeries::Line> &lines, int maxLabels = 8);

Qt::PenStyle speedStyle(int criterion);
QColor levelColor(int level);
// What the legend says of a level: its number and title.
QString levelLabel(int level);

} // namespace ProgressChart
