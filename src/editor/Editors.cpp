// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Editors.h"
#include "editor/EditorLayouts.h"
#include "editor/PagedWordEditor.h"
#include "editor/WordEditor.h"

Editors::Editors(Classroom &classroom, Messages &messages)
    : m_classroom(classroom), m_messages(messages)
{
}

Editors::~Editors()
{
    // The windows refer to the classroom, which is going away with us.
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
    WordEditor *editor = nullptr;
    if (page.paged()) {
        auto *paged = new PagedWordEditor(page, m_classroom, m_messages);
        QObject::connect(paged, &PagedWordEditor::nextPageAsked, paged,
                         [this](const EditorPage &next) { openPage(next); });
        editor = paged;
    } else {
        editor = new WordEditor(page, m_classroom, m_messages);
    }
    slot = editor;
    editor->show();
    editor->raise();
    editor->activateWindow();
}

WordEditor *Editors::window(int level) const
{
    return m_open.at(static_cast<size_t>(level - 1));
}
