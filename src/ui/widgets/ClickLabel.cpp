// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ClickLabel.h"
#include <QMouseEvent>
#include <QTouchEvent>

namespace {
// Touch points down on any clickable label of the program: a touch that
// begins while another is down is a second finger or a resting palm.
int g_pointsDown = 0;
// Counts the touches that began while another was down: a touch during
// which it moved was not alone, and is no tap either.
int g_overlaps = 0;
} // namespace

ClickLabel::ClickLabel(QWidget *parent) : ClickLabel(QString(), parent) {}

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Touches come as touch events rather than as mouse events made up from
    // them, so that a second finger can be told from a tap.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool ClickLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(static_cast<QTouchEvent *>(event));
    default:
        return QLabel::event(event);
    }
}

bool ClickLabel::touchEvent(QTouchEvent *event)
{
    int pressed = 0;
    int released = 0;
    for (const QEventPoint &point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            ++pressed;
        else if (point.state() == QEventPoint::Released)
            ++released;
    }
    if (pressed > 0 && g_pointsDown > 0)
        ++g_overlaps;
    if (event->type() == QEvent::TouchBegin) {
        m_tapping = g_pointsDown == 0 && event->points().size() == 1;
        m_overlapsAtBegin = g_overlaps;
    }
    else if (event->points().size() > 1 || pressed > 0)
        m_tapping = false;
    if (event->type() == QEvent::TouchCancel) {
        m_tapping = false;
        released = m_touching;
    }
    m_touching += pressed - released;
    g_pointsDown = std::max(0, g_pointsDown + pressed - released);

    if (event->type() == QEvent::TouchEnd && m_tapping && g_overlaps == m_overlapsAtBegin) {
        const QEventPoint &point = event->points().constFirst();
        if (rect().contains(point.position().toPoint()))
            emit clicked();
    }
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        g_pointsDown = std::max(0, g_pointsDown - m_touching);
        m_touching = 0;
        m_tapping = false;
    }
    event->accept();
    return true;
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}
