// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Words cut into written syllables the way a CP or CE1 class colours them:
// every letter belongs to a syllable, so a final mute e after a consonant
// makes one of its own (pe-ti-te, ta-ble) and a doubled consonant is shared
// out (pom-me, fil-le). These are the school's cuts, not the typographer's.
//
// Where classes do not all agree, the choice made is the one most CP books
// print: i before a vowel is read with it (pa-pier, ca-mion, ra-dio) unless
// a consonant and l or r come before it (cri-er, tri-an-gle); u and ou before
// a vowel are heard on their own (nu-a-ge, jou-et); the -ent of a verb after
// a vowel is silent (jouent). The teacher's own splits win over all of this.
namespace Syllables {

// One piece of a text as it is coloured: a syllable of a word, or what lies
// between words (spaces, apostrophes, hyphens, punctuation, digits), which
// keeps the text's own colour.
struct Piece
{
    QString text;
    int colour; // 0 or 1 by turns within a word, from 0 for each word; -1 for
                // what lies between words and for a word without a vowel (l', qu')
};

class Splitter
{
public:
    Splitter() = default;

    // The teacher's splits, one a line ("ta-ble"); the letters without the
    // hyphens, in any case, name the word. Blank lines, lines starting with
    // ';' or '#' and '[section]' lines are skipped. A line with an empty part
    // or anything but letters between the hyphens is left out and, when
    // `refused` is given, added to it so the teacher can be told.
    static Splitter fromLines(const QStringList &lines, QStringList *refused = nullptr);

    // The written syllables of one word (letters only), with the word's own
    // characters and case.
    QStringList split(const QString &word) const;
    // A whole entry (word, noun group, sentence) cut into pieces word by word.
    QVector<Piece> pieces(const QString &text) const;
    // The entry with hyphens between syllables: "le pe-tit chat", "l'é-co-le".
    QString hyphenated(const QString &text) const;
    bool hasCorrection(const QString &word) const;

private:
    QHash<QString, QStringList> m_corrections; // key: the letters in lower case
};

} // namespace Syllables
