// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Charts.h"
#include <QChartView>
#include <QObject>

class QCategoryAxis;
class QValueAxis;

// A ChartPicture drawn by Qt Charts, in a chart view.
class QtChart : public QChartView, public Chart
{
    Q_OBJECT
public:
    explicit QtChart(QWidget *parent);

    // The chart view itself is the widget placed in a window.
    QWidget *widget() override { return this; }
    void draw(const ChartPicture &picture) override;
    void render(QPainter &painter, const QRectF &target) override;

private:
    // Bottom axis of dates, in milliseconds since the epoch; its labels are replaced at each draw.
    QCategoryAxis *m_dates = nullptr;
    // Axis for lines whose onRight is false.
    QValueAxis *m_left = nullptr;
    // Hidden at construction; each draw shows it or not from the picture's right axis.
    QValueAxis *m_right = nullptr;
};

class QtChartMaker : public ChartMaker
{
public:
    // The new chart is a child of parent, which deletes it.
    Chart *create(QWidget *parent) override { return new QtChart(parent); }
};

// The plugin's root object.
class QtChartPlugin : public QObject, public ChartMakerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.ChartMaker/1")
    Q_INTERFACES(ChartMakerPlugin)
public:
    // Each call gives a new maker.
    std::unique_ptr<ChartMaker> create() override { return std::make_unique<QtChartMaker>(); }
};
