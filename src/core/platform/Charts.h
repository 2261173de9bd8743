// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include <QDateTime>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;
class QRectF;
class QWidget;

// Charts of lines over dates, drawn by the charts plugin (Qt Charts, with the
// OpenGL libraries it pulls in), loaded when the first chart is made. The
// program says what to draw in a ChartPicture; the plugin only draws it.

// A vertical axis: on the left for the scores, on the right for a second
// measure (shown only when visible).
struct ChartAxis
{
    QString title;
    double min = 0;
    double max = 100;
    int ticks = 11; // labelled, from min to max
    // Room left beyond min and max, as a share of the range, so that the
    // dots of points at either end are drawn whole.
    double room = 0;
    bool visible = true;
    bool grid = true;
};

// A label of the date axis, at a moment (milliseconds since the epoch).
struct DateLabel
{
    double at = 0;
    QString text;
};

struct ChartLine
{
    QString name;
    QPen pen;
    // Each point marked with a dot.
    bool marked = false;
    // Named in the legend; several lines of one look are named once.
    bool inLegend = true;
    // Against the right axis instead of the left one.
    bool onRight = false;
    // x: the moment, in milliseconds since the epoch; y: on its axis.
    QList<QPointF> points;
};

struct ChartPicture
{
    QString title;
    QDateTime from;
    QDateTime to;
    QString dateTitle;
    // Each with its grid line, in date order; none: the two ends' dates.
    QList<DateLabel> dateLabels;
    ChartAxis left;
    ChartAxis right;
    // In the order they are drawn and named in the legend (beside the chart,
    // on the right).
    QList<ChartLine> lines;
    // False when the program shows its own legend beside the chart.
    bool legend = true;
};

// One chart on screen, owned by its widget.
class Chart
{
public:
    virtual ~Chart() = default;
    virtual QWidget *widget() = 0;
    // Replaces what the chart shows.
    virtual void draw(const ChartPicture &picture) = 0;
    // The chart as shown on screen, legend included, drawn into target at
    // any size (for printing).
    virtual void render(QPainter &painter, const QRectF &target) = 0;
};

class ChartMaker
{
public:
    virtual ~ChartMaker() = default;
    // A new chart, its widget a child of parent; nullptr when none can be
    // drawn on this computer.
    virtual Chart *create(QWidget *parent) = 0;
};

CLIGNOMOT_PLUGIN_INTERFACE(ChartMaker, "fr.clignomot.ChartMaker/1")
