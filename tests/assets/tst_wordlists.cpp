// SPDX-License-Identifier: GPL-3.0-or-later
// The ten word lists delivered with the program, checked the way a teacher
// would check them before a lesson: the file is what the program reads, every
// level's groups follow the level's rule, the French is spelled right, and
// every entry fits the box it is shown in.
#include "data/TextFile.h"
#include "data/WordTable.h"
#include "exercises/LevelTable.h"
#include "widgets/Look.h"
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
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

template <class Seq>
int editDistance(const Seq &a, const Seq &b)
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

// Share of the characters to change to turn one entry into the other.
double unlikeness(const QString &a, const QString &b)
{
    return double(editDistance(a, b)) / double(std::max(a.size(), b.size()));
}

// The outline of a word as the eye takes it in: 'T' for a letter rising above
// the others, 'D' for one going below the line, '.' for a short one. Accents
// and dots do not change a letter's class; the cedilla hangs below.
QString outline(const QString &word)
{
    QString shape;
    for (const QChar c : word) {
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

// What is left of the outline once the lower half of the box is masked.
QString upperOutline(const QString &word) { return outline(word).replace(u'D', u'.'); }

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

// The first syllable is what a pupil reads first: after it comes a vowel that
// does not join the syllable's vowel (po-ème, not ma-ison), or a consonant,
// or two consonants that open a syllable together (ca-price, not car-ton).
bool startsWithSyllable(const QString &word, const QString &syllable)
{
    static const QString vowels = QStringLiteral("aàâeéèêëiîïoôuùûüy");
    static const QStringList joinedVowels = {"ai", "au", "ei", "eu", "oi", "ou", "ay", "ey", "oy"};
    static const QStringList openings = {"bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl", "gn",
                                         "gr", "ph", "pl", "pr", "qu", "th", "tr", "vr"};
    if (!word.startsWith(syllable) || word.size() < syllable.size() + 2)
        return false;
    const QChar next = word.at(syllable.size());
    const QChar after = word.at(syllable.size() + 1);
    if (vowels.contains(next))
        return !joinedVowels.contains(QString(syllable.back()) + next);
    return vowels.contains(after) || openings.contains(QString(next) + after);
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
            for (const QString &entry : group) {
                QVERIFY2(!entry.isEmpty(), "empty entry");
                QVERIFY2(entry == entry.simplified(), qPrintable(entry));
            }
    }

    // A repeat would put two right answers on the screen.
    void noRepeatWithinGroup_data() { addLevelRows(1, 10); }
    void noRepeatWithinGroup()
    {
        QFETCH(int, level);
        for (const QStringList &group : groupsOf(level))
            QVERIFY2(QSet<QString>(group.begin(), group.end()).size() == group.size(),
                     qPrintable(group.join(u", ")));
    }

    void spelling()
    {
        // Words right in French that the dictionary does not know, each with
        // its reason. None is needed by the lists delivered today.
        const QSet<QString> allowed = {};

        const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
        QVERIFY2(!hunspell.isEmpty(), "hunspell missing: tools/deps.sh test installs it");
        QStringList entries;
        for (int level = 1; level <= Levels::Count; ++level)
            for (const QStringList &group : groupsOf(level))
                entries += group;
        QProcess process;
        process.start(hunspell, {"-d", "fr_FR", "-i", "UTF-8", "-l"});
        QVERIFY(process.waitForStarted());
        process.write(entries.join(u'\n').toUtf8() + '\n');
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QStringList unknown;
        const QString misspelled = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString &word : misspelled.split(u'\n', Qt::SkipEmptyParts))
            if (!allowed.contains(word))
                unknown.append(word);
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
        const QFont candidateFont = Look::times(shape.boxFontPt, true);
        const QFont flashFont = Look::times(shape.refFontPt, true);
        QCOMPARE(QFontInfo(candidateFont).family(), QStringLiteral("Liberation Serif"));
        const int air = 2 * (1 + 2); // a one-pixel border and two pixels of air each side
        const bool flashed9 = shape.positions == 9;
        for (const QStringList &group : groupsOf(level))
            for (qsizetype k = 1; k <= group.size(); ++k) {
                const QString &entry = group.at(k - 1);
                const bool candidate = !flashed9 || k <= 8;
                const bool flashed = shape.fixedFlash().isEmpty() && (!flashed9 || k == 9);
                if (candidate)
                    QVERIFY2(QFontMetrics(candidateFont).horizontalAdvance(entry)
                                 <= Look::twips(shape.boxWidth) - air,
                             qPrintable(entry));
                if (flashed)
                    QVERIFY2(QFontMetrics(flashFont).horizontalAdvance(entry)
                                 <= Look::twips(shape.refWidth) - air,
                             qPrintable(entry));
            }
    }

    // The boxes of levels 1 to 8 show single words, in lower case.
    void singleWords_data() { addLevelRows(1, 8); }
    void singleWords()
    {
        QFETCH(int, level);
        for (const QStringList &group : groupsOf(level))
            for (const QString &entry : group)
                for (const QChar c : entry)
                    QVERIFY2(c.isLetter() && c.isLower(), qPrintable(entry));
    }

    // Level 1: group g holds words of g + 1 letters.
    void level1Lengths()
    {
        const QList<QStringList> groups = groupsOf(1);
        for (qsizetype g = 0; g < groups.size(); ++g)
            for (const QString &word : groups.at(g))
                QVERIFY2(word.size() == g + 2, qPrintable(word));
    }

    // Levels 2 and 3: the five words of a group have one outline.
    void sameOutlineWithinGroup_data() { addLevelRows(2, 3); }
    void sameOutlineWithinGroup()
    {
        QFETCH(int, level);
        for (const QStringList &group : groupsOf(level))
            for (const QString &word : group)
                QVERIFY2(outline(word) == outline(group.first()),
                         qPrintable(word + u' ' + group.first()));
    }

    // Levels 2 and 3: the eight outlines differ by at least two letters, so
    // that the word is found by its shape; on level 3 the part of the outline
    // above the mask must do it alone.
    void outlinesFarApart_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("upperHalfOnly");
        QTest::newRow("Fichier2") << 2 << false;
        QTest::newRow("Fichier3") << 3 << true;
    }
    void outlinesFarApart()
    {
        QFETCH(int, level);
        QFETCH(bool, upperHalfOnly);
        const QList<QStringList> groups = groupsOf(level);
        for (qsizetype a = 0; a < groups.size(); ++a)
            for (qsizetype b = a + 1; b < groups.size(); ++b) {
                const QString &one = groups.at(a).first();
                const QString &other = groups.at(b).first();
                const int apart = upperHalfOnly ? editDistance(upperOutline(one), upperOutline(other))
                                                : editDistance(outline(one), outline(other));
                QVERIFY2(apart >= 2, qPrintable(one + u' ' + other));
            }
    }

    // Level 4: sixty words of one length; one first letter per group, a
    // different one in each group.
    void level4FirstLetters()
    {
        const QList<QStringList> groups = groupsOf(4);
        QSet<QChar> letters;
        for (const QStringList &group : groups) {
            for (const QString &word : group) {
                QVERIFY2(word.size() == groups.first().first().size(), qPrintable(word));
                QVERIFY2(word.front() == group.first().front(), qPrintable(word));
            }
            letters.insert(group.first().front());
        }
        QCOMPARE(letters.size(), groups.size());
    }

    // Level 5: the twelve words of a group begin with the group's syllable,
    // and the eight syllables are different.
    void level5Syllables()
    {
        QStringList syllables;
        for (const QStringList &group : groupsOf(5)) {
            QString common = group.first();
            for (const QString &word : group)
                while (!word.startsWith(common))
                    common.chop(1);
            QVERIFY2(common.size() >= 2, qPrintable(group.join(u", ")));
            for (const QString &word : group)
                QVERIFY2(startsWithSyllable(word, common), qPrintable(word + u' ' + common));
            for (const QString &other : syllables)
                QVERIFY2(!common.startsWith(other) && !other.startsWith(common),
                         qPrintable(common + u' ' + other));
            syllables.append(common);
        }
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
                QVERIFY2(editDistance(sentence.split(u' '), group.first().split(u' ')) <= 4,
                         qPrintable(sentence));
                QVERIFY2(unlikeness(sentence, group.first()) <= 0.35, qPrintable(sentence));
            }
    }
};

QTEST_MAIN(TstWordLists)
#include "tst_wordlists.moc"
