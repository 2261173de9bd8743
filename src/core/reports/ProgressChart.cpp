// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reports/ProgressChart.h"
#include "core/levels/LevelTable.h"
#include <algorithm>
#include <array>

namespace {

constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
constexpr int kBravo = 90;
// Points are marked while a line is short enough for them to be told apart.
constexpr int kMarkedPoints = 60;
// Room above 100 and below 0, as a share of the axis: a dot's radius.
constexpr double kRoom = 0.04;
const QColor kKeyGrey(90, 90, 90);

// The pen of a score line of that level and speed.
QPen scorePen(const QColor &color, int criterion, bool marked)
{
    QPen pen(color);
    pen.setWidthF(marked ? 2 : 1);
    pen.setStyle(ProgressChart::speedStyle(criterion));
    if (pen.style() == Qt::CustomDashLine)
        pen.setDashPattern({9, 3});
    return pen;
}

QPen thresholdPen(const QColor &color, bool marked)
{
    QPen pen(color);
    pen.setWidthF(marked ? 3.5 : 2);
    pen.setStyle(Qt::DotLine);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPen bravoPen()
{
    QPen pen(QColor(0, 150, 0));
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DotLine);
    return pen;
}

ChartLine key(const QString &name, const QPen &pen, bool marked = false)
{
    ChartLine line;
    line.name = name;
    line.pen = pen;
    line.marked = marked;
    return line;
}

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
    p.dateLabels = dateLabels(lines + thresholds);
    p.dateTitle = QStringLiteral("Date");
    // One year: said once under the axis, the labels only day and month.
    if (!p.dateLabels.isEmpty()) {
        const QString first = p.dateLabels.first().text.section(u'/', 2);
        if (first == p.dateLabels.last().text.section(u'/', 2)) {
            p.dateTitle += QStringLiteral(" (%1)").arg(first);
            for (DateLabel &label : p.dateLabels)
                label.text = label.text.section(u'/', 0, 1);
        }
    }
    p.left.title = QStringLiteral("Score sur 100");
    // The dots of a 0 or a 100 whole inside the chart.
    p.left.room = kRoom;
    // The window says what the lines are, beside the chart.
    p.legend = false;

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
        // A thin line is drawn by the painter's fast path; a thick one with
        // hundreds of turns is stroked as a polygon and takes seconds.
        out.marked = line.points.size() <= kMarkedPoints;
        out.pen = scorePen(levelColor(line.level), line.criterion, out.marked);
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
    bravo.pen = bravoPen();
    p.lines.append(bravo);

    // Thresholds from 0 up to a round figure above the longest: a shorter
    // flash is lower on the chart, whatever the level.
    int longest = 0;
    for (const auto &line : thresholds)
        for (const QPointF &pt : line.points)
            longest = std::max(longest, int(pt.y()));
    p.right.title = QStringLiteral("Seuil (ms)");
    p.right.grid = false;
    p.right.visible = longest > 0;
    p.right.max = std::max(500, (longest + 499) / 500 * 500);
    // On the score axis's grid lines.
    p.right.ticks = p.left.ticks;
    p.right.room = kRoom;
    for (const auto &line : thresholds) {
        ChartLine out;
        out.points = line.points;
        out.marked = line.points.size() <= kMarkedPoints;
        out.pen = thresholdPen(levelColor(line.level), out.marked);
        out.name = QStringLiteral("Seuil : ") + levelLabel(line.level);
        // The legend names each level once; the line's look tells a threshold.
        out.inLegend = false;
        out.onRight = true;
        p.lines.append(out);
    }
    return p;
}

QList<ChartLine> ProgressChart::legend(const QList<ProgressSeries::Line> &lines,
                                       const QList<ProgressSeries::Line> &thresholds)
{
    QList<ChartLine> entries;
    std::array<bool, 10> levels{};
    std::array<bool, 5> speeds{};
    for (const auto &line : lines) {
        levels[size_t(line.level - 1)] = true;
        speeds[size_t(line.criterion)] = true;
    }
    for (int level = 1; level <= 10; ++level)
        if (levels[size_t(level - 1)])
            entries.append(key(QStringLiteral("Niveau %1").arg(level),
                               scorePen(levelColor(level), ScoreRecord::Rapide, true)));
    const std::array<QString, 5> names = {
        QStringLiteral("rapide"), QStringLiteral("très rapide"), QStringLiteral("à ma vitesse"),
        QStringLiteral("durée fixée (une ligne par durée)"), QStringLiteral("sans limite de temps")};
    for (size_t speed = 0; speed < names.size(); ++speed)
        if (speeds[speed])
            entries.append(key(names[speed], scorePen(kKeyGrey, int(speed), false)));
    if (!thresholds.isEmpty())
        entries.append(key(QStringLiteral("seuil à ma vitesse, en ms (à droite)"),
                           thresholdPen(kKeyGrey, true), true));
    entries.append(key(QStringLiteral("« Bravo ! » (90)"), bravoPen()));
    return entries;
}

QList<DateLabel> ProgressChart::dateLabels(const QList<ProgressSeries::Line> &lines, int maxLabels)
{
    QList<QDate> days;
    for (const auto &line : lines)
        for (const QPointF &p : line.points)
            days.append(QDateTime::fromMSecsSinceEpoch(qint64(p.x())).date());
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days.isEmpty())
        return {};
    // Labels at least this many days apart, so that none covers another.
    const qint64 gap = std::max<qint64>(1, (days.first().daysTo(days.last()) + maxLabels - 1)
                                               / std::max(1, maxLabels - 1));
    QList<QDate> kept{days.first()};
    for (const QDate &day : std::as_const(days))
        if (kept.last().daysTo(day) >= gap)
            kept.append(day);
    if (kept.last() != days.last()) {
        if (kept.size() > 1 && kept.last().daysTo(days.last()) < gap)
            kept.removeLast();
        kept.append(days.last());
    }
    QList<DateLabel> labels;
    for (const QDate &day : std::as_const(kept))
        labels.append({double(day.startOfDay().addSecs(12 * 3600).toMSecsSinceEpoch()),
                       day.toString(QStringLiteral("dd/MM/yyyy"))});
    return labels;
}
