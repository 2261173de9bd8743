// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Speller.h"
#include <QList>
#include <QString>
#include <QStringList>

// What the word editors tell the teacher about each entry of a level's list
// while it is typed: too long for its box (measured in the exercise's fonts),
// against a rule of the level, words the French dictionary does not know.
// Hints never stop a save; they are gathered here so that a save can list
// them. Needs a running QGuiApplication (fonts).
struct EntryHint
{
    enum class Kind {
        None,
        Rule,    // the entry breaks a rule of its level
        TooLong, // the entry runs past its box (wins over Rule)
    };
    Kind kind = Kind::None;
    QString text;                   // the tooltip: every problem, one per line
    QList<Speller::Word> misspelt;  // words to underline
    bool any() const { return kind != Kind::None || !misspelt.isEmpty(); }
};

namespace ListHints {

// One hint per entry of the list (G x P entries, file order). Spelling is
// left out without a speller.
QList<EntryHint> compute(int level, const QStringList &entries, Speller *speller);

QString tooLongText(int millimetres);

// The question asked before a save that leaves hints: counted over the
// given lines (a page's slice) of the list, each listed with its problem.
// Empty when no hint is left.
QString saveQuestion(int level, const QStringList &entries, const QList<EntryHint> &hints,
                     int firstLine, int count);

} // namespace ListHints
