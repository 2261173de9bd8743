// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// One page of a word-list editor, without widgets: its window, its texts, and
// how its boxes Mot0 .. Mot(n-1) map onto the lines of the level's file and
// onto the screen. A single-page editor is a level with one page.
//
// Every page shows whole groups. A page's groups are laid out column by
// column, each column holding `blocksPerColumn` blocks, and each block holds
// one group, one box per position, top to bottom.
struct EditorPage
{
    enum class HintPlace {
        None,
        Top,           // across the window, above the boxes
        BetweenBlocks, // between the upper and the lower block
    };

    int level;
    int page;              // 1 .. pageCount
    int pageCount;         // 1 for a single-page editor
    const char *windowName; // objectName of the window
    QString caption;       // window title
    QString instruction;   // Label1
    QString hint;          // Label2, or empty
    HintPlace hintPlace;
    int firstLine;         // index in the file of the line shown in Mot0
    int columns;
    int blocksPerColumn;
    bool letterLabels;     // lblNbL over each block: the length of its words
    bool refusesEmpty;     // an exactly empty box prevents the store
    double boxFontPt;
    int boxWidth;          // pixels
    int boxHeight;         // pixels

    // G and P of the level's word table.
    int groups() const;
    int positions() const;
    int lineCount() const { return groups() * positions(); }
    int groupCount() const { return columns * blocksPerColumn; }
    int boxCount() const { return groupCount() * positions(); }
    // The file's group (counted from 1) shown in the page's first block.
    int firstGroup() const { return firstLine / positions() + 1; }
    bool paged() const { return pageCount > 1; }
    // The last page stores with cmdEnregistrer and closes with cmdQuitter;
    // the others move on with cmdSuivants.
    bool last() const { return page == pageCount; }
    QString levelText() const;
};

namespace EditorLayouts {

// The page of a level's editor; page 1 is the one the menu opens.
const EditorPage &page(int level, int page = 1);
int pageCount(int level);
// Every page of every level, in level then page order.
QList<const EditorPage *> all();

// Where a box sits on its page, counted from 0.
struct Place
{
    int column;
    int block; // 0 is the upper block
    int row;   // within the block
};
Place place(const EditorPage &page, int box);
// The line of the file (counted from 1) that a box shows and stores.
int line(const EditorPage &page, int box);
// The group of the file (counted from 1) a block of the page shows.
int group(const EditorPage &page, int column, int block);

// The index of the lblNbL label over a block: the upper blocks first, from
// left to right, then the lower ones.
int letterLabelIndex(const EditorPage &page, int column, int block);
// "2 lettres" .. "9 lettres": group g of level 1 holds words of g + 1 letters.
QString letterLabelText(const EditorPage &page, int column, int block);

// Messages of the editors, title "Erreur".
QString emptyBoxMessage();
// The box by its place in the list ("Groupe 2, mot 3"), the character named.
QString unencodableMessage(const QString &place, const QString &boxText);
QString writeFailedMessage(int level);

} // namespace EditorLayouts
