// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels/WordRules.h"
#include "core/store/TextFile.h"
#include "core/levels/LevelTable.h"
#include <QHash>
#include <algorithm>

namespace WordRules {
namespace {

// One group of the list: where its entries are, and the non-empty ones.
struct Group
{
    int number;      // from 1
    int firstLine;   // index of its first entry
    // All P entries of the group in order, with empty strings for missing ones, so that index k is
    // position k and firstLine + k is the line in the whole list.
    QStringList entries;
};

// Always builds exactly G groups of P entries. When entries is shorter, it pads with empty
// strings, and it ignores anything past G x P.
QList<Group> groupsOf(int level, const QStringList &entries)
{
    const Level &shape = Levels::level(level);
    QList<Group> groups;
    for (int g = 0; g < shape.groups; ++g) {
        Group group{g + 1, g * shape.positions, {}};
        for (int k = 0; k < shape.positions; ++k) {
            const int line = g * shape.positions + k;
            group.entries.append(line < entries.size() ? entries.at(line) : QString());
        }
        groups.append(group);
    }
    return groups;
}

// The value most entries of a group share (the earliest on a tie), so that
// a single stray entry is the one shown, not the group's first one.
template <class Key, class KeyOf>
Key mostCommon(const QStringList &entries, KeyOf keyOf)
{
    // Empty entries are skipped. If every entry is empty, best stays Key{}: an empty string, 0 or
    // a null QChar.
    QHash<Key, int> counts;
    Key best{};
    int bestCount = 0;
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            continue;
        const Key key = keyOf(entry);
        const int count = ++counts[key];
        // Only a strictly higher count replaces best, so on a tie the value that reached that
        // count first wins. For "ab", "cd", "ab", "cd", "ab" reaches 2 first, and the later 2 for
        // "cd" does not displace it.
        if (count > bestCount) {
            best = key;
            bestCount = count;
        }
    }
    return best;
}

QString commonPrefix(const QStringList &words)
{
    // Cut back one character at a time until every word starts with it. For "chat" and "chien"
    // this gives "ch", and for an empty list it gives an empty string.
    QString common = words.isEmpty() ? QString() : words.first();
    for (const QString &word : words)
        while (!word.startsWith(common))
            common.chop(1);
    return common;
}

// The syllable of a level-5 group: the longest beginning shared by the words
// that agree on their first two letters, the most of them.
QString syllableOf(const QStringList &entries)
{
    // For "papa", "patte", "pardon", "moto", the most common start is "pa". "moto" is left out of
    // members, so it cannot shorten the prefix to nothing, and the syllable comes out as "pa".
    const QString start = mostCommon<QString>(entries, [](const QString &w) { return w.left(2); });
    QStringList members;
    for (const QString &entry : entries)
        if (!entry.isEmpty() && entry.startsWith(start))
            members.append(entry);
    return commonPrefix(members);
}

// What keeps an entry from being one word in small letters: the first
// character that does. A character the list cannot hold is named by the
// editor's own hint.
QString notSingleWord(const QString &entry)
{
    for (const QChar c : entry) {
        // Lower-case letters pass. Characters the list cannot encode also pass, because they are
        // left to the editor's own hint rather than reported twice.
        if ((c.isLetter() && c.isLower()) || !TextFile::encodable(QString(c)))
            continue;
        // When simplified() leaves no inner space, the space is only at an end. Rule::Spaces
        // already reports that.
        if (c.isSpace() && !entry.simplified().contains(u' '))
            continue; // a space at an end: the rule of spaces says it
        if (c.isSpace())
            return QStringLiteral("Plusieurs mots : ce niveau n'en montre qu'un par case.");
        if (c.isUpper())
            return QStringLiteral("Majuscule « %1 » : les mots de ce niveau sont en minuscules.")
                .arg(c);
        if (c.isDigit())
            return QStringLiteral("Chiffre « %1 » dans le mot.").arg(c);
        return QStringLiteral("Signe « %1 » dans le mot.").arg(c);
    }
    return QString();
}

class Checker
{
public:
    // Built for one level and one list. check() makes a fresh Checker for each call, so m_hints
    // starts empty every time.
    Checker(int level, const QStringList &entries)
        : m_level(level), m_groups(groupsOf(level, entries))
    {
    }

