/*
 * Keeps at most one editor window per level in m_open and an optional imported list per level in
 * m_imported, both indexed by level minus one. openEditor brings an open window forward; otherwise
 * it drops any held import and opens page 1. openPage closes whatever window the level already has
 * before making the new one, which is paged or single according to the page.
 */
#include "Editors.h"
#include "EditorLayouts.h"
#include "PagedWordEditor.h"
#include "WordEditor.h"
#include "../shell/Program.h"

Editors::Editors(Program &program) : m_program(program) {}

Editors::~Editors()
{
    // The windows refer to the program, which is going away with us.
    for (auto &window : m_open)
        delete window.data();
}

void Editors::openEditor(int level)
{
    if (WordEditor *open = window(level)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // A freshly opened editor starts from the file, not from a list imported earlier.
    dropImportedList(level);
    openPage(EditorLayouts::page(level, 1));
}

void Editors::openPage(const EditorPage &page)
{
    auto &slot = m_open.at(static_cast<size_t>(page.level - 1));
    if (slot) {
        // The level's old window is closed and forgotten before its slot takes the new one.
        slot->close();
        slot = nullptr;
    }
    WordEditor *editor = page.paged() ? new PagedWordEditor(page, m_program)
                                      : new WordEditor(page, m_program);
    slot = editor;
    editor->show();
    editor->raise();
    editor->activateWindow();
}

WordEditor *Editors::window(int level) const
{
    return m_open.at(static_cast<size_t>(level - 1));
}

void Editors::holdImportedList(int level, const QStringList &lines)
{
    m_imported.at(static_cast<size_t>(level - 1)) = lines;
}

const QStringList *Editors::importedList(int level) const
{
    const auto &held = m_imported.at(static_cast<size_t>(level - 1));
    // Returns null when nothing is held; the pointer is valid only until the level's list is
    // replaced or dropped.
    return held ? &*held : nullptr;
}

void Editors::dropImportedList(int level)
{
    m_imported.at(static_cast<size_t>(level - 1)).reset();
}
