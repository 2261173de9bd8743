// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What a level's word list must hold for its exercise to work as meant: a
// single right answer on the screen, words the pupil tells apart by their
// length, outline, first letter or first syllable. The lists delivered with
// the program are tested against these rules, and the word editors show the
// teacher every entry that breaks one while the list is being typed.
//
// Rules that rest on meaning (synonyms, opposites, variants of a noun group
// or of a sentence) are not here: a program cannot judge them well enough to
// tell a teacher.
namespace WordRules {

enum class Rule {
    Spaces,          // a space at either end, or two in a row
    Repeat,          // the same entry twice in one group
    SingleWord,      // levels 1 to 8: one word, lower-case letters only
    GroupLength,     // level 1: group g holds words of g + 1 letters
    Outline,         // levels 2 and 3: one outline per group
    OutlinesApart,   // levels 2 and 3: outlines of two groups two letters apart
    SameLength,      // level 4: one length for every word of the list
    FirstLetter,     // level 4: one first letter per group
    LettersApart,    // level 4: a different first letter in each group
    Syllable,        // level 5: every word begins with the group's syllable
    SyllablesApart,  // level 5: eight different syllables
};

struct Hint
{
    int line;     // index of the entry in the list, from 0
    Rule rule;
    QString text; // what the teacher reads, in plain French
};

// Every entry of a level's list (its G x P entries in file order) that breaks
// a rule of the level. An entry may break several; an empty entry breaks
// none, and rules between entries leave it out.
QList<Hint> check(int level, const QStringList &entries);

// The outline of a word as the eye takes it in: 'T' for a letter rising above
// the others, 'D' for one going below the line, '.' for a short one. Accents
// and dots do not change a letter's class; the cedilla hangs below.
QString outline(const QString &word);
// What is left of the outline once the lower half of the box is masked.
QString upperOutline(const QString &word);

// Levenshtein distance, by characters or by words.
int editDistance(const QString &a, const QString &b);
int editDistance(const QStringList &a, const QStringList &b);

// True when the word begins with this syllable as a pupil reads it: after it
// comes a vowel that does not join the syllable's vowel (po-ème, not
// ma-ison), or a consonant, or two consonants that open a syllable together
// (ca-price, not car-ton).
bool startsWithSyllable(const QString &word, const QString &syllable);

} // namespace WordRules
