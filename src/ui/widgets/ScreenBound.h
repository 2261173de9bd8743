// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QResizeEvent;
class QWidget;

// Keeps the program's windows from growing past the screen they are on:
// a window whose contents ask for more room (a page shown, a longer list)
// grows no further than the screen's free area, frame included, and is
// moved back into it. A window keeps the size it was opened at; one that
// fills the screen is left to itself. Watches every window once installed
// on the application.
class ScreenBound : public QObject
{
public:
    explicit ScreenBound(QObject *parent = nullptr);

    // Brings a window that has just grown from `before` back within its
    // screen.
    static void bound(QWidget *window, const QSize &before);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
