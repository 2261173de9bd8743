// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Charts.h"
#include <QWidget>

// The legend of the progress chart, under it: for each entry a short line
// drawn with its pen (and its dot), then its name, the entries side by side
// and on as many rows as the width asks. Nothing is ever cut: the widget is
// as tall as its rows.
class ChartLegend : public QWidget
{
    Q_OBJECT
public:
    explicit ChartLegend(QWidget *parent = nullptr);

    void setEntries(const QList<ChartLine> &entries);
    const QList<ChartLine> &entries() const { return m_entries; }
    // Where each entry stands in a legend that wide.
    QList<QRect> entryRects(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ChartLine> m_entries;
};
