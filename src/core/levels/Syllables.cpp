// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels/Syllables.h"
#include <algorithm>

namespace Syllables {
namespace {

// A run of the word that is never cut: a vowel group read as one (ou, eau,
// ie in pa-pier) or a consonant written with two letters (ch, gn, qu). The n
// or m of a nasal vowel counts as a consonant: it falls on the right side of
// the cut all the same (chan-ter, a-ni-mal, bon-ne).
struct Unit
{
    int start;
    int end;
    bool vowel;
};

// One letter for one, so that a cut found on the lowered word falls at the
// same place in the word as written.
QString lowered(const QString &word)
{
    QString lower = word;
    for (QChar &c : lower)
        c = c.toLower();
    return lower;
}

QChar at(const QString &w, int i)
{
    return i >= 0 && i < w.size() ? w.at(i) : QChar();
}

bool isVowelLetter(QChar c)
{
    static const QString vowels = QStringLiteral("aàâäeéèêëiîïoôöuùûüyÿœæ");
    return vowels.contains(c);
}

// y opens a syllable like a consonant between two vowels or before a vowel at
// the start (cra-yon, yeux); elsewhere it is a vowel (sty-lo, pays).
bool isVowelAt(const QString &w, int i)
{
    if (w.at(i) == u'y')
        return !(isVowelLetter(at(w, i + 1)) && (i == 0 || isVowelLetter(at(w, i - 1))));
    return isVowelLetter(w.at(i));
}

int vowelGroupLength(const QString &w, int i)
{
    // The e of mangeait or pigeon only softens the g.
    if (w.at(i) == u'e' && at(w, i - 1) == u'g' && QStringLiteral("aâoôu").contains(at(w, i + 1)))
        return 1 + vowelGroupLength(w, i + 1);
    static const QStringList threes = {"eau", "oeu", "aoû"};
    static const QStringList twos = {"ai", "aî", "ei", "au", "eu", "eû", "ou", "oû", "où",
                                     "oi", "oî", "ui", "œu"};
    // Before l, an i that makes the l sound wet stays with the vowel before
    // it: feuil-le, cueil-lir, œil; oui and pin-gouin keep theirs too.
    static const QStringList beforeL = {"eui", "uei", "oei", "oui", "œi"};
    const QString three = w.mid(i, 3);
    if (threes.contains(three))
        return 3;
    for (const QString &group : beforeL) {
        const int after = i + int(group.size());
        if (w.mid(i, group.size()) != group)
            continue;
        const bool ouiEnds = group == u"oui" && (after == w.size() || at(w, after) == u'n')
                             && !isVowelLetter(at(w, after + 1));
        if (at(w, after) == u'l' || ouiEnds)
            return int(group.size());
    }
    if (twos.contains(w.mid(i, 2)))
        return 2;
    if (QStringLiteral("aeou").contains(w.at(i)) && at(w, i + 1) == u'y' && !isVowelLetter(at(w, i + 2)))
        return 2; // pays, po-ney
    return 1;
}

int consonantLength(const QString &w, int i)
{
    static const QStringList twos = {"ch", "ph", "th", "rh", "gn", "qu"};
    if (twos.contains(w.mid(i, 2)))
        return 2;
    // gu before e or i is one sound (ba-gue, gui-ta-re); before a it is not.
    if (w.at(i) == u'g' && at(w, i + 1) == u'u' && QStringLiteral("eéèêiîy").contains(at(w, i + 2)))
        return 2;
    return 1;
}

QString textOf(const QString &w, const Unit &unit)
{
    return w.mid(unit.start, unit.end - unit.start);
}

// A consonant with l or r after it that starts a syllable with it (ta-ble, ar-bre).
bool opensTogether(const QString &w, const Unit &a, const Unit &b)
{
    static const QStringList beforeR = {"b", "c", "d", "f", "g", "k", "p", "t", "v", "ch", "ph", "th"};
    static const QStringList beforeL = {"b", "c", "f", "g", "k", "p", "ch", "ph"};
    if (a.vowel || b.vowel)
        return false;
    const QString second = textOf(w, b);
    return (second == u"r" && beforeR.contains(textOf(w, a)))
        || (second == u"l" && beforeL.contains(textOf(w, a)));
}

QVector<Unit> unitsOf(const QString &w)
{
    QVector<Unit> units;
    for (int i = 0; i < w.size();) {
        const bool vowel = isVowelAt(w, i);
        const int length = vowel ? vowelGroupLength(w, i) : consonantLength(w, i);
        units.append({i, i + length, vowel});
        i += length;
    }

    // A mute e after a vowel is not a syllable of its own (a-mie, fée,
    // jo-lies, joue-ra), nor is a verb's -ent there (jouent).
    for (int k = 1; k < units.size(); ++k) {
        if (!units.at(k - 1).vowel || textOf(w, units.at(k)) != u"e")
            continue;
        const QString tail = w.mid(units.at(k).start);
        const bool last = tail == u"e" || tail == u"es" || tail == u"ent";
        if (!last && !(k + 2 < units.size() && !units.at(k + 1).vowel && units.at(k + 2).vowel))
            continue;
        units[k - 1].end = last ? int(w.size()) : units.at(k).end;
        units.remove(k, last ? units.size() - k : 1);
    }

    // i before a vowel glides into it (pa-pier, ca-mion), except after a
    // consonant and l or r, where the voice stops on it (cri-er, tri-an-gle).
    for (int k = 1; k + 1 < units.size(); ++k) {
        if (!units.at(k).vowel || !units.at(k + 1).vowel || units.at(k - 1).vowel
            || textOf(w, units.at(k)) != u"i"
            || (k >= 2 && opensTogether(w, units.at(k - 2), units.at(k - 1))))
            continue;
        units[k].end = units.at(k + 1).end;
        units.remove(k + 1);
    }
    return units;
}

// Where each syllable after the first begins.
QVector<int> cutsOf(const QString &w)
{
    const QVector<Unit> units = unitsOf(w);
    QVector<int> cuts;
    int previous = -1;
    for (int k = 0; k < units.size(); ++k) {
        if (!units.at(k).vowel)
            continue;
        if (previous >= 0) {
            // Between two vowels: nothing (po-è-me), one consonant that goes
            // forward (vé-lo), or several, of which only the last goes forward
            // unless the last two open a syllable together (ar-bre) or the run
            // holds a doubled letter, which is shared out (puz-zle).
            int start = k - previous == 1 ? k : k - 1;
            if (k - previous > 2) {
                if (opensTogether(w, units.at(k - 2), units.at(k - 1))) {
                    start = k - 2;
                } else {
                    for (int j = previous + 1; j + 1 < k; ++j)
                        if (textOf(w, units.at(j)) == textOf(w, units.at(j + 1))) {
                            start = j + 1;
                            break;
                        }
                }
            }
            cuts.append(units.at(start).start);
        }
        previous = k;
    }
    return cuts;
}

bool hasVowel(const QString &word)
{
    const QVector<Unit> units = unitsOf(lowered(word));
    return std::any_of(units.begin(), units.end(), [](const Unit &unit) { return unit.vowel; });
}

bool isWordLetter(QChar c)
{
    return c.isLetter() || c.isMark();
}

} // namespace

Splitter Splitter::fromLines(const QStringList &lines, QStringList *refused)
{
    Splitter splitter;
    for (const QString &line : lines) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith(u';') || entry.startsWith(u'#')
            || (entry.startsWith(u'[') && entry.endsWith(u']')))
            continue;
        const QStringList parts = entry.split(u'-');
        const bool readable = std::all_of(parts.begin(), parts.end(), [](const QString &part) {
            return !part.isEmpty() && std::all_of(part.begin(), part.end(), isWordLetter);
        });
        if (readable)
            splitter.m_corrections.insert(lowered(parts.join(QString())), parts);
        else if (refused)
            refused->append(line);
    }
    return splitter;
}

