// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/editor/WordEditor.h"

// One page of a multi-page word editor (levels 5 and 10: frmChange51,
// frmChange52, frmChange11 .. frmChange15). Each page reads the whole file as
// it opens and stores only its own slice, writing every other line back as
// read. The pages before the last move on with cmdSuivants, which opens the
// next page only once this one is stored; the last page saves and quits like
// a single-page editor.
class PagedWordEditor : public WordEditor
{
    Q_OBJECT
public:
    PagedWordEditor(const EditorPage &page, Classroom &classroom, const Services &services);

signals:
    // This page is stored: the next one opens, and this one closes.
    void nextPageAsked(const EditorPage &page);

private:
    void next();
};
