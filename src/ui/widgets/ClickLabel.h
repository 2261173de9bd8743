// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

class QTouchEvent;

// A label that reports a click made and released inside it, or a tap of one
// finger or a pen. On a touch board a second finger, or a palm resting while
// another touch is down, answers nothing.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool touchEvent(QTouchEvent *event);
    // This label's touch is a tap so far: one point, begun while no other
    // touch was down anywhere in the program.
    bool m_tapping = false;
    int m_overlapsAtBegin = 0;
    int m_touching = 0; // points of this label's touch sequence still down
};
