// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FirstPaint.h"
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Parented to the window, so a window that is never exposed takes it along when deleted; otherwise
// it deletes itself after running the callback.
class FirstExpose : public QObject
{
public:
    FirstExpose(QWindow *window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The window paints itself and flushes the picture while it handles
        // its expose: what is posted now runs after that.
        if (event->type() == QEvent::Expose && m_window->isExposed()) {
            // Removed at once so that further exposes before the queued call cannot run the
            // callback twice.
            m_window->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { m_then(); deleteLater(); }, Qt::QueuedConnection);
        }
        // Returns false so the expose still reaches the window.
        return false;
    }

private:
    QWindow *m_window;
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    // With no native window, or one already exposed, there is no first paint to wait for: the call
    // is queued on the widget, which Qt drops if the widget is destroyed first, and made at once
    // only with no widget.
    if (!handle || handle->isExposed()) {
        QObject *context = window ? static_cast<QObject *>(window) : nullptr;
        if (context)
            QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
        else
            then();
        return;
    }
    new FirstExpose(handle, std::move(then));
}
