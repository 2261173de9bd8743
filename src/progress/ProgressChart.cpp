// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressChart.h"
#include "exercises/LevelTable.h"
#include <array>

namespace {

constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
constexpr int kBravo = 90;
// Points are marked while a line is short enough for them to be told apart.
constexpr int kMarkedPoints = 60;

} // namespace

Qt::PenStyle ProgressChart::speedStyle(int criterion)
{
    switch (criterion) {
    case ScoreRecord::TresRapide:
        return Qt::DashLine;
    case ScoreRecord::OwnPace:
        return Qt::DashDotLine;
    case ScoreRecord::SetDuration:
        return Qt::DashDotDotLine;
    case ScoreRecord::Untimed:
        return Qt::CustomDashLine; // long dashes

    default:
        return Qt::SolidLine;
    }
}

QColor ProgressChart::levelColor(int level)
{
    // Ten colours told apart on screen and on a grey print.
    static const std::array<QColor, 10> colors = {
        QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44), QColor(214, 39, 40),
        QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(90, 90, 90),
        QColor(188, 189, 34), QColor(23, 190, 207)};
    return colors[size_t((level - 1) % 10)];
}

QString ProgressChart::levelLabel(int level)
{
    return QStringLiteral("%1. %2").arg(level).arg(Levels::level(level).title);
}

ChartPicture ProgressChart::picture(const QString &title, const QList<ProgressSeries::Line> &lines,
                                    const QList<ProgressSeries::Line> &thresholds)
{
    ChartPicture p;
    p.title = title;
    p.dateTitle = QStringLiteral("Date");
    p.left.title = QStringLiteral("Score sur 100");

    double first = 0, last = 0;
    bool any = false;
    for (const auto &line : lines + thresholds) {
        if (line.points.isEmpty())
            continue;
        first = any ? std::min(first, line.points.first().x()) : line.points.first().x();
        last = any ? std::max(last, line.points.last().x()) : line.points.last().x();
        any = true;
    }
    // Whole days, and at least a week, so that a single record stands inside
    // the chart with dates around it.
    QDateTime from = any ? QDateTime::fromMSecsSinceEpoch(qint64(first)).date().startOfDay()
                         : QDate::currentDate().startOfDay();
    QDateTime to = any ? QDateTime::fromMSecsSinceEpoch(qint64(last)).date().addDays(1).startOfDay()
                       : from.addDays(7);
    if (from.msecsTo(to) < 7 * kDayMs) {
        from = from.addDays(-3);
        to = from.addDays(7);
    }
    p.from = from;
    p.to = to;

    std::array<bool, 10> inLegend{};
    for (const auto &line : lines) {
        ChartLine out;
        out.points = line.points;
        out.pen = QPen(levelColor(line.level));
        // A thin line is drawn by the painter's fast path; a thick one with
        // hundreds of turns is stroked as a polygon and takes seconds.
        out.marked = line.points.size() <= kMarkedPoints;
        out.pen.setWidthF(out.marked ? 2 : 1);
        out.pen.setStyle(speedStyle(line.criterion));
        if (out.pen.style() == Qt::CustomDashLine)
            out.pen.setDashPattern({9, 3});
        out.name = levelLabel(line.level);
        // One entry per level: the speed is told by the line's style.
        bool &shown = inLegend[size_t(line.level - 1)];
        out.inLegend = !shown;
        shown = true;
        p.lines.append(out);
    }

    ChartLine bravo;
    bravo.name = QStringLiteral("« Bravo ! » (90)");
    bravo.points = {QPointF(double(from.toMSecsSinceEpoch()), kBravo),
                    QPointF(double(to.toMSecsSinceEpoch()), kBravo)};
    bravo.pen = QPen(QColor(0, 150, 0));
    bravo.pen.setWidthF(1.5);
    bravo.pen.setStyle(Qt::DotLine);
    p.lines.append(bravo);

    // Thresholds from 0 up to a round figure above the longest: a shorter
    // flash is lower on the chart, whatever the level.
    int longest = 0;
    for (const auto &line : thresholds)
        for (const QPointF &pt : line.points)
            longest = std::max(longest, int(pt.y()));
    p.right.title = QStringLiteral("Seuil « à ma vitesse » (ms)");
    p.right.grid = false;
    p.right.visible = longest > 0;
    p.right.max = std::max(500, (longest + 499) / 500 * 500);
    // On the score axis's grid lines.
    p.right.ticks = p.left.ticks;
    for (const auto &line : thresholds) {
        ChartLine out;
        out.points = line.points;
        out.marked = line.points.size() <= kMarkedPoints;
        out.pen = QPen(levelColor(line.level));
        out.pen.setWidthF(out.marked ? 3.5 : 2);
        out.pen.setStyle(Qt::DotLine);
        out.pen.setCapStyle(Qt::RoundCap);
        out.name = QStringLiteral("Seuil : ") + levelLabel(line.level);
        // The legend names each level once; the line's look tells a threshold.
        out.inLegend = false;
        out.onRight = true;
        p.lines.append(out);
    }
    return p;
}
