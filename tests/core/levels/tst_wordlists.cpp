// SPDX-License-Identifier: GPL-3.0-or-later
// The ten word lists delivered with the program, checked the way a teacher
// would check them before a lesson: the file is what the program reads, every
// level's groups follow the level's rule, the French is spelled right, and
// every entry fits the box it is shown in.
#include "core/levels/BoxFit.h"
#include "core/platform/Speller.h"
#include "core/store/TextFile.h"
#include "core/levels/WordRules.h"
#include "core/levels/WordTable.h"
#include "core/levels/LevelTable.h"
#include "ui/widgets/Look.h"
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QSet>
#include <QtTest>

namespace {

QString fileOf(int level) { return QStringLiteral(ASSETS_DIR "/Fichier%1.txt").arg(level); }

// The groups of a level as the exercise screens read them.
QList<QStringList> groupsOf(int level)
{
    const Level &shape = Levels::level(level);
    WordTable table(shape.groups, shape.positions);
    table.load(fileOf(level));
    QList<QStringList> groups;
    for (int g = 1; g <= shape.groups; ++g) {
        QStringList group;
        for (int k = 1; k <= shape.positions; ++k)
            group.append(table.cell(g, k));
        groups.append(group);
    }
    return groups;
}

void addLevelRows(int from, int to)
{
    QTest::addColumn<int>("level");
    for (int level = from; level <= to; ++level)
        QTest::addRow("Fichier%d", level) << level;
}

// Share of the characters to change to turn one entry into the other.
double unlikeness(const QString &a, const QString &b)
{
    return double(WordRules::editDistance(a, b)) / double(std::max(a.size(), b.size()));
}

// The entries of a delivered list that break these rules of their level.
QStringList broken(int level, std::initializer_list<WordRules::Rule> rules)
{
    QStringList entries;
    for (const QStringList &group : groupsOf(level))
        entries += group;
    QStringList found;
    for (const WordRules::Hint &hint : WordRules::check(level, entries))
        if (std::find(rules.begin(), rules.end(), hint.rule) != rules.end())
            found.append(QStringLiteral("%1: %2").arg(entries.at(hint.line), hint.text));
    return found;
}

// Debian's French thesaurus (mythes-fr): each word with every synonym listed
// under it.
const QHash<QString, QSet<QString>> &thesaurus()
{
    static const QHash<QString, QSet<QString>> table = [] {
        QHash<QString, QSet<QString>> t;
        QFile file(QStringLiteral("/usr/share/mythes/th_fr_FR_v2.dat"));
        if (!file.open(QIODevice::ReadOnly))
            return t;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList head = lines.at(i).split(u'|');
            if (head.size() != 2)
                continue;
            QSet<QString> &synonyms = t[head.at(0)];
            const int meanings = head.at(1).toInt();
            for (int m = 0; m < meanings && i + 1 < lines.size(); ++m) {
                const QStringList meaning = lines.at(++i).split(u'|');
                for (qsizetype s = 1; s < meaning.size(); ++s)
                    synonyms.insert(meaning.at(s));
            }
        }
        return t;
    }();
    return table;
}

bool synonyms(const QString &a, const QString &b)
{
    return thesaurus().value(a).contains(b) || thesaurus().value(b).contains(a);
}

} // namespace

class TstWordLists : public QObject
{
    Q_OBJECT

private slots:
    // Windows-1252 with CR LF after every line, no byte-order mark, exactly
    // G x P lines, no empty entry and no stray space a pupil could not see.
    void fileFormat_data() { addLevelRows(1, 10); }
    void fileFormat()
    {
        QFETCH(int, level);
        QFile file(fileOf(level));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
        QCOMPARE(bytes.count('\n'), Levels::level(level).lineCount());
        for (const char c : bytes)
            QVERIFY2(uchar(c) >= 0x20 || c == '\r' || c == '\n', "control character");
        // Bytes Windows-1252 leaves undefined would not come back on a save.
        QCOMPARE(TextFile::encode(TextFile::decode(bytes)), bytes);
        for (const QStringList &group : groupsOf(level))
            for (const QString &entry : group)
                QVERIFY2(!entry.isEmpty(), "empty entry");
        const QStringList spaces = broken(level, {WordRules::Rule::Spaces});
        QVERIFY2(spaces.isEmpty(), qPrintable(spaces.join(u'\n')));
    }

