// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressChart.h"
#include "exercises/LevelTable.h"
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <array>

namespace {

constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
constexpr int kBravo = 90;
// Points are marked while a line is short enough for them to be told apart.
constexpr int kMarkedPoints = 60;

} // namespace

ProgressChart::ProgressChart()
{
    setAnimationOptions(QChart::NoAnimation);
    // Beside the lines, one title under the other: below them the ten
    // titles would share one row and be cut.
    legend()->setAlignment(Qt::AlignRight);
    QFont small = legend()->font();
    small.setPointSizeF(8);
    legend()->setFont(small);
    legend()->setShowToolTips(true);

    m_dates = new QDateTimeAxis(this);
    m_dates->setFormat(QStringLiteral("dd/MM/yyyy"));
    m_dates->setTickCount(6);
    m_dates->setTitleText(QStringLiteral("Date"));
    addAxis(m_dates, Qt::AlignBottom);

    m_scores = new QValueAxis(this);
    m_scores->setRange(0, 100);
    m_scores->setTickCount(11);
    m_scores->setLabelFormat(QStringLiteral("%d"));
    m_scores->setTitleText(QStringLiteral("Score sur 100"));
    addAxis(m_scores, Qt::AlignLeft);

    m_thresholds = new QValueAxis(this);
    m_thresholds->setLabelFormat(QStringLiteral("%d"));
    m_thresholds->setTitleText(QStringLiteral("Seuil « à ma vitesse » (ms)"));
    m_thresholds->setGridLineVisible(false);
    addAxis(m_thresholds, Qt::AlignRight);
    m_thresholds->hide();
}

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

void ProgressChart::show(const QList<ProgressSeries::Line> &lines,
                         const QList<ProgressSeries::Line> &thresholds)
{
    removeAllSeries();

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
    m_dates->setRange(from, to);

    std::array<bool, 10> inLegend{};
    for (const auto &line : lines) {
        auto *series = new QLineSeries(this);
        series->replace(line.points);
        QPen pen(levelColor(line.level));
        // A thin line is drawn by the painter's fast path; a thick one with
        // hundreds of turns is stroked as a polygon and takes seconds.
        const bool marked = line.points.size() <= kMarkedPoints;
        pen.setWidthF(marked ? 2 : 1);
        pen.setStyle(speedStyle(line.criterion));
        if (pen.style() == Qt::CustomDashLine)
            pen.setDashPattern({9, 3});
        series->setPen(pen);
        series->setPointsVisible(marked);
        series->setName(levelLabel(line.level));
        addSeries(series);
        series->attachAxis(m_dates);
        series->attachAxis(m_scores);
        // One entry per level: the speed is told by the line's style.
        const QList<QLegendMarker *> markers = legend()->markers(series);
        bool &shown = inLegend[size_t(line.level - 1)];
        for (QLegendMarker *m : markers)
            m->setVisible(!shown);
        shown = true;
    }

    auto *bravo = new QLineSeries(this);
    bravo->setName(QStringLiteral("« Bravo ! » (90)"));
    bravo->append(double(from.toMSecsSinceEpoch()), kBravo);
    bravo->append(double(to.toMSecsSinceEpoch()), kBravo);
    QPen pen(QColor(0, 150, 0));
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DotLine);
    bravo->setPen(pen);
    addSeries(bravo);
    bravo->attachAxis(m_dates);
    bravo->attachAxis(m_scores);

    // Thresholds from 0 up to a round figure above the longest: a shorter
    // flash is lower on the chart, whatever the level.
    int longest = 0;
    for (const auto &line : thresholds)
        for (const QPointF &p : line.points)
            longest = std::max(longest, int(p.y()));
    const int top = std::max(500, (longest + 499) / 500 * 500);
    m_thresholds->setVisible(longest > 0);
    m_thresholds->setRange(0, top);
    // On the score axis's grid lines.
    m_thresholds->setTickCount(m_scores->tickCount());
    for (const auto &line : thresholds) {
        auto *series = new QLineSeries(this);
        series->replace(line.points);
        QPen pen(levelColor(line.level));
        pen.setWidthF(line.points.size() <= kMarkedPoints ? 3.5 : 2);
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::RoundCap);
        series->setPen(pen);
        series->setPointsVisible(line.points.size() <= kMarkedPoints);
        series->setName(QStringLiteral("Seuil : ") + levelLabel(line.level));
        addSeries(series);
        series->attachAxis(m_dates);
        series->attachAxis(m_thresholds);
        // The legend names each level once; the line's look tells a threshold.
        for (QLegendMarker *m : legend()->markers(series))
            m->setVisible(false);
    }
}
