// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels/WordTable.h"
#include <algorithm>

WordTable::WordTable(int groups, int positions)
    : m_groups(groups), m_positions(positions)
{
    for (int i = 0; i < groups * positions; ++i)
        m_cells.append(QString());
}

const QString &WordTable::cell(int group, int position) const
{
    // Cells are stored group by group, so (g, k) sits at index (g - 1) * P + (k - 1): with P = 4,
    // cell (2, 3) is index 6, the seventh line of the file.
    return m_cells.at((group - 1) * m_positions + (position - 1));
}

void WordTable::setCell(int group, int position, const QString &text)
{
    m_cells[(group - 1) * m_positions + (position - 1)] = text;
}

TextFile::Lines WordTable::load(const QString &fileName)
{
    TextFile::Lines read = TextFile::read(fileName);
    if (read.missing || !read.ok())
        return read;
    // Cells past the file's last line are cleared rather than kept, so a short file leaves no word
    // from an earlier load; lines past G x P are never read.
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        m_cells[i] = i < read.lines.size() ? read.lines.at(i) : QString();
    return read;
}

bool WordTable::blank() const
{
    return std::all_of(m_cells.cbegin(), m_cells.cend(),
                       [](const QString &cell) { return cell.trimmed().isEmpty(); });
}
