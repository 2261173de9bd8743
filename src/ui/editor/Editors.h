// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

class Classroom;
struct Services;
class WordEditor;
struct EditorPage;

// The word-list editors of the ten levels. Each level has at most one editor
// window open at a time: its only page, or the page of a multi-page editor
// the teacher has reached.
class Editors
{
public:
    Editors(Classroom &classroom, const Services &services);
    ~Editors();

    // The menu entry of a level: opens the editor on its first page, or
    // brings the open one to the front as it is, without reading the file.
    void openEditor(int level);
    // Opens a page of a level's editor, reading the file afresh; the page
    // open before it for that level closes.
    void openPage(const EditorPage &page);

    // Closes every editor, each asking about its changes; false when the
    // teacher kept one open.
    bool closeAll();

    // The open window of a level's editor, if any.
    WordEditor *window(int level) const;

private:
    Classroom &m_classroom;
    const Services &m_services;
    std::array<QPointer<WordEditor>, 10> m_open;
    // Per level, the list last imported in its editor, until it opens afresh.
    std::array<std::optional<QStringList>, 10> m_imported;
};
