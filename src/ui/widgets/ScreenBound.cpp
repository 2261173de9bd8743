// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ScreenBound.h"
#include "ui/widgets/FullScreenWindow.h"
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

ScreenBound::ScreenBound(QObject *parent) : QObject(parent) {}

bool ScreenBound::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (window->isWindow() && window->isVisible() && resize->oldSize().isValid()
            && (resize->size().width() > resize->oldSize().width()
                || resize->size().height() > resize->oldSize().height()))
            bound(window, resize->oldSize());
    }
    return QObject::eventFilter(watched, event);
}

void ScreenBound::bound(QWidget *window, const QSize &before)
{
    const Qt::WindowType type = window->windowType();
    if ((type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) || FullScreenWindow::fills(window))
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame the desktop draws around it, once it has drawn one.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = area.size() - frame;
    // Never smaller than before in a direction it already overflowed: the
    // window only gives back what it has just taken.
    const auto limit = [](int now, int was, int room) {
        return now <= room ? now : std::max(room, std::min(now, was));
    };
    const QSize now = window->size();
    const QSize size(limit(now.width(), before.width(), room.width()),
                     limit(now.height(), before.height(), room.height()));
    if (size != now) {
        // A layout sets its window's minimum to what its contents ask for:
        // the screen comes first.
        if (window->minimumWidth() > size.width() || window->minimumHeight() > size.height())
            window->setMinimumSize(window->minimumSize().boundedTo(size));
        window->resize(size);
    }
    // Grown down or right, it comes back within the screen.
    const QRect framed = window->frameGeometry();
    QPoint shift;
    if (framed.right() > area.right())
        shift.rx() = std::max(area.left() - framed.left(), area.right() - framed.right());
    if (framed.bottom() > area.bottom())
        shift.ry() = std::max(area.top() - framed.top(), area.bottom() - framed.bottom());
    if (!shift.isNull())
        window->move(window->pos() + shift);
}
