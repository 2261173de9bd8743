// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of every level over many seeded trials: which items reach which
// box, what is flashed, what is the answer, and the shuffle.
#include "Doubles.h"
#include "core/levels/WordTable.h"
#include "core/trial/TrialDraw.h"
#include "core/levels/LevelTable.h"
#include <QSet>
#include <QtTest>

namespace {
constexpr int kDraws = 3000;

// Cell (g, k) holds "g.k", so a candidate tells where it came from.
WordTable numberedTable(int groups, int positions)
{
    WordTable table(groups, positions);
    for (int g = 1; g <= groups; ++g)
        for (int k = 1; k <= positions; ++k)
            table.setCell(g, k, QStringLiteral("%1.%2").arg(g).arg(k));
    return table;
}
int groupOf(const QString &text) { return text.section(QLatin1Char('.'), 0, 0).toInt(); }
int positionOf(const QString &text) { return text.section(QLatin1Char('.'), 1, 1).toInt(); }
} // namespace

class TestTrialDraw : public QObject
{
    Q_OBJECT
private slots:
    void levelDraws_data();
    void levelDraws();
    void shuffleIsOneCycle_data();
    void shuffleIsOneCycle();
    void drawnAroundAnAnswer_data();
    void drawnAroundAnAnswer();
};

void TestTrialDraw::levelDraws_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<QString>("kind"); // each: one of each group; whole: one group; at8
    QTest::addColumn<bool>("shuffled");

    QTest::newRow("1") << 1 << 8 << 5 << 8 << "each" << false;
    QTest::newRow("2") << 2 << 8 << 5 << 8 << "each" << false;
    QTest::newRow("3") << 3 << 8 << 5 << 8 << "each" << true;
    QTest::newRow("4") << 4 << 12 << 5 << 12 << "each" << true;
    QTest::newRow("5") << 5 << 8 << 12 << 12 << "whole" << true;
    QTest::newRow("6") << 6 << 8 << 8 << 8 << "at8" << true;
    QTest::newRow("7") << 7 << 10 << 9 << 8 << "at8" << true;
    QTest::newRow("8") << 8 << 10 << 9 << 8 << "at8" << true;
    QTest::newRow("9") << 9 << 10 << 8 << 8 << "whole" << true;
    QTest::newRow("10") << 10 << 10 << 8 << 8 << "whole" << true;
}

void TestTrialDraw::levelDraws()
{
    QFETCH(int, level);
    QFETCH(int, groups);
    QFETCH(int, positions);
    QFETCH(int, candidates);
    QFETCH(QString, kind);
    QFETCH(bool, shuffled);

    const Level &lv = Levels::level(level);
    QCOMPARE(lv.groups, groups);
    QCOMPARE(lv.positions, positions);
    QCOMPARE(lv.candidates, candidates);
    const WordTable table = numberedTable(groups, positions);

    QSet<int> answerBoxes;   // boxes the answer was shown in
    QSet<int> groupsDrawn;   // whole-group levels: which groups came up
    QSet<int> positionsUsed; // one-of-each levels: which entries came up
    for (int seed = 1; seed <= kDraws; ++seed) {
        SeededRandom random(static_cast<quint64>(seed));
        const Draw d = TrialDraw::draw(lv, table, random);
        QCOMPARE(d.candidates.size(), candidates);
        const int answerBox = static_cast<int>(d.candidates.indexOf(d.answer));
        QVERIFY2(answerBox >= 0, "the answer is among the candidates");
        QCOMPARE(d.candidates.count(d.answer), 1);
        answerBoxes.insert(answerBox);

        if (kind == QLatin1String("each")) {
            QSet<int> seen;
            for (int box = 0; box < candidates; ++box) {
                const int g = groupOf(d.candidates.at(box));
                seen.insert(g);
                positionsUsed.insert(positionOf(d.candidates.at(box)));
                if (shuffled)
                    QVERIFY2(g != box + 1, qPrintable(QStringLiteral("group %1 in box %2").arg(g).arg(box)));
                else
                    QCOMPARE(g, box + 1);
            }
            QCOMPARE(seen.size(), groups); // one of each group
            QCOMPARE(d.flashed, d.answer);
            continue;
        }

        // One group: every candidate from it, each entry once.
        const int b = groupOf(d.candidates.first());
        groupsDrawn.insert(b);
        QSet<int> entries;
        for (int box = 0; box < candidates; ++box) {
            const QString &c = d.candidates.at(box);
            QCOMPARE(groupOf(c), b);
            entries.insert(positionOf(c));
            // Item k starts in box k - 1; the shuffle moves every one.
            QVERIFY2(positionOf(c) != box + 1, qPrintable(c + QStringLiteral(" stayed in place")));
        }
        QCOMPARE(entries.size(), candidates);
        if (kind == QLatin1String("whole")) {
            QCOMPARE(d.flashed, d.answer);
        } else {
            QCOMPARE(positionOf(d.answer), 8);
            QVERIFY2(!entries.contains(9), "position 9 is never a candidate");
            QVERIFY2(answerBox != candidates - 1, "the answer is never in the last box");
            const QString flashed = positions >= 9 ? QStringLiteral("%1.9").arg(b) : QStringLiteral("?????");
            QCOMPARE(d.flashed, flashed);
        }
    }

    // The random parts really vary: every entry, every group and every box
    // that may hold the answer come up.
    if (kind == QLatin1String("each"))
        QCOMPARE(positionsUsed.size(), positions);
    else
        QCOMPARE(groupsDrawn.size(), groups);
    QCOMPARE(answerBoxes.size(), kind == QLatin1String("at8") ? candidates - 1 : candidates);
}

