// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// Draws a window built at its design size at any uniform factor: positions,
// sizes, font point sizes, label indents and the pixel widths of style
// sheets are all multiplied, so that texts stay sharp and borders keep their
// proportions. At factor 1 every value is the design value itself, so the
// window is pixel for pixel what it was built as.
class Scaler
{
public:
    // Records the design of `canvas` and everything inside it, as built.
    explicit Scaler(QWidget *canvas);

    // The largest factor at which `design` fits in `available`.
    static double fitFactor(const QSize &design, const QSize &available);

    // Scales the canvas's contents; `offset` moves its direct children (to
    // centre the scaled layout on a larger window).
    void apply(double factor, const QPoint &offset = {});
    double factor() const { return m_factor; }
    QPoint offset() const { return m_offset; }

    // A design length in pixels at the current factor (for styles made at
    // run time); at least 1 for a positive length.
    int px(int designPixels) const;
    static QString scaleStyleSheet(const QString &sheet, double factor);

    // Widgets made after the canvas was recorded (their design as they are
    // now); scaled at once to the current factor.
    void track(QWidget *widget);
    // Remembers a widget's new design geometry (a box that moves between
    // trials, say) and places it at the current factor.
    void setDesignGeometry(QWidget *widget, const QRect &design);
    // The same for a style sheet or a font set at run time (a frame that
    // changes colour, a chosen speed painted green).
    void setDesignStyleSheet(QWidget *widget, const QString &sheet);
    void setDesignFont(QWidget *widget, const QFont &font);

private:
    struct Design
    {
        QPointer<QWidget> widget;
        bool directChild;
        bool placed; // its geometry is its own, not a layout's
        QRect geometry;
        bool ownFont;
        QFont font;
        QString styleSheet;
        int indent;
        int lineWidth; // of a frame's border; -1 for a widget with none
    };
    void record(QWidget *widget);
    void place(const Design &design) const;
    Design &design(QWidget *widget);

    QWidget *m_canvas;
    QList<Design> m_designs;
    double m_factor = 1.0;
    QPoint m_offset;
};
