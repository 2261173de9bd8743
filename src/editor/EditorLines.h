// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "editor/EditorLayouts.h"
#include <QStringList>

// The lines of a level's word-list file as one editor page holds them: read
// whole when the page opens, and written back whole with the page's own boxes
// in its slice, so that a store never undoes what another page stored.
class EditorLines
{
public:
    explicit EditorLines(const EditorPage &page);

    // Reads the G x P lines of the file. A missing file gives empty lines; so
    // do the lines a short file lacks, and lines after G x P are dropped, so
    // the next store writes the file complete.
    void load();

    // Another list (an imported one) in place of the lines read from a line
    // on; the lines before it stay as read. The next store writes it, with
    // the page's boxes in their slice.
    void replace(const QStringList &lines, int fromLine = 0);
    // Every line as a store would write it with these boxes.
    QStringList withBoxes(const QStringList &boxes) const;

    // The texts of the page's boxes, Mot0 first.
    QStringList boxTexts() const;

    enum class Result {
        Stored,
        EmptyBox,    // a box is exactly empty on a level that refuses it
        Unencodable, // a box holds a character the file cannot store
        Failed,      // the file could not be written; the old one is intact
    };
    struct Outcome
    {
        Result result;
        QString boxText; // the offending box for Unencodable
        QString message; // for Failed: why, when the folder or its lock is the cause
    };
    // Puts the boxes into the page's slice and rewrites the whole file. Nothing
    // is written unless every check passes; the lines held change only when
    // the file was written.
    Outcome store(const QStringList &boxes);

    // Every line, in file order.
    const QStringList &lines() const { return m_lines; }

private:
    const EditorPage &m_page;
    QStringList m_lines;
};
