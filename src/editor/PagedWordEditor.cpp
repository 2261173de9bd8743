// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PagedWordEditor.h"
#include "widgets/Look.h"
#include <QPushButton>

PagedWordEditor::PagedWordEditor(const EditorPage &page, Classroom &classroom, const Services &services)
    : WordEditor(page, classroom, services)
{
    if (page.last())
        return;
    auto *suivants = new QPushButton(QStringLiteral("Suivants"), this);
    suivants->setObjectName(QStringLiteral("cmdSuivants"));
    suivants->setFont(Look::times(15.75, true, true));
    suivants->resize(std::max(150, suivants->sizeHint().width() + 30), 42);
    suivants->move((width() - suivants->width()) / 2, m_buttonsTop + 2);
    connect(suivants, &QPushButton::clicked, this, &PagedWordEditor::next);
}

void PagedWordEditor::next()
{
    // The next page reads the file as it opens, so it starts from what this
    // page has just stored.
    if (store())
        emit nextPageAsked(EditorLayouts::page(m_page.level, m_page.page + 1));
}
