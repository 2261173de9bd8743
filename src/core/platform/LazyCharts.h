// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Charts.h"
#include <QObject>

class Messages;

// The charts, drawn by the charts plugin (Qt Charts), which is loaded when
// the first chart is made: a start that shows no chart never loads Qt Charts
// and OpenGL. Without the plugin no chart is made, and the teacher is told
// once, after the window that wanted one is shown.
class LazyCharts : public QObject, public ChartMaker
{
public:
    // The plugin is looked for in folders.
    explicit LazyCharts(Messages *messages, const QStringList &folders = Plugins::folders());

    Chart *create(QWidget *parent) override;

    static QString pluginName() { return QStringLiteral("clignomot_charts"); }

private:
    Messages *m_messages;
    LazyPlugin<ChartMaker> m_maker;
};
