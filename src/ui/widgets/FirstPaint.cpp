// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FirstPaint.h"
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Lives on the window it watches.
class FirstExpose : public QObject
{
public:
    FirstExpose(QWindow *window, std::function<void()> then)
        : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window paints itself and flushes the picture while it handles
        // its expose: what is posted now runs after that.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { m_then(); deleteLater(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    QWindow *handle = window->windowHandle();
    if (!handle || handle->isExposed())
        QMetaObject::invokeMethod(window, std::move(then), Qt::QueuedConnection);
    else
        new FirstExpose(handle, std::move(then));
}