    QList<Hint> run()
    {
        for (const Group &group : std::as_const(m_groups)) {
            spacesAndRepeats(group);
            // Levels 1 to 8 show one word per box. Level 1 also ties a word's length to its group
            // number.
            if (m_level <= 8)
                singleWords(group);
            if (m_level == 1)
                groupLength(group);
        }
        // Rules that compare groups with each other depend on the level: outlines for 2 and 3,
        // first letters and length for 4, syllables for 5.
        if (m_level == 2 || m_level == 3)
            outlines(m_level == 3);
        if (m_level == 4)
            firstLetters();
        if (m_level == 5)
            syllables();
        // A stable sort keeps hints for the same line in the order the rules added them: spaces
        // and repeats first, then the level's own rules.
        std::stable_sort(m_hints.begin(), m_hints.end(),
                         [](const Hint &a, const Hint &b) { return a.line < b.line; });
        return m_hints;
    }

private:
    void add(const Group &group, int k, Rule rule, const QString &text)
    {
        // firstLine + k turns a place in the group into an index into the whole list, the one the
        // editor shows.
        m_hints.append({group.firstLine + k, rule, text});
    }
    // Every non-empty entry of a group, for a rule between groups.
    void addAll(const Group &group, Rule rule, const QString &text)
    {
        for (int k = 0; k < group.entries.size(); ++k)
            if (!group.entries.at(k).isEmpty())
                add(group, k, rule, text);
    }

    void spacesAndRepeats(const Group &group)
    {
        for (int k = 0; k < group.entries.size(); ++k) {
            const QString &entry = group.entries.at(k);
            if (entry.isEmpty())
                continue;
            if (entry != entry.simplified())
                add(group, k, Rule::Spaces,
                    QStringLiteral("Espace en trop : au début, à la fin ou deux de suite. "
                                   "L'élève ne le verrait pas."));
            // indexOf finds the first copy, so only later copies are marked. In "a", "b", "a",
            // only position 2 gets Rule::Repeat.
            if (group.entries.indexOf(entry) < k)
                add(group, k, Rule::Repeat,
                    QStringLiteral("Déjà dans ce groupe : il y aurait deux bonnes réponses "
                                   "à l'écran."));
        }
    }

    void singleWords(const Group &group)
    {
        for (int k = 0; k < group.entries.size(); ++k) {
            const QString &entry = group.entries.at(k);
            if (const QString fault = notSingleWord(entry); !fault.isEmpty())
                add(group, k, Rule::SingleWord, fault);
        }
    }

    void groupLength(const Group &group)
    {
        // Group 1 holds words of 2 letters, group 3 words of 4 letters. size() counts UTF-16
        // units.
        const int letters = group.number + 1;
        for (int k = 0; k < group.entries.size(); ++k) {
            const QString &entry = group.entries.at(k);
            if (!entry.isEmpty() && entry.size() != letters)
                add(group, k, Rule::GroupLength,
                    QStringLiteral("Ce mot a %1 lettres au lieu de %2, comme les autres mots "
                                   "du groupe.")
                        .arg(entry.size())
                        .arg(letters));
        }
    }

