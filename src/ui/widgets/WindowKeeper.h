// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

// The windows a family opens, each for one pupil or one class and kept
// under that key: asked again for the same key, the window already shown
// comes to the front rather than a second copy; a window for another key
// opens beside the last one shown, so that both stay within reach.
class WindowKeeper
{
public:
    WindowKeeper() = default;
    WindowKeeper(const WindowKeeper &) = delete;
    WindowKeeper &operator=(const WindowKeeper &) = delete;
    ~WindowKeeper() { closeAll(); }

    // The window shown under `key`, if any.
    QWidget *shown(const QString &key) const;

    // The window shown under `key`, brought to the front; else the one
    // `make` builds, shown beside the others and in front.
    template <typename Window, typename Make>
    Window *open(const QString &key, Make make)
    {
        if (auto *window = qobject_cast<Window *>(shown(key))) {
            showInFront(window);
            return window;
        }
        Window *window = make();
        keep(key, window);
        return window;
    }

    // Closes (and so deletes) every window kept.
    void closeAll();

    // Shows a window in front of the others. Over a window that fills the
    // screen, it is made a window the desktop keeps above the one it is
    // opened over, so that a click on the full screen does not bury it.
    static void showInFront(QWidget *window);

private:
    void keep(const QString &key, QWidget *window);

    QList<QPair<QString, QPointer<QWidget>>> m_windows;
};
