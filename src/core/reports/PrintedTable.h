// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QStringList>
#include <functional>

// A table printed within a width: each column as wide as its widest cell
// while the whole fits, else the headers wider than their texts wrapped
// first, then the widest columns narrowed and their cells wrapped onto
// further lines, word by word (a word longer than its column is broken). Widths are measured by the caller's measure: characters for a
// fixed-pitch font, points for the printer's own font.
namespace PrintedTable {

using Measure = std::function<double(const QString &)>;

struct Layout
{
    // Where each column starts, from the table's left edge.
    QList<double> lefts;
    // The printed lines, each with one text per column (empty where a cell
    // has no more lines); the first row's lines come first.
    QList<QStringList> lines;
    // How many of the lines the first row (the header) takes.
    int headerLines = 0;
};

// Columns `gap` apart, the whole within `width`.
Layout layout(const QList<QStringList> &rows, double width, double gap, const Measure &measure);

// The same in a fixed-pitch font: lines of at most `width` characters,
// columns two spaces apart.
QStringList lines(const QList<QStringList> &rows, int width);

// The width of a text in points, in that font as the printer draws it.
Measure fontMeasure(const QString &fontName, double points);

} // namespace PrintedTable