QStringList Splitter::split(const QString &word) const
{
    if (word.isEmpty())
        return {};
    const QString lower = lowered(word);
    QVector<int> cuts;
    const auto correction = m_corrections.constFind(lower);
    if (correction != m_corrections.constEnd()) {
        int length = 0;
        for (int i = 0; i + 1 < correction->size(); ++i)
            cuts.append(length += int(correction->at(i).size()));
    } else {
        cuts = cutsOf(lower);
    }
    QStringList syllables;
    int start = 0;
    for (int cut : cuts) {
        syllables.append(word.mid(start, cut - start));
        start = cut;
    }
    syllables.append(word.mid(start));
    return syllables;
}

QVector<Piece> Splitter::pieces(const QString &text) const
{
    QVector<Piece> pieces;
    // What stays in the text's colour is kept in one piece: "l'" rather than "l" and "'".
    const auto add = [&pieces](const QString &part, int colour) {
        if (colour < 0 && !pieces.isEmpty() && pieces.last().colour < 0)
            pieces.last().text += part;
        else
            pieces.append({part, colour});
    };
    for (int i = 0; i < text.size();) {
        const bool letters = isWordLetter(text.at(i));
        int end = i;
        while (end < text.size() && isWordLetter(text.at(end)) == letters)
            ++end;
        const QString part = text.mid(i, end - i);
        if (!letters || !hasVowel(part)) {
            add(part, -1);
        } else {
            int colour = 0;
            for (const QString &syllable : split(part)) {
                add(syllable, colour);
                colour = 1 - colour;
            }
        }
        i = end;
    }
    return pieces;
}

QString Splitter::hyphenated(const QString &text) const
{
    QString result;
    int previous = -1;
    for (const Piece &piece : pieces(text)) {
        // Two syllables in a row are of one word: words always have something between them.
        if (piece.colour >= 0 && previous >= 0)
            result += u'-';
        result += piece.text;
        previous = piece.colour;
    }
    return result;
}

bool Splitter::hasCorrection(const QString &word) const
{
    return m_corrections.contains(lowered(word));
}

} // namespace Syllables
