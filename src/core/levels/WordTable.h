// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"
#include <QStringList>

// One level's word list in memory: G groups of P entries, counted from 1.
// Line n of the file holds cell (g, k) with n = (g - 1) * P + k.
class WordTable
{
public:
    WordTable(int groups = 0, int positions = 0);

    int groups() const { return m_groups; }
    int positions() const { return m_positions; }
    const QString &cell(int group, int position) const;
    void setCell(int group, int position, const QString &text);
    // Every cell in file order.
    const QStringList &lines() const { return m_cells; }

    // Reads exactly G x P lines of the file. A missing file, or one that is
    // there but cannot be used (TextFile::read, a line longer than any entry
    // included), leaves the table as it was, and what is returned says which;
    // a shorter file leaves the remaining cells empty; lines after the G x P
    // first are ignored.
    TextFile::Lines load(const QString &fileName);
    // True when no cell holds a word.
    bool blank() const;

private:
    int m_groups;
    int m_positions;
    QStringList m_cells;
};

namespace WordListFile {
// Rewrites the whole file with these entries, in order.
inline TextFile::WriteStatus write(int level, const QStringList &entries)
{
    return TextFile::rewrite(DataFiles::wordListFile(level), entries);
}
} // namespace WordListFile
