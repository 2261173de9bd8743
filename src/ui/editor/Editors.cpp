// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/Editors.h"
#include "ui/widgets/BringForward.h"
#include "core/editing/EditorLayouts.h"
#include "ui/editor/PagedWordEditor.h"
#include "ui/editor/WordEditor.h"

Editors::Editors(Classroom &classroom, const Services &services)
    : m_classroom(classroom), m_services(services)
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
        bringForward(open);
        return;
    }
    // An import on an earlier visit is forgotten with the pages it was for.
    m_imported.at(static_cast<size_t>(level - 1)).reset();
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
        auto *paged = new PagedWordEditor(page, m_classroom, m_services);
        QObject::connect(paged, &PagedWordEditor::nextPageAsked, paged,
                         [this](const EditorPage &next) { openPage(next); });
        editor = paged;
    } else {
        editor = new WordEditor(page, m_classroom, m_services);
    }
    slot = editor;
    // A list imported on one page fills the pages that open after it.
    auto &imported = m_imported.at(static_cast<size_t>(page.level - 1));
    if (imported)
        editor->showImportedList(*imported, page.firstLine);
    QObject::connect(editor, &WordEditor::listImported, editor,
                     [&imported](const QStringList &lines) { imported = lines; });
    editor->show();
    bringForward(editor);
}

bool Editors::closeAll()
{
    bool allClosed = true;
    for (const auto &window : m_open)
        if (window && !window->close())
            allClosed = false;
    return allClosed;
}

WordEditor *Editors::window(int level) const
{
    return m_open.at(static_cast<size_t>(level - 1));
}

