// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/EditorLayouts.h"
#include "core/store/CharacterNames.h"
#include "core/store/TextFile.h"
#include "core/levels/LevelTable.h"
#include <array>

namespace {
using Hint = EditorPage::HintPlace;

// Boxes of the word editors, in pixels.
constexpr int kWordWidth = 170;
constexpr int kRowHeight = 26;
// A noun group of level 9 is shown in the exercise in a 5295-twip box at
// 24 points; at the editor's 14.25 points the same text needs about 210
// pixels, plus the frame of the box.
constexpr int kNounGroupWidth = 226;
constexpr double kWordFontPt = 14.25;
constexpr double kSentenceFontPt = 15.75;
constexpr int kSentenceRowHeight = 29;

// The level-10 hint tells the teacher that a sentence must not be longer than
// its cell, so a sentence that fills a cell must still fit in a candidate box
// of the exercise, which shows it in a larger font: the cell's text area is
// the candidate's inner width, less a few pixels for the rounding of glyph
// widths, scaled by the ratio of the two fonts; the box's frame comes on top.
int sentenceCellWidth()
{
    const Level &level = Levels::level(10);
    const int candidateText = (level.boxWidth + 7) / 15 - 2 - 6;
    return static_cast<int>(candidateText * kSentenceFontPt / level.boxFontPt) + 8;
}

const QString kSaveInstruction = QStringLiteral(
    "Cliquez sur la ou les cases à modifier, tapez les nouveaux mots, cliquez sur Enregistrer, "
    "puis sur le bouton Quitter.");
const QString kWordsNextInstruction = QStringLiteral(
    "Cliquez sur la ou les cases à modifier, tapez les nouveaux mots, cliquez sur le bouton  "
    "Suivants.");
const QString kSentencesNextInstruction = QStringLiteral(
    "Cliquez sur la ou les cases à modifier, tapez les nouvelles phrases puis cliquez sur le "
    "bouton  Suivants.");
const QString kSentencesSaveInstruction = QStringLiteral(
    "Cliquez sur la ou les cases à modifier, tapez les nouvelles phrases, cliquez sur "
    "Enregistrer, puis sur le bouton Quitter.");

const QString kCaption5 =
    QStringLiteral("Changer certains mots du niveau 5     12 mots commençant par la même syllabe");
const QString kCaption10 =
    QStringLiteral("Changer certains mots du niveau 10     Trouver la phrase parmi 8 phrases");
const QString kSentenceHint = QStringLiteral(
    "La longueur de chaque phrase ne doit pas dépasser la taille d'une cellule.");

// Single-page editor: every line of the file, groups in `blocks` blocks per
// column.
EditorPage single(int level, const char *name, const QString &caption, int columns, int blocks,
                  const QString &hint, bool refusesEmpty, int boxWidth = kWordWidth)
{
    return {level, 1, 1, name, caption, kSaveInstruction, hint,
            hint.isEmpty() ? Hint::None : Hint::Top, 0, columns, blocks, level == 1,
            refusesEmpty, kWordFontPt, boxWidth, kRowHeight};
}

// Level 5: two pages of four groups, one group per column.
EditorPage syllables(int page)
{
    const bool last = page == 2;
    return {5, page, 2, last ? "frmChange52" : "frmChange51", kCaption5,
            last ? kSaveInstruction : kWordsNextInstruction, QString(), Hint::None,
            (page - 1) * 48, 4, 1, false, true, kWordFontPt, kWordWidth, kRowHeight};
}

// Level 10: five pages of two groups, one sentence per row, the hint between
// the two blocks.
EditorPage sentences(int page)
{
    static const char *const names[] = {"frmChange11", "frmChange12", "frmChange13",
                                        "frmChange14", "frmChange15"};
    const bool last = page == 5;
    return {10, page, 5, names[page - 1], kCaption10,
            last ? kSentencesSaveInstruction : kSentencesNextInstruction, kSentenceHint,
            Hint::BetweenBlocks, (page - 1) * 16, 1, 2, false, true, kSentenceFontPt,
            sentenceCellWidth(), kSentenceRowHeight};
}

struct Table
{
    QList<EditorPage> pages;
    std::array<int, Levels::Count> first{}; // index of each level's first page
};

const Table &table()
{
    static const Table t = [] {
        Table t;
        t.pages = {
            single(1, "frmChange1",
                   QStringLiteral("Changer certains mots du niveau 1     Trouver un mot parmi  8 "
                                  "mots de longueur différente"),
                   4, 2, QString(), true),
            single(2, "frmChange2",
                   QStringLiteral("Changer certains mots du niveau 2     Trouver un mot parmi  8 "
                                  "mots de forme différente"),
                   4, 2, QString(), true),
            single(3, "frmChange3",
                   QStringLiteral("Changer certains mots du niveau 3     Trouver un mot parmi  8 "
                                  "mots (partie basse cachée)"),
                   4, 2, QString(), true),
            single(4, "frmChange4",
                   QStringLiteral("Changer certains mots du niveau 4     12 mots de même longueur, "
                                  "première lettre différente"),
                   4, 3,
                   QStringLiteral("Tous les mots d'un groupe doivent commencer par la même lettre "
                                  "qui doit être différente de celle des autres groupes."),
                   true),
            syllables(1),
            syllables(2),
            single(6, "frmChange6",
                   QStringLiteral("Changer certains mots du niveau 6      Trouver l'intrus"), 4, 2,
                   QStringLiteral("Vous devez taper un intrus dans chaque groupe."), false),
            single(7, "frmChange7",
                   QStringLiteral("Changer certains mots du niveau 7      Trouver le synonyme"), 5,
                   2,
                   QStringLiteral("Les deux mots synonymes sont placés en fin de chaque groupe."),
                   false),
            single(8, "frmChange8",
                   QStringLiteral("Changer certains mots du niveau 8      Trouver le mot contraire"),
                   5, 2,
                   QStringLiteral("Le mot contraire doit être placé en avant-dernière position "
                                  "de chaque groupe."),
                   false),
            single(9, "frmChange9",
                   QStringLiteral("Changer certains mots du niveau 9      Trouver le GN parmi 8 "
                                  "groupes nominaux"),
                   5, 2, QString(), false, kNounGroupWidth),
        };
        for (int p = 1; p <= 5; ++p)
            t.pages.append(sentences(p));
        for (int i = static_cast<int>(t.pages.size()) - 1; i >= 0; --i)
            if (t.pages.at(i).page == 1)
                t.first[static_cast<size_t>(t.pages.at(i).level - 1)] = i;
        return t;
    }();
    return t;
}
} // namespace

