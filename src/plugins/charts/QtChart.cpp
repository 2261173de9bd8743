// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugins/charts/QtChart.h"
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// The range is widened by room times the span on each side. For example, min 0, max 20 and room
// 0.05 give a span of 20 and a range of -1 to 21.
void setUp(QValueAxis *axis, const ChartAxis &from)
{
    axis->setTitleText(from.title);
    const double span = from.max - from.min;
    axis->setRange(from.min - from.room * span, from.max + from.room * span);
    // The labelled ticks stay on min, max and the steps between, whatever
    // the room around them.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(from.min);
    // ticks counts the labelled ticks, both ends included: 5 ticks over 0–20 give an interval of 5
    // (0, 5, 10, 15, 20). std::max keeps ticks of 0 or 1 from dividing by zero or by a negative
    // number.
    axis->setTickInterval(span / std::max(1, from.ticks - 1));
    axis->setGridLineVisible(from.grid);
    axis->setVisible(from.visible);
}

} // namespace

// The three axes are made once here and kept for every draw; draw() only changes their titles,
// ranges and labels. The right axis stays hidden until a picture asks for it to be visible.
QtChart::QtChart(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    QChart *c = chart();
    c->setAnimationOptions(QChart::NoAnimation);
    // Beside the lines, one name under the other: below them a long list of
    // names would share one row and be cut.
    c->legend()->setAlignment(Qt::AlignRight);
    QFont small = c->legend()->font();
    small.setPointSizeF(8);
    c->legend()->setFont(small);
    c->legend()->setShowToolTips(true);

    m_dates = new QCategoryAxis(c);
    m_dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(m_dates, Qt::AlignBottom);
    m_left = new QValueAxis(c);
    m_left->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(m_left, Qt::AlignLeft);
    m_right = new QValueAxis(c);
    m_right->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(m_right, Qt::AlignRight);
    m_right->hide();
}

void QtChart::draw(const ChartPicture &picture)
{
    QChart *c = chart();
    // Each draw replaces every line; the axes stay on the chart.
    c->removeAllSeries();
    c->setTitle(picture.title);
    m_dates->setTitleText(picture.dateTitle);
    // The previous picture's date labels are cleared before the new ones are appended.
    for (const QString &label : m_dates->categoriesLabels())
        m_dates->remove(label);
    // The date axis runs in milliseconds since the epoch, so a line's points on it are placed by x
    // values in that same unit.
    const double from = double(picture.from.toMSecsSinceEpoch());
    const double to = double(picture.to.toMSecsSinceEpoch());
    m_dates->setRange(from, to);
    // The start value sits one millisecond before from, so that a category ending exactly at from,
    // with its label on that value, is shown.
    m_dates->setStartValue(from - 1);
    QList<DateLabel> labels = picture.dateLabels;
    // With no labels given, only the two end dates are labelled, as dd/MM/yyyy.
    if (labels.isEmpty())
        labels = {{from, picture.from.toString(QStringLiteral("dd/MM/yyyy"))},
                  {to, picture.to.toString(QStringLiteral("dd/MM/yyyy"))}};
    for (const DateLabel &label : std::as_const(labels))
        m_dates->append(label.text, label.at);
    c->legend()->setVisible(picture.legend);
    setUp(m_left, picture.left);
    setUp(m_right, picture.right);

    for (const ChartLine &line : picture.lines) {
        auto *series = new QLineSeries(c);
        series->replace(line.points);
        series->setPen(line.pen);
        series->setPointsVisible(line.marked);
        series->setName(line.name);
        c->addSeries(series);
        series->attachAxis(m_dates);
        series->attachAxis(line.onRight ? m_right : m_left);
        // Such a line is still drawn; only its legend entry is hidden.
        if (!line.inLegend)
            for (QLegendMarker *m : c->legend()->markers(series))
                m->setVisible(false);
    }
}

void QtChart::render(QPainter &painter, const QRectF &target)
{
    // Draws the whole viewport into target on any painter, such as a printed page.
    QChartView::render(&painter, target, viewport()->rect());
}
