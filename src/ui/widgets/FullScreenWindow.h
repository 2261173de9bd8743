// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/widgets/Scaler.h"
#include <QFont>
#include <QSize>

class QLabel;
class QMenuBar;
class QString;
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
    // A window whose canvas is the window itself takes a new design size
    // (a screen whose boxes grow): a window of a fixed size keeps it fixed,
    // and a window filling the screen is drawn again at the new factor.
    void setDesignSize(const QSize &size);
    // Whether a window is one of the program's windows filling its screen.
    static bool fills(const QWidget *window);

    // A name shown whole in its label (Look::fitName), fitted at the
    // window's design size and scaled like the rest of the window, so that
    // a name chosen while the window fills the screen keeps its scale.
    // Before the window is complete (`fill` null), as in any label.
    static void fitName(FullScreenWindow *fill, QLabel *label, const QString &text);

private:
    // Sizes and scales the window for the mode in force.
    void apply();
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