int EditorPage::groups() const
{
    return Levels::level(level).groups;
}

int EditorPage::positions() const
{
    return Levels::level(level).positions;
}

QString EditorPage::levelText() const
{
    return paged() ? QStringLiteral("Niveau %1.%2").arg(level).arg(page)
                   : QStringLiteral("Niveau %1").arg(level);
}

namespace EditorLayouts {

const EditorPage &page(int level, int page)
{
    Q_ASSERT(level >= 1 && level <= Levels::Count);
    Q_ASSERT(page >= 1 && page <= pageCount(level));
    const Table &t = table();
    return t.pages.at(t.first[static_cast<size_t>(level - 1)] + page - 1);
}

int pageCount(int level)
{
    return table().pages.at(table().first[static_cast<size_t>(level - 1)]).pageCount;
}

QList<const EditorPage *> all()
{
    QList<const EditorPage *> list;
    for (const EditorPage &p : table().pages)
        list.append(&p);
    return list;
}

Place place(const EditorPage &page, int box)
{
    const int groupOnPage = box / page.positions();
    return {groupOnPage / page.blocksPerColumn, groupOnPage % page.blocksPerColumn,
            box % page.positions()};
}

int line(const EditorPage &page, int box)
{
    return page.firstLine + box + 1;
}

int group(const EditorPage &page, int column, int block)
{
    return page.firstGroup() + column * page.blocksPerColumn + block;
}

int letterLabelIndex(const EditorPage &page, int column, int block)
{
    return block * page.columns + column;
}

QString letterLabelText(const EditorPage &page, int column, int block)
{
    return QStringLiteral("%1 lettres").arg(group(page, column, block) + 1);
}

QString emptyBoxMessage()
{
    return QStringLiteral("Au moins une case est vide ! Veuillez compléter avant d'enregistrer.");
}

QString unencodableMessage(const QString &place, const QString &boxText)
{
    return QStringLiteral("La case « %1 » contient %2. Veuillez le remplacer avant d'enregistrer.")
        .arg(place, CharacterNames::notKept(TextFile::firstUnencodableCharacter(boxText)));
}

QString writeFailedMessage(int level)
{
    return QStringLiteral("La liste n'a pas pu être enregistrée dans le fichier Fichier%1.txt.")
        .arg(level);
}

} // namespace EditorLayouts
