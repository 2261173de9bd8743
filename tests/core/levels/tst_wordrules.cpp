// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a level's word list follows, on the delivered lists and on lists
// with one group or one entry changed the way a teacher might change it.
#include "core/levels/BoxFit.h"
#include "core/platform/Speller.h"
#include "core/store/TextFile.h"
#include "core/levels/WordRules.h"
#include "core/levels/LevelTable.h"
#include <QtTest>

using WordRules::Rule;
Q_DECLARE_METATYPE(WordRules::Rule)

namespace {

QStringList delivered(int level)
{
    QStringList lines = TextFile::readLines(QStringLiteral(ASSETS_DIR "/Fichier%1.txt").arg(level));
    lines.resize(Levels::level(level).lineCount());
    return lines;
}

QStringList lineAndRule(const QList<WordRules::Hint> &hints)
{
    QStringList found;
    for (const WordRules::Hint &hint : hints)
        found.append(QStringLiteral("%1 %2").arg(hint.line).arg(int(hint.rule)));
    return found;
}

} // namespace

class TstWordRules : public QObject
{
    Q_OBJECT

private slots:
    void deliveredListsPass_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= Levels::Count; ++level)
            QTest::addRow("Fichier%d", level) << level;
    }
    void deliveredListsPass()
    {
        QFETCH(int, level);
        const QList<WordRules::Hint> hints = WordRules::check(level, delivered(level));
        QVERIFY2(hints.isEmpty(), qPrintable(hints.isEmpty() ? QString() : hints.first().text));
    }

    // Entries from `line` on replaced in a delivered list; the rule broken at
    // `line`, or none when the change is a good one.
    void changedList_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<Rule>("rule");

        const auto good = [](const char *name, int level, int line, const QStringList &entries) {
            QTest::newRow(name) << level << line << entries << false << Rule::Spaces;
        };
        const auto bad = [](const char *name, int level, int line, const QStringList &entries, Rule rule) {
            QTest::newRow(name) << level << line << entries << true << rule;
        };
        good("1 three letters in group 2", 1, 5, {"mur"});
        bad("1 four letters in group 2", 1, 5, {"lait"}, Rule::GroupLength);
        bad("1 capital", 1, 0, {"Os"}, Rule::SingleWord);
        bad("1 repeat", 1, 1, {"os"}, Rule::Repeat);
        bad("1 leading space", 1, 0, {" os"}, Rule::Spaces);
        good("2 same outline", 2, 0, {"rue"});
        bad("2 other outline", 2, 0, {"lit"}, Rule::Outline);
        bad("2 two words", 2, 0, {"un ami"}, Rule::SingleWord);
        // T.D.. is far enough from the first groups' outlines in full, but
        // above level 3's mask it is T...., one letter from lune's T...
        good("2 group of T.D..", 2, 5, {"leçon", "tapis", "lapin", "dogme", "tiges"});
        bad("3 group of T.D.. close above the mask", 3, 5,
            {"leçon", "tapis", "lapin", "dogme", "tiges"}, Rule::OutlinesApart);
        bad("3 other outline", 3, 0, {"ami"}, Rule::Outline);
        good("4 five letters with b", 4, 0, {"barbe"});
        bad("4 six letters", 4, 0, {"ballon"}, Rule::SameLength);
        bad("4 other first letter", 4, 0, {"sable"}, Rule::FirstLetter);
        bad("4 second group with b", 4, 5, {"barbe", "biche", "bouée", "brave", "bocal"},
            Rule::LettersApart);
        good("5 ca word", 5, 0, {"cabas"});
        bad("5 other syllable", 5, 0, {"maman"}, Rule::Syllable);
        bad("5 ca not a syllable of caisse", 5, 0, {"caisse"}, Rule::Syllable);
        bad("5 second group of ca", 5, 12, delivered(5).mid(0, 12), Rule::SyllablesApart);
        good("6 fruit", 6, 0, {"melon"});
        bad("6 repeat", 6, 1, {"pomme"}, Rule::Repeat);
        bad("7 two words", 7, 0, {"très fatigué"}, Rule::SingleWord);
        bad("8 capital", 8, 0, {"Rouge"}, Rule::SingleWord);
        good("9 noun group", 9, 0, {"le gros chat"});
        bad("9 double space", 9, 0, {"le  petit chat"}, Rule::Spaces);
        bad("9 repeat", 9, 1, {"le petit chat"}, Rule::Repeat);
        good("10 sentence", 10, 0, {"Le chat dort sur le lit du salon."});
        bad("10 trailing space", 10, 0, {"Le chat dort sur le tapis du salon. "}, Rule::Spaces);
        bad("10 repeat", 10, 1, {"Le chat dort sur le tapis du salon."}, Rule::Repeat);
    }
    void changedList()
    {
        QFETCH(int, level);
        QFETCH(int, line);
        QFETCH(QStringList, entries);
        QFETCH(bool, broken);
        QFETCH(Rule, rule);
        QStringList list = delivered(level);
        for (int i = 0; i < entries.size(); ++i)
            list[line + i] = entries.at(i);
        const QStringList found = lineAndRule(WordRules::check(level, list));
        if (!broken)
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u", ")));
        else
            QVERIFY2(found.contains(QStringLiteral("%1 %2").arg(line).arg(int(rule))),
                     qPrintable(found.join(u", ")));
    }

    // One stray word is the one shown, not the group's first word, and the
    // teacher reads the rule with the group's own letter.
    void strayWordAloneShown()
    {
        QStringList list = delivered(4);
        list[2] = QStringLiteral("sable");
        const QList<WordRules::Hint> hints = WordRules::check(4, list);
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints.first().line, 2);
        QCOMPARE(hints.first().text,
                 QStringLiteral("Ce mot commence par « s » au lieu de « b », comme les autres mots "
                                "du groupe."));
    }

    // An empty box breaks no rule, and the rules between entries leave it out.
    void emptyEntriesLeftOut()
    {
        QStringList list = delivered(4);
        for (int i = 0; i < 3; ++i)
            list[i] = QString();
        QVERIFY(WordRules::check(4, list).isEmpty());
        QVERIFY(WordRules::check(4, QStringList(60)).isEmpty());
    }

    void fit_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("fits");
        QTest::newRow("4 ballon") << 4 << 1 << "ballon" << true;
        QTest::newRow("4 long word") << 4 << 1 << "anticonstitutionnellement" << false;
        QTest::newRow("10 sentence") << 10 << 1 << "Le chat dort sur le tapis du salon." << true;
        QTest::newRow("10 long sentence") << 10 << 1
            << "Le petit chat gris de ma grand-mère dort tout l'après-midi sur le grand tapis rouge."
            << false;
        // The flashed word of level 7 is shown in the narrower reference box.
        QTest::newRow("7 candidate") << 7 << 1 << "extraordinaire" << true;
        QTest::newRow("7 flashed") << 7 << 9 << "extraordinaire" << false;
    }
    void fit()
    {
        QFETCH(int, level);
        QFETCH(int, position);
        QFETCH(QString, entry);
        QFETCH(bool, fits);
        QCOMPARE(BoxFit::overrun(level, position, entry) <= 0, fits);
    }

    void millimetres()
    {
        QCOMPARE(BoxFit::millimetres(1), 1);
        QCOMPARE(BoxFit::millimetres(96), 26); // 25.4 mm, rounded up
    }

    void spelling()
    {
        Speller speller{{QStringLiteral(CLIGNOMOT_TEST_PLUGIN_DIR)}};
        QVERIFY(speller.available());
        const QString text = QStringLiteral("L'œuf de la maisson est à côté de l’arc-en-ciel, 12 fois.");
        const QList<Speller::Word> unknown = speller.unknownWords(text);
        QCOMPARE(unknown.size(), 1);
        QCOMPARE(text.mid(unknown.first().start, unknown.first().length), QStringLiteral("maisson"));
        // Without the spelling plugin every word is known: no hint, no stop.
        Speller without{{QStringLiteral("/nonexistent")}};
        QVERIFY(!without.available());
        QVERIFY(without.unknownWords(text).isEmpty());
        QVERIFY(speller.suggestions(QStringLiteral("maisson")).contains(QStringLiteral("maison")));
    }
};

QTEST_MAIN(TstWordRules)
#include "tst_wordrules.moc"
