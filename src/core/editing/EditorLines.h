// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/editing/EditorLayouts.h"
#include <QStringList>

// The lines of a level's word-list file as one editor page holds them: read
// whole when the page opens, and written back whole with the boxes this page
// changed in its slice, so that a store never undoes what another page, or
// another editor of the same list, stored meanwhile.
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
        Clash,       // a box changed here was changed in the file too
    };
    // A box that this page and another editor both changed since the page
    // read the file.
    struct Clash
    {
        int box;        // index of the box on the page
        QString theirs; // what the file holds now
        QString mine;   // what the box holds
    };
    struct Outcome
    {
        Result result;
        QString boxText; // the offending box for Unencodable
        QString message; // for Failed: why, when the folder, its lock or the file is the cause
        QList<Clash> clashes = {};
    };
    // Re-reads the file under the folder's lock, puts in it the boxes that
    // differ from what the page read, and rewrites it whole. Nothing is
    // written unless every check passes, nor while a box changed here was
    // changed in the file too (Clash, each such box listed); the lines held
    // change only when the file was written.
    Outcome store(const QStringList &boxes);
    // The teacher has seen the other editor's text of a clashing box: the
    // next store writes this page's text there only if it still differs.
    void acknowledge(const Clash &clash);

    // Every line, in file order.
    const QStringList &lines() const { return m_lines; }

private:
    const EditorPage &m_page;
    QStringList m_lines;
    // The lines as the file held them when last read or written here.
    QStringList m_read;
};
