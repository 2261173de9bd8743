// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Editors.h"
#include "editor/EditorLayouts.h"
#include "editor/PagedWordEditor.h"
#include "editor/WordEditor.h"
#include "shell/Program.h"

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
    openPage(EditorLayouts::page(level, 1));
}

void Editors::openPage(const EditorPage &page)
{
    auto &slot = m_open.at(static_cast<size_t>(page.level - 1));
    if (slot) {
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
