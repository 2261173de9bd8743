// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace {
// A dynamic property on the window itself, so that fills can answer for any widget without
// reaching its FullScreenWindow.
const char *const kFills = "fillsScreen";
}

bool FullScreenWindow::fills(const QWidget *window)
{
    return window->property(kFills).toBool();
}

QMenuBar *FullScreenWindow::menuBar() const
{
    const auto *main = qobject_cast<QMainWindow *>(m_window);
    // Only a main window whose canvas is its central widget has a bar outside the canvas; for any
    // other window no menu is scaled.
    if (!main || m_canvas == m_window)
        return nullptr;
    return qobject_cast<QMenuBar *>(main->menuWidget());
}

void FullScreenWindow::scaleMenus(QMenuBar *bar, double factor)
{
    // The font always starts from the design-size one kept at construction, so scalings do not
    // compound and a factor of 1.0 gives back the design font.
    QFont font = m_menuFont;
    font.setPointSizeF(m_menuFont.pointSizeF() * factor);
    bar->setFont(font);
    // The menus open as windows of their own: they do not take the bar's
    // font by themselves.
    for (QMenu *menu : bar->findChildren<QMenu *>())
        menu->setFont(font);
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
    if (QMenuBar *bar = menuBar())
        m_menuFont = bar->font();
}

void FullScreenWindow::set(bool on, bool onTop)
{
    // With the mode unchanged, the window is neither hidden nor shown again.
    if (on == m_on && onTop == m_onTop)
        return;
    const bool shown = m_window->isVisible();
    // The flags start from those the window was built with, so turning the mode off drops the
    // hints added while it was on.
    Qt::WindowFlags flags = m_flags;
    if (on)
        flags |= Qt::FramelessWindowHint;
    if (on && onTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags != m_window->windowFlags())
        m_window->setWindowFlags(flags); // hides the window
    m_on = on;
    m_onTop = onTop;
    apply();
    if (!on)
        Look::centre(m_window);
    m_window->setProperty(kFills, on);
    // setWindowFlags hid a visible window, so it is shown again once it is sized.
    if (shown)
        m_window->show();
}

void FullScreenWindow::setDesignSize(const QSize &size)
{
    // A window with a separate canvas keeps the design sizes it was built with.
    if (m_canvas != m_window || size == m_windowDesign)
        return;
    // A bound equal to the old design marks a fixed window: it follows the new design, so the
    // window stays fixed; other bounds stay as they were.
    if (m_minimum == m_windowDesign)
        m_minimum = size;
    if (m_maximum == m_windowDesign)
        m_maximum = size;
    m_windowDesign = m_canvasDesign = size;
    apply();
}

void FullScreenWindow::apply()
{
    if (m_on) {
        QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->geometry();
        // What the window keeps around the canvas (a menu bar) grows with
        // the canvas, so that a finger can hit its items on a board.
        QSize chrome = m_windowDesign - m_canvasDesign;
        double factor = Scaler::fitFactor(m_canvasDesign, area.size() - chrome);
        if (QMenuBar *bar = menuBar()) {
            const int designBar = bar->sizeHint().height();
            scaleMenus(bar, factor);
            // The bar's extra height at the scaled font is taken from the room, and the factor is
            // computed again for what is left.
            chrome.rheight() += bar->sizeHint().height() - designBar;
            factor = Scaler::fitFactor(m_canvasDesign, area.size() - chrome);
        }
        const QSize room = area.size() - chrome;
        const QSize drawn(qRound(m_canvasDesign.width() * factor),
                          qRound(m_canvasDesign.height() * factor));
        // The design bounds are lifted first, or they could clamp the screen's size.
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->setFixedSize(area.size());
        m_window->setGeometry(area);
        // The canvas is centred in the room beside the chrome: a room of 1920×1000 and a drawing
        // of 1333×1000 give an offset of (293, 0).
        m_scaler.apply(factor, QPoint((room.width() - drawn.width()) / 2,
                                      (room.height() - drawn.height()) / 2));
    } else {
        if (QMenuBar *bar = menuBar())
            scaleMenus(bar, 1.0);
        m_scaler.apply(1.0);
        // The bounds are cleared before the design ones come back, so the fixed size kept while
        // filling does not clamp them.
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->setMinimumSize(m_minimum);
        m_window->setMaximumSize(m_maximum);
        m_window->resize(m_windowDesign);
    }
}

void FullScreenWindow::fitName(FullScreenWindow *fill, QLabel *label, const QString &text)
{
    if (!fill) {
        Look::fitName(label, text);
        return;
    }
    // The label is as much wider than its design as the window: the name is
    // fitted to the design's width, then its font scaled with the rest.
    Scaler &scaler = fill->m_scaler;
    // The label's width divided by the factor gives its design width, less both margins and 8
    // pixels: 600 pixels at factor 1.5 with no margin leave 392.
    const int width = int(label->contentsRect().width() / scaler.factor()) - 2 * label->margin() - 8;
    scaler.setDesignFont(label, Look::nameFont(label, text, width));
    label->setText(text);
}
