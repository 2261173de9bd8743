// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Scaler.h"
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

namespace {
int scaled(int value, double factor)
{
    // Rounds to the nearest whole pixel: 15 at 1.5 gives 22.5, rounded to 23.
    return static_cast<int>(std::lround(value * factor));
}
} // namespace

Scaler::Scaler(QWidget *canvas) : m_canvas(canvas)
{
    record(canvas);
    // findChildren searches the whole tree, so every descendant is recorded, not only direct
    // children.
    const auto children = canvas->findChildren<QWidget *>();
    for (QWidget *child : children)
        record(child);
}

double Scaler::fitFactor(const QSize &design, const QSize &available)
{
    // An empty size on either side leaves the factor at 1.
    if (design.isEmpty() || available.isEmpty())
        return 1.0;
    // The tighter direction decides: 800×600 in 1600×900 gives min(2, 1.5) = 1.5.
    return std::min(double(available.width()) / design.width(),
                    double(available.height()) / design.height());
}

void Scaler::record(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    const bool inLayout = parent && parent->layout() && parent->layout()->indexOf(widget) >= 0;
    auto *label = qobject_cast<QLabel *>(widget);
    // Only the plain borders drawn from the palette: a style's own frames
    // (a list's, a field's) keep the style's width.
    auto *frame = qobject_cast<QFrame *>(widget);
    const bool border = frame && frame->frameShadow() == QFrame::Plain
                        && (frame->frameShape() == QFrame::Box || frame->frameShape() == QFrame::Panel);
    // Geometry is replayed only for widgets placed by hand: not the canvas, not one a layout
    // places, not a separate window; only widgets with a font set on them are rescaled, the rest
    // inherit it from their scaled parents.
    m_designs.append({widget, parent == m_canvas, widget != m_canvas && !inLayout && !widget->isWindow(),
                      widget->geometry(), widget->testAttribute(Qt::WA_SetFont), widget->font(),
                      widget->styleSheet(), label ? label->indent() : -1,
                      border ? frame->lineWidth() : -1});
}

void Scaler::track(QWidget *widget)
{
    record(widget);
    // The new entry is the one record() has just appended.
    place(m_designs.last());
}

Scaler::Design &Scaler::design(QWidget *widget)
{
    for (Design &d : m_designs)
        if (d.widget == widget)
            return d;
    // An unknown widget is recorded as it is now, so the setters below also work on widgets never
    // tracked.
    record(widget);
    return m_designs.last();
}

void Scaler::setDesignGeometry(QWidget *widget, const QRect &geometry)
{
    Design &d = design(widget);
    d.geometry = geometry;
    d.placed = true;
    place(d);
}

void Scaler::setDesignStyleSheet(QWidget *widget, const QString &sheet)
{
    Design &d = design(widget);
    d.styleSheet = sheet;
    // Only the sheet changes, so it is applied here without replaying the whole design.
    widget->setStyleSheet(scaleStyleSheet(sheet, m_factor));
}

void Scaler::setDesignFont(QWidget *widget, const QFont &font)
{
    Design &d = design(widget);
    d.font = font;
    d.ownFont = true;
    place(d);
}

QString Scaler::scaleStyleSheet(const QString &sheet, double factor)
{
    // At factor 1, or with nothing to scale, the sheet comes back unchanged.
    if (factor == 1.0 || sheet.isEmpty())
        return sheet;
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString out;
    qsizetype from = 0;
    for (const auto &match : pixels.globalMatch(sheet)) {
        out += sheet.mid(from, match.capturedStart() - from);
        const int value = match.captured(1).toInt();
        // Each whole-pixel length is scaled; a positive one never falls below 1, so "3px" at 0.1
        // gives 1px rather than 0, while "0px" stays 0.
        out += QString::number(value > 0 ? std::max(1, scaled(value, factor)) : 0) + QStringLiteral("px");
        from = match.capturedEnd();
    }
    return out + sheet.mid(from);
}

int Scaler::px(int designPixels) const
{
    // Zero and negative lengths are returned unchanged.
    return designPixels > 0 ? std::max(1, scaled(designPixels, m_factor)) : designPixels;
}

void Scaler::place(const Design &d) const
{
    QWidget *w = d.widget;
    if (!w)
        return;
    if (d.placed) {
        // Only direct children are moved by the offset; deeper widgets are placed relative to
        // parents that have already moved.
        const QPoint shift = d.directChild ? m_offset : QPoint();
        w->setGeometry(QRect(QPoint(scaled(d.geometry.x(), m_factor), scaled(d.geometry.y(), m_factor))
                                 + shift,
                             QSize(scaled(d.geometry.width(), m_factor),
                                   scaled(d.geometry.height(), m_factor))));
    }
    if (d.ownFont) {
        QFont font = d.font;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(d.font.pointSizeF() * m_factor);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, scaled(d.font.pixelSize(), m_factor)));
        w->setFont(font);
    }
    if (!d.styleSheet.isEmpty())
        w->setStyleSheet(scaleStyleSheet(d.styleSheet, m_factor));
    if (d.indent >= 0)
        static_cast<QLabel *>(w)->setIndent(d.indent > 0 ? scaled(d.indent, m_factor) : d.indent);
    if (d.lineWidth > 0)
        static_cast<QFrame *>(w)->setLineWidth(px(d.lineWidth));
}

void Scaler::apply(double factor, const QPoint &offset)
{
    m_factor = factor;
    m_offset = offset;
    // A factor and offset are stored before any widget is placed, since place() reads them.
    for (const Design &d : std::as_const(m_designs))
        place(d);
}
