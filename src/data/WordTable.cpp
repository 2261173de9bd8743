// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordTable.h"

// Cells are stored group after group, groups x positions of them, all empty until load().
WordTable::WordTable(int groups, int positions)
    : m_groups(groups), m_positions(positions)
{
    for (int i = 0; i < groups * positions; ++i)
        m_cells.append(QString());
}

const QString &WordTable::cell(int group, int position) const
{
    // Group and position are 1-based: with 4 positions, group 2 position 3 is index 1*4+2 = 6.
    return m_cells.at((group - 1) * m_positions + (position - 1));
}

void WordTable::setCell(int group, int position, const QString &text)
{
    m_cells[(group - 1) * m_positions + (position - 1)] = text;
}

void WordTable::load(const QString &fileName)
{
    if (!TextFile::exists(fileName))
        return;
    const QStringList lines = TextFile::readLines(fileName);
    // Lines fill the cells in order; cells past the end of the file become empty and extra lines
    // are ignored. A missing file leaves the cells as they were.
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        m_cells[i] = i < lines.size() ? lines.at(i) : QString();
}
