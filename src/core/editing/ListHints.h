// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Speller.h"
#include <QList>
#include <QString>
#include <QStringList>

// What the word editors tell the teacher about each entry of a level's list
// while it is typed: too long for its box (measured in the exercise's fonts),
// against a rule of the level, words the French dictionary does not know, a
// character the list cannot hold; and, once a store was refused for them,
// the empty boxes. Hints never stop a save but the last two; they are
// gathered here so that a save can list them. Needs a running
// QGuiApplication (fonts).
struct EntryHint
{
    // The frame the box shows, the strongest fault's.
    enum class Kind {
        None,
        Rule,        // the entry breaks a rule of its level
        TooLong,     // the entry runs past its box (wins over Rule)
        Empty,       // empty where the level refuses it (after a refused store)
        Unencodable, // a character the list cannot hold (wins over every other)
    };
    Kind kind = Kind::None;
    bool tooLong = false;
    bool breaksRule = false;
    QString text;                   // the tooltip: every fault, one sentence per line
    QList<Speller::Word> misspelt;  // words to underline
    // How the entry is cut into written syllables ("Syllabes : ta-ble"), for
    // the teacher to see and correct; not a fault.
    QString syllables;
    bool any() const { return kind != Kind::None || !misspelt.isEmpty(); }
};

namespace ListHints {

// One hint per entry of the list (G x P entries, file order). Spelling is
// left out without a speller. The syllables follow the folder's corrections.
QList<EntryHint> compute(int level, const QStringList &entries, Speller *speller);

// The given lines' empty entries (a page's slice) framed as empty: the store
// just refused them.
void markEmpty(QList<EntryHint> &hints, const QStringList &entries, int firstLine, int count);

QString tooLongText(int millimetres);

// The question asked before a save that leaves hints: each kind of fault
// counted in a sentence of its own over the given lines (a page's slice) of
// the list, then each entry with its faults. Empty when no hint is left.
QString saveQuestion(int level, const QStringList &entries, const QList<EntryHint> &hints,
                     int firstLine, int count);

} // namespace ListHints
