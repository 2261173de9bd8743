// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/widgets/Scaler.h"
#include <QFont>
#include <QSize>

class QMenuBar;
class QWidget;

// One window of the program that can fill the screen it opens on: it is
// made frameless and sized to the screen's geometry by the program itself
// (so that this holds with a window manager or without one), and its
// contents are drawn at the largest factor that fits, centred on the
// window's own background. Back at its design size it is exactly the window
// it was built as. Built once the window's controls are all made.
class FullScreenWindow
{
public:
    // `canvas` holds the scaled controls: the window itself, or the central
    // widget of a main window, whose menu bar then grows with it.
    explicit FullScreenWindow(QWidget *window, QWidget *canvas = nullptr);

    Scaler &scaler() { return m_scaler; }
    // Design lengths at the current factor, for styles made at run time.
    int px(int designPixels) const { return m_scaler.px(designPixels); }
    double factor() const { return m_scaler.factor(); }

    // Fills the screen (`on`), staying above other windows when `onTop`, or
    // goes back to the design size, centred. A shown window is shown again.
    void set(bool on, bool onTop);
    bool isOn() const { return m_on; }
    // Whether a window is one of the program's windows filling its screen.
    static bool fills(const QWidget *window);

private:
    // The menu bar of a main window whose canvas is its central widget.
    QMenuBar *menuBar() const;
    void scaleMenus(QMenuBar *bar, double factor);

    QWidget *m_window;
    QWidget *m_canvas;
    Scaler m_scaler;
    QSize m_windowDesign;
    QSize m_canvasDesign;
    QSize m_minimum;
    QSize m_maximum;
    Qt::WindowFlags m_flags;
    bool m_on = false;
    bool m_onTop = false;
    QFont m_menuFont; // the menu bar's, at the design size
};
