// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/EditorLines.h"
#include "core/share/LockedEdits.h"
#include "core/store/TextFile.h"
#include "core/levels/WordTable.h"
#include "core/store/DataFiles.h"

EditorLines::EditorLines(const EditorPage &page) : m_page(page)
{
    for (int i = 0; i < page.lineCount(); ++i)
        m_lines.append(QString());
    m_read = m_lines;
}

void EditorLines::load()
{
    WordTable table(m_page.groups(), m_page.positions());
    table.load(DataFiles::wordListFile(m_page.level));
    m_lines = table.lines();
    m_read = m_lines;
}

void EditorLines::acknowledge(const Clash &clash)
{
    m_read[m_page.firstLine + clash.box] = clash.theirs;
}

QStringList EditorLines::boxTexts() const
{
    return m_lines.mid(m_page.firstLine, m_page.boxCount());
}

void EditorLines::replace(const QStringList &lines, int fromLine)
{
    for (int i = fromLine; i < m_lines.size(); ++i)
        m_lines[i] = lines.value(i);
}

QStringList EditorLines::withBoxes(const QStringList &boxes) const
{
    QStringList lines = m_lines;
    for (int i = 0; i < boxes.size(); ++i)
        lines[m_page.firstLine + i] = boxes.at(i);
    return lines;
}

EditorLines::Outcome EditorLines::store(const QStringList &boxes)
{
    Q_ASSERT(boxes.size() == m_page.boxCount());
    if (m_page.refusesEmpty) {
        for (const QString &text : boxes)
            if (text.isEmpty()) // a box of spaces is filled
                return {Result::EmptyBox, QString(), QString()};
    }
    for (const QString &text : boxes)
        if (!TextFile::encodable(text))
            return {Result::Unencodable, text, QString()};

    // The file is read again under the lock: what another page, another
    // window or another computer sharing the folder stored since this page
    // read it is kept, and only the boxes changed here are written.
    QStringList lines;
    QString problem;
    QList<Clash> clashes;
    const LockedEdits::Outcome outcome = LockedEdits::underLock([&](FolderLock &) {
        WordTable table(m_page.groups(), m_page.positions());
        problem = table.load(DataFiles::wordListFile(m_page.level)).problem;
        if (!problem.isEmpty())
            return LockedEdits::Status::Failed;
        lines = table.lines();
        for (int i = 0; i < boxes.size(); ++i) {
            const int line = m_page.firstLine + i;
            const QString &mine = boxes.at(i);
            if (mine == m_read.at(line))
                continue;
            if (lines.at(line) != m_read.at(line) && lines.at(line) != mine)
                clashes.append({i, lines.at(line), mine});
            lines[line] = mine;
        }
        if (!clashes.isEmpty())
            return LockedEdits::Status::Ok;
        // Unencodable: the boxes were checked, so the character came from a
        // line of another page that the file itself held undecodable.
        return LockedEdits::fromWrite(WordListFile::write(m_page.level, lines));
    });
    if (outcome.ok() && !clashes.isEmpty())
        return {Result::Clash, QString(), QString(), clashes};
    if (outcome.ok()) {
        m_lines = lines;
        m_read = lines;
        return {Result::Stored, QString(), QString()};
    }
    const QString failed = problem.isEmpty() ? QString()
                                             : EditorLayouts::writeFailedMessage(m_page.level)
                                                   + QStringLiteral("\n\n") + problem;
    return {Result::Failed, QString(), LockedEdits::message(outcome, failed)};
}
