// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/AnswerKeys.h"
#include "core/levels/LevelTable.h"

namespace AnswerKeys {
namespace {

// Reading position of each key, from 0. The French top row without Shift
// gives the symbols; with Shift, the digits themselves.
int positionForText(const QString &text)
{
    static const QString digits = QStringLiteral("1234567890");
    static const QString frenchRow = QStringLiteral("&é\"'(-è_çà");
    if (text.size() != 1)
        return -1;
    const QChar c = text.at(0);
    // '1' gives 0 and '0' gives 9. Each French top-row symbol gives the index of its digit, so 'é'
    // gives 1.
    if (int i = digits.indexOf(c); i >= 0)
        return i;
    if (int i = frenchRow.indexOf(c); i >= 0)
        return i;
    if (c == u')' || c == u'°')
        return 10;
    if (c == u'=' || c == u'+')
        return 11;
    return -1;
}

// Integer division assumes candidates is a multiple of columns.
int rows(const Level &level)
{
    return level.candidates / level.columns;
}

} // namespace

// Boxes are numbered down the columns, while reading positions run across the rows. With 12
// candidates and 4 columns there are 3 rows, so position 5 (row 1, column 1) is box 1*3+1 = 4.
int boxAtReadingPosition(const Level &level, int position)
{
    const int row = position / level.columns;
    const int column = position % level.columns;
    return column * rows(level) + row;
}

// This is the inverse: box 4 gives column 4/3 = 1 and row 4%3 = 1, so position 1*4+1 = 5.
int readingPosition(const Level &level, int box)
{
    const int column = box / rows(level);
    const int row = box % rows(level);
    return row * level.columns + column;
}

int boxForKey(const Level &level, const QString &text, bool keypad)
{
    int position = positionForText(text);
    // The keypad's "-" and "+" are no answers (the French "-" is the sixth
    // box only on the top row).
    if (keypad && (text == u"-" || text == u"+"))
        return -1;
    // A key past the level's boxes gives -1: '9' is position 8, so with 6 candidates it is
    // refused.
    if (position < 0 || position >= level.candidates)
        return -1;
    return boxAtReadingPosition(level, position);
}

QString markForBox(const Level &level, int box)
{
    // Each position is labelled with its unshifted key. A position from 12 onward gets an empty
    // mark.
    static const QString marks = QStringLiteral("1234567890)=");
    const int position = readingPosition(level, box);
    return position >= 0 && position < marks.size() ? QString(marks.at(position)) : QString();
}

// A move off the grid's edge returns the same box and does not wrap. With 3 rows, dy = +1 from row
// 2 stays put.
int boxBeside(const Level &level, int box, int dx, int dy)
{
    const int position = readingPosition(level, box);
    const int row = position / level.columns + dy;
    const int column = position % level.columns + dx;
    if (row < 0 || row >= rows(level) || column < 0 || column >= level.columns)
        return box;
    return boxAtReadingPosition(level, row * level.columns + column);
}

QString hint(const Level &level)
{
    // Above ten boxes, the keys that come after 0 have to be named.
    if (level.candidates > 10)
        return QStringLiteral("Touches 1 à 9, 0, ) et = (ou les flèches et Entrée)");
    return QStringLiteral("Touches 1 à %1 (ou les flèches et Entrée)").arg(level.candidates);
}

} // namespace AnswerKeys
