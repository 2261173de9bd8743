// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QWidget;

// Runs `then` once the shown window has been painted for the first time and
// handed to the window system: what the first picture does not need (the
// window's icon, drawn in several sizes for the desktop) does not delay it.
// Where the window has no native window yet, `then` runs at the next turn of
// the event loop.
void afterFirstPaint(QWidget *window, std::function<void()> then);