    void outlines(bool upperOnly)
    {
        QStringList shapes;
        for (const Group &group : std::as_const(m_groups)) {
            // The group's outline is the one most of its entries share. Only entries that differ
            // from it are marked, not the group's first entry.
            const QString shape = mostCommon<QString>(group.entries, outline);
            for (int k = 0; k < group.entries.size(); ++k) {
                const QString &entry = group.entries.at(k);
                if (!entry.isEmpty() && outline(entry) != shape)
                    add(group, k, Rule::Outline,
                        QStringLiteral("Ce mot n'a pas la silhouette des autres mots du groupe "
                                       "(lettres qui montent, qui descendent, lettres courtes "
                                       "aux mêmes places)."));
            }
            // Above the mask a descender looks like a short letter.
            shapes.append(upperOnly ? QString(shape).replace(u'D', u'.') : shape);
        }
        // Each group is compared with every earlier one. Outlines less than two edits apart are
        // too alike: "T..." and "T..D" differ by one edit. Groups with no entries have an empty
        // shape and are skipped.
        for (int b = 0; b < m_groups.size(); ++b)
            for (int a = 0; a < b; ++a) {
                if (shapes.at(a).isEmpty() || shapes.at(b).isEmpty() ||
                    editDistance(shapes.at(a), shapes.at(b)) >= 2)
                    continue;
                addAll(m_groups.at(b), Rule::OutlinesApart,
                       (upperOnly ? QStringLiteral("Au-dessus du cache, la silhouette de ce groupe "
                                                   "ressemble trop à celle du groupe %1")
                                  : QStringLiteral("La silhouette de ce groupe ressemble trop à "
                                                   "celle du groupe %1"))
                               .arg(a + 1) +
                           QStringLiteral(" : moins de deux lettres de forme différente."));
                // Only the first close earlier group is named, so a group gets one OutlinesApart
                // hint for each entry.
                break;
            }
    }

    void firstLetters()
    {
        QStringList all;
        for (const Group &group : std::as_const(m_groups))
            all += group.entries;
        const auto sizeOf = [](const QString &w) { return int(w.size()); };
        // The length is taken over the whole level, while the first letter is taken per group.
        // front() is only called on non-empty entries, because mostCommon and the loop both skip
        // empty ones.
        const int length = mostCommon<int>(all, sizeOf);
        QList<QChar> letters;
        for (const Group &group : std::as_const(m_groups)) {
            const QChar letter = mostCommon<QChar>(group.entries, [](const QString &w) { return w.front(); });
            for (int k = 0; k < group.entries.size(); ++k) {
                const QString &entry = group.entries.at(k);
                if (entry.isEmpty())
                    continue;
                if (entry.size() != length)
                    add(group, k, Rule::SameLength,
                        QStringLiteral("Ce mot a %1 lettres au lieu de %2, comme les autres mots "
                                       "du niveau.")
                            .arg(entry.size())
                            .arg(length));
                if (entry.front() != letter)
                    add(group, k, Rule::FirstLetter,
                        QStringLiteral("Ce mot commence par « %1 » au lieu de « %2 », comme les "
                                       "autres mots du groupe.")
                            .arg(entry.front())
                            .arg(letter));
            }
            // A group with no entries has a null letter and is never matched. It is still
            // appended, so that index earlier + 1 is the number of the earlier group.
            const qsizetype earlier = letter.isNull() ? -1 : letters.indexOf(letter);
            if (earlier >= 0)
                addAll(group, Rule::LettersApart,
                       QStringLiteral("Ce groupe commence par « %1 », comme le groupe %2.")
                           .arg(letter)
                           .arg(earlier + 1));
            letters.append(letter);
        }
    }

