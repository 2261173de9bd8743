// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGuiApplication>
#include <QWidget>

// Puts a shown window in front of the others and gives it the keyboard
// where the window system lets a program do so. A Wayland compositor decides itself
// which window has the keyboard (a new window usually gets it): the program
// does not ask there, rather than have the request refused with a warning.
inline void bringForward(QWidget *window)
{
    window->raise();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->activateWindow();
}
