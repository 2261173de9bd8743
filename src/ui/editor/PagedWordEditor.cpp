// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/PagedWordEditor.h"
#include "ui/widgets/Look.h"
#include <QPushButton>

PagedWordEditor::PagedWordEditor(const EditorPage &page, Classroom &classroom, const Services &services)
    : WordEditor(page, classroom, services)
{
    if (page.last())
        return;
    auto *nextPage = new QPushButton(QStringLiteral("Suivants"), this);
    nextPage->setObjectName(QStringLiteral("cmdSuivants"));
    nextPage->setFont(Look::times(15.75, true, true));
    nextPage->resize(std::max(150, nextPage->sizeHint().width() + 30), 42);
    nextPage->move((width() - nextPage->width()) / 2, m_buttonsTop + 2);
    connect(nextPage, &QPushButton::clicked, this, &PagedWordEditor::next);
}

void PagedWordEditor::next()
{
    // The next page reads the file as it opens, so it starts from what this
    // page has just stored.
    if (store())
        emit nextPageAsked(EditorLayouts::page(m_page.level, m_page.page + 1));
}