void TestTrialDraw::shuffleIsOneCycle_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("distinctCycles"); // (n - 1)! when small enough to see them all
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("4") << 4 << 6;
    QTest::newRow("8") << 8 << 0;
    QTest::newRow("12") << 12 << 0;
}

void TestTrialDraw::shuffleIsOneCycle()
{
    QFETCH(int, n);
    QFETCH(int, distinctCycles);
    QStringList original;
    for (int i = 0; i < n; ++i)
        original.append(QString::number(i));

    QSet<QString> outcomes;
    for (int seed = 1; seed <= kDraws; ++seed) {
        SeededRandom random(static_cast<quint64>(seed));
        QStringList items = original;
        TrialDraw::shuffle(items, random);
        QStringList sorted = items;
        sorted.sort();
        QStringList expected = original;
        expected.sort();
        QCOMPARE(sorted, expected);
        for (int i = 0; i < n; ++i)
            QVERIFY2(items.at(i) != original.at(i), "an item stayed in place");
        // Following where each item went from position 0 visits all n places.
        int at = 0;
        int steps = 0;
        do {
            at = items.at(at).toInt();
            ++steps;
        } while (at != 0 && steps <= n);
        QCOMPARE(steps, n);
        outcomes.insert(items.join(QLatin1Char(',')));
    }
    if (distinctCycles > 0)
        QCOMPARE(outcomes.size(), distinctCycles);
}

void TestTrialDraw::drawnAroundAnAnswer_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= Levels::Count; ++level)
        QTest::addRow("%d", level) << level;
}

// Every entry a level asks for can be the given answer of a trial, among the
// candidates the level would show around it; anything else gives an
// ordinary draw.
void TestTrialDraw::drawnAroundAnAnswer()
{
    QFETCH(int, level);
    const Level &lv = Levels::level(level);
    const WordTable table = numberedTable(lv.groups, lv.positions);
    const bool at8 = lv.drawing == Level::Drawing::WholeGroupAnswerAt8;
    const bool each = lv.drawing == Level::Drawing::OneOfEachGroup;
    int seed = 0;
    for (int g = 1; g <= lv.groups; ++g)
        for (int k = at8 ? 8 : 1; k <= (at8 ? 8 : each ? lv.positions : lv.candidates); ++k) {
            const QString answer = QStringLiteral("%1.%2").arg(g).arg(k);
            SeededRandom random(static_cast<quint64>(++seed));
            const Draw d = TrialDraw::drawFor(lv, table, answer, random);
            QCOMPARE(d.answer, answer);
            QCOMPARE(d.candidates.size(), lv.candidates);
            QCOMPARE(d.candidates.count(answer), 1);
            QSet<int> groups;
            for (const QString &c : d.candidates)
                groups.insert(groupOf(c));
            QCOMPARE(groups.size(), each ? lv.groups : 1);
            if (!at8)
                QCOMPARE(d.flashed, answer);
        }
    SeededRandom random(1);
    const Draw ordinary = TrialDraw::drawFor(lv, table, QStringLiteral("absent"), random);
    QVERIFY(ordinary.candidates.contains(ordinary.answer));
}

QTEST_GUILESS_MAIN(TestTrialDraw)
#include "tst_trialdraw.moc"