    void syllables()
    {
        QStringList found;
        for (const Group &group : std::as_const(m_groups)) {
            const QString syllable = syllableOf(group.entries);
            for (int k = 0; k < group.entries.size(); ++k) {
                const QString &entry = group.entries.at(k);
                if (entry.isEmpty())
                    continue;
                // A shared start under two letters counts as no syllable, and every entry of the
                // group gets the same message. Otherwise a textual prefix is only accepted if
                // reading also cuts the word there.
                if (syllable.size() < 2 || !entry.startsWith(syllable))
                    add(group, k, Rule::Syllable,
                        syllable.size() < 2
                            ? QStringLiteral("Les mots de ce groupe ne commencent pas par une "
                                             "même syllabe.")
                            : QStringLiteral("Ce mot ne commence pas par la syllabe du groupe, "
                                             "« %1 ».")
                                  .arg(syllable));
                else if (!startsWithSyllable(entry, syllable))
                    add(group, k, Rule::Syllable,
                        QStringLiteral("« %1 » n'est pas la première syllabe de ce mot quand on "
                                       "le lit.")
                            .arg(syllable));
            }
            // Syllables are too close when one begins the other, as "ma" and "mar" do. Only the
            // later group is marked. found grows even for short syllables, so a + 1 stays the
            // group number.
            if (syllable.size() >= 2)
                for (int a = 0; a < found.size(); ++a) {
                    const QString &other = found.at(a);
                    if (other.size() < 2 || !(syllable.startsWith(other) || other.startsWith(syllable)))
                        continue;
                    addAll(group, Rule::SyllablesApart,
                           QStringLiteral("La syllabe « %1 » est trop proche de celle du groupe %2, "
                                          "« %3 ».")
                               .arg(syllable, QString::number(a + 1), other));
                    break;
                }
            found.append(syllable);
        }
    }

    int m_level;
    QList<Group> m_groups;
    QList<Hint> m_hints;
};

// Edit distance kept in one row. diagonal holds the previous row's value at j - 1 before it is
// overwritten. "T.." against "T.D" gives 1, through one substitution.
template <class Seq>
int distance(const Seq &a, const Seq &b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

QList<Hint> check(int level, const QStringList &entries)
{
    return Checker(level, entries).run();
}

QString outline(const QString &word)
{
    QString shape;
    for (const QChar c : word) {
        // Accented letters are classed by their first decomposed character, so é counts as e. ç
        // decomposes to c, which rises no more than c does, so it is tested on its own as a
        // descender.
        const QChar base = c.decomposition().isEmpty() ? c : c.decomposition().at(0);
        if (c == QChar(u'ç') || QStringLiteral("gjpqy").contains(base))
            shape += u'D';
        else if (QStringLiteral("bdfhklt").contains(base))
            shape += u'T';
        else
            shape += u'.';
    }
    return shape;
}

// The outline as seen above the grey mask, where descenders are hidden and look like short
// letters.
QString upperOutline(const QString &word)
{
    return outline(word).replace(u'D', u'.');
}

int editDistance(const QString &a, const QString &b) { return distance(a, b); }
int editDistance(const QStringList &a, const QStringList &b) { return distance(a, b); }

bool startsWithSyllable(const QString &word, const QString &syllable)
{
    static const QString vowels = QStringLiteral("aàâeéèêëiîïoôuùûüy");
    static const QStringList joinedVowels = {"ai", "au", "ei", "eu", "oi", "ou", "ay", "ey", "oy"};
    static const QStringList openings = {"bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl", "gn",
                                         "gr", "ph", "pl", "pr", "qu", "th", "tr", "vr"};
    // Two characters after the syllable are needed to judge the cut. "pa" in "pas" gives false,
    // because 3 < 2 + 2.
    if (!word.startsWith(syllable) || word.size() < syllable.size() + 2)
        return false;
    const QChar next = word.at(syllable.size());
    const QChar after = word.at(syllable.size() + 1);
    // A vowel right after the syllable keeps the cut unless it forms a pair read as one with the
    // syllable's last letter. "pa" in "paix" fails on "ai".
    if (vowels.contains(next))
        return !joinedVowels.contains(QString(syllable.back()) + next);
    // A consonant after the syllable opens the next one if a vowel follows it, or if the two
    // consonants open together. "ta" in "table" passes on "bl", and "ca" in "cartable" fails
    // because "rt" does not open a syllable.
    return vowels.contains(after) || openings.contains(QString(next) + after);
}

} // namespace WordRules