    // A repeat would put two right answers on the screen.
    void noRepeatWithinGroup_data() { addLevelRows(1, 10); }
    void noRepeatWithinGroup()
    {
        QFETCH(int, level);
        const QStringList repeats = broken(level, {WordRules::Rule::Repeat});
        QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join(u'\n')));
    }

    void spelling()
    {
        // Words right in French that the dictionary does not know, each with
        // its reason. None is needed by the lists delivered today.
        const QSet<QString> allowed = {};

        Speller speller{{QStringLiteral(CLIGNOMOT_TEST_PLUGIN_DIR)}};
        QVERIFY2(speller.available(), "French dictionary missing: tools/deps.sh installs hunspell-fr");
        QStringList unknown;
        for (int level = 1; level <= Levels::Count; ++level)
            for (const QStringList &group : groupsOf(level))
                for (const QString &entry : group)
                    for (const Speller::Word &word : speller.unknownWords(entry))
                        if (!allowed.contains(entry.mid(word.start, word.length)))
                            unknown.append(entry.mid(word.start, word.length));
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u", ")));
    }

    // Every entry fits on one line of each box it can be shown in, in the
    // level's font, with a little air inside the border: the candidate boxes
    // (on levels 7 and 8 not the flashed position 9) and the box of the
    // flashed item (on level 6 it always shows "?????").
    void fitsItsBoxes_data() { addLevelRows(1, 10); }
    void fitsItsBoxes()
    {
        QFETCH(int, level);
        const Level &shape = Levels::level(level);
        QCOMPARE(QFontInfo(Look::times(shape.boxFontPt, true)).family(),
                 QStringLiteral("Liberation Serif"));
        for (const QStringList &group : groupsOf(level))
            for (qsizetype k = 1; k <= group.size(); ++k)
                QVERIFY2(BoxFit::overrun(level, int(k), group.at(k - 1)) <= 0,
                         qPrintable(group.at(k - 1)));
    }

    // The boxes of levels 1 to 8 show single words, in lower case.
    void singleWords_data() { addLevelRows(1, 8); }
    void singleWords()
    {
        QFETCH(int, level);
        const QStringList entries = broken(level, {WordRules::Rule::SingleWord});
        QVERIFY2(entries.isEmpty(), qPrintable(entries.join(u'\n')));
    }

    // Level 1: group g holds words of g + 1 letters.
    void level1Lengths()
    {
        const QStringList words = broken(1, {WordRules::Rule::GroupLength});
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'\n')));
    }

    // Levels 2 and 3: the five words of a group have one outline.
    void sameOutlineWithinGroup_data() { addLevelRows(2, 3); }
    void sameOutlineWithinGroup()
    {
        QFETCH(int, level);
        const QStringList words = broken(level, {WordRules::Rule::Outline});
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'\n')));
    }

    // Levels 2 and 3: the eight outlines differ by at least two letters, so
    // that the word is found by its shape; on level 3 the part of the outline
    // above the mask must do it alone.
    void outlinesFarApart_data() { addLevelRows(2, 3); }
    void outlinesFarApart()
    {
        QFETCH(int, level);
        const QStringList words = broken(level, {WordRules::Rule::OutlinesApart});
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'\n')));
    }

    // Level 4: sixty words of one length; one first letter per group, a
    // different one in each group.
    void level4FirstLetters()
    {
        const QStringList words = broken(4, {WordRules::Rule::SameLength, WordRules::Rule::FirstLetter,
                                             WordRules::Rule::LettersApart});
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'\n')));
    }

    // Level 5: the twelve words of a group begin with the group's syllable,
    // and the eight syllables are different.
    void level5Syllables()
    {
        const QStringList words = broken(5, {WordRules::Rule::Syllable, WordRules::Rule::SyllablesApart});
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'\n')));
    }

    // Level 7: position 8 is a synonym of the flashed position 9, and none of
    // the seven others is.
    void level7Synonyms()
    {
        QVERIFY2(!thesaurus().isEmpty(), "French thesaurus missing: install mythes-fr");
        for (const QStringList &group : groupsOf(7)) {
            QVERIFY2(synonyms(group.at(7), group.at(8)), qPrintable(group.at(7) + u' ' + group.at(8)));
            for (int k = 0; k < 7; ++k)
                QVERIFY2(!synonyms(group.at(k), group.at(8)), qPrintable(group.at(k) + u' ' + group.at(8)));
        }
    }

    // Level 8: position 8 is the opposite of position 9, not a synonym; and
    // none of the seven others is a synonym of that opposite, which would make
    // it a second opposite.
    void level8Opposites()
    {
        QVERIFY2(!thesaurus().isEmpty(), "French thesaurus missing: install mythes-fr");
        for (const QStringList &group : groupsOf(8)) {
            QVERIFY2(!synonyms(group.at(7), group.at(8)), qPrintable(group.at(7) + u' ' + group.at(8)));
            for (int k = 0; k < 7; ++k)
                QVERIFY2(!synonyms(group.at(k), group.at(7)), qPrintable(group.at(k) + u' ' + group.at(7)));
        }
    }

    // Level 9: noun groups of a few lower-case words without end punctuation,
    // each a variant of the group's first one (gender, number, article or
    // adjective).
    void level9NounGroups()
    {
        for (const QStringList &group : groupsOf(9))
            for (const QString &entry : group) {
                const qsizetype words = entry.split(u' ').size();
                QVERIFY2(words >= 2 && words <= 4, qPrintable(entry));
                for (const QChar c : entry)
                    QVERIFY2((c.isLetter() && c.isLower()) || c == u' ' || c == u'\'', qPrintable(entry));
                QVERIFY2(unlikeness(entry, group.first()) <= 0.6, qPrintable(entry));
            }
    }

    // Level 10: sentences, each differing from the group's first one by a
    // word or an ending (with the agreements it brings along).
    void level10Sentences()
    {
        for (const QStringList &group : groupsOf(10))
            for (const QString &sentence : group) {
                QVERIFY2(sentence.front().isUpper(), qPrintable(sentence));
                QVERIFY2(QStringLiteral(".!?").contains(sentence.back()), qPrintable(sentence));
                QVERIFY2(WordRules::editDistance(sentence.split(u' '), group.first().split(u' ')) <= 4,
                         qPrintable(sentence));
                QVERIFY2(unlikeness(sentence, group.first()) <= 0.35, qPrintable(sentence));
            }
    }
};

QTEST_MAIN(TstWordLists)
#include "tst_wordlists.moc"
