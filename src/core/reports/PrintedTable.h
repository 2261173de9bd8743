// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QStringList>

// A table printed in a fixed-pitch font within a width in characters: each
// column as wide as its widest cell while the whole fits, else the widest
// columns narrowed and their cells wrapped onto further lines, word by word
// (a word longer than its column is broken). Columns are two spaces apart.
namespace PrintedTable {

QStringList lines(const QList<QStringList> &rows, int width);

} // namespace PrintedTable
