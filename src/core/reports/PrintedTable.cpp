// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reports/PrintedTable.h"
#include <algorithm>

namespace PrintedTable {
namespace {

constexpr int kGap = 2;
// A column is never narrowed below this, nor below its header's longest word.
constexpr int kNarrowest = 6;

// The cell's text in lines of at most `width` characters.
QStringList wrap(const QString &text, int width)
{
    QStringList out;
    QString line;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        while (word.size() > width) {
            if (!line.isEmpty()) {
                out.append(line);
                line.clear();
            }
            out.append(word.left(width));
            word = word.mid(width);
        }
        if (line.isEmpty())
            line = word;
        else if (line.size() + 1 + word.size() <= width)
            line += u' ' + word;
        else {
            out.append(line);
            line = word;
        }
    }
    if (!line.isEmpty() || out.isEmpty())
        out.append(line);
    return out;
}

int longestWord(const QString &text)
{
    int longest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, int(word.size()));
    return longest;
}

} // namespace

QStringList lines(const QList<QStringList> &rows, int width)
{
    QList<int> widths;
    QList<int> floors;
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) {
                widths.append(0);
                floors.append(std::min(kNarrowest, int(row.at(c).size())));
            }
            widths[c] = std::max(widths[c], int(row.at(c).size()));
        }
    if (!rows.isEmpty())
        for (qsizetype c = 0; c < rows.first().size(); ++c)
            floors[c] = std::max(floors[c], longestWord(rows.first().at(c)));
    auto total = [&] {
        int sum = kGap * int(std::max<qsizetype>(0, widths.size() - 1));
        for (int w : widths)
            sum += w;
        return sum;
    };
    // The widest column that may still give a character, one at a time.
    while (total() > width) {
        int widest = -1;
        for (int c = 0; c < widths.size(); ++c)
            if (widths[c] > floors[c] && (widest < 0 || widths[c] > widths[widest]))
                widest = c;
        if (widest < 0)
            break;
        --widths[widest];
    }

    QStringList out;
    for (const QStringList &row : rows) {
        QList<QStringList> cells;
        qsizetype height = 1;
        for (qsizetype c = 0; c < row.size(); ++c) {
            cells.append(wrap(row.at(c), widths.at(c)));
            height = std::max(height, cells.last().size());
        }
        for (qsizetype l = 0; l < height; ++l) {
            QString line;
            for (qsizetype c = 0; c < cells.size(); ++c)
                line += cells.at(c).value(l).leftJustified(widths.at(c) + kGap);
            while (line.endsWith(u' '))
                line.chop(1);
            out.append(line);
        }
    }
    return out;
}

} // namespace PrintedTable
