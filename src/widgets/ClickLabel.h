// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

// A label that reports a click made and released inside it.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
