// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
const char *const kFills = "fillsScreen";
}

bool FullScreenWindow::fills(const QWidget *window)
{
    return window->property(kFills).toBool();
}

FullScreenWindow::FullScreenWindow(QWidget *window, QWidget *canvas)
    : m_window(window),
      m_canvas(canvas ? canvas : window),
      m_scaler(m_canvas),
      m_windowDesign(window->size()),
      m_canvasDesign(m_canvas->size()),
      m_minimum(window->minimumSize()),
      m_maximum(window->maximumSize()),
      m_flags(window->windowFlags())
{
}

void FullScreenWindow::set(bool on, bool onTop)
{
    if (on == m_on && onTop == m_onTop)
        return;
    const bool shown = m_window->isVisible();
    Qt::WindowFlags flags = m_flags;
    if (on)
        flags |= Qt::FramelessWindowHint;
    if (on && onTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags != m_window->windowFlags())
        m_window->setWindowFlags(flags); // hides the window

    if (on) {
        QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->geometry();
        // What the window keeps around the canvas (a menu bar) keeps its size.
        const QSize chrome = m_windowDesign - m_canvasDesign;
        const QSize room = area.size() - chrome;
        const double factor = Scaler::fitFactor(m_canvasDesign, room);
        const QSize drawn(qRound(m_canvasDesign.width() * factor),
                          qRound(m_canvasDesign.height() * factor));
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->setFixedSize(area.size());
        m_window->setGeometry(area);
        m_scaler.apply(factor, QPoint((room.width() - drawn.width()) / 2,
                                      (room.height() - drawn.height()) / 2));
    } else {
        m_scaler.apply(1.0);
        m_window->setMinimumSize(m_minimum);
        m_window->setMaximumSize(m_maximum);
        m_window->resize(m_windowDesign);
        Look::centre(m_window);
    }
    m_on = on;
    m_onTop = onTop;
    m_window->setProperty(kFills, on);
    if (shown)
        m_window->show();
}
