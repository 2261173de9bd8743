// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/WindowKeeper.h"
#include "ui/widgets/BringForward.h"
#include "ui/widgets/FullScreenWindow.h"
#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace {
bool screenFilled()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->isVisible() && FullScreenWindow::fills(w);
    });
}
} // namespace

QWidget *WindowKeeper::shown(const QString &key) const
{
    for (const auto &[k, window] : m_windows)
        if (k == key && window && window->isVisible())
            return window;
    return nullptr;
}

void WindowKeeper::keep(const QString &key, QWidget *window)
{
    m_windows.removeIf([](const auto &kept) { return kept.second.isNull(); });
    // Beside the last window still shown: a title bar's height lower and
    // to the right, within the screen.
    for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it) {
        const QWidget *last = it->second;
        if (!last->isVisible())
            continue;
        const int step = last->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        QPoint at = last->pos() + QPoint(step, step);
        if (const QScreen *screen = last->screen()) {
            const QRect area = screen->availableGeometry();
            const QSize size = window->size();
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
        }
        window->move(at);
        break;
    }
    m_windows.append({key, window});
    showInFront(window);
}

void WindowKeeper::closeAll()
{
    const auto windows = std::exchange(m_windows, {});
    for (const auto &kept : windows)
        delete kept.second.data();
}

void WindowKeeper::showInFront(QWidget *window)
{
    // An X11 desktop keeps a window above the one it belongs to only for a
    // dialog: a plain window would go under the full screen at its first
    // click. The link to the window below is made as it shows (Program).
    if (!window->isVisible() && window->windowType() == Qt::Window && screenFilled())
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->show();
    bringForward(window);
}
