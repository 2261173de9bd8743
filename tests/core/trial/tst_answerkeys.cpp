// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "Play.h"
#include "core/trial/AnswerKeys.h"
#include "core/levels/LevelTable.h"
#include "core/trial/TrialEngine.h"
#include <QtTest>

// The keys that answer: reading order on every box layout, the French top
// row, the keypad, and a whole exercise played by keys alone.
class TestAnswerKeys : public QObject
{
    Q_OBJECT
private slots:
    // Each row maps a level, a key's text and whether it came from the keypad to a box index, with
    // -1 for none. Boxes are indexed column by column while keys count in reading order, so with
    // two columns of four the index is column*4+row. Key 2 (row 0, column 1) gives 4, key 3 (row
    // 1, column 0) gives 1, and key 8 (row 3, column 1) gives 7.
    void keysInReadingOrder_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("box");
        // Eight boxes in two columns of four: 1 2 / 3 4 / 5 6 / 7 8.
        QTest::newRow("8 boxes, 1") << 1 << "1" << false << 0;
        QTest::newRow("8 boxes, 2 is right of 1") << 1 << "2" << false << 4;
        QTest::newRow("8 boxes, 3 is below 1") << 1 << "3" << false << 1;
        QTest::newRow("8 boxes, 8") << 1 << "8" << false << 7;
        QTest::newRow("8 boxes, no 9th") << 1 << "9" << false << -1;
        // The French top row's unshifted keys stand for digits: é for 2, è for 7, à for 0.
        QTest::newRow("8 boxes, French é is 2") << 1 << "é" << false << 4;
        QTest::newRow("8 boxes, French è is 7") << 2 << "è" << false << 3;
        QTest::newRow("8 boxes, keypad 8") << 1 << "8" << true << 7;
        // Twelve boxes in three columns of four.
        QTest::newRow("12 boxes, 2") << 4 << "2" << false << 4;
        // Three columns of four: the tenth key (row 3, column 0) gives 3, the twelfth (row 3,
        // column 2) gives 11, and the sixth (row 1, column 2) gives 2*4+1 = 9.
        QTest::newRow("12 boxes, 4 starts row 2") << 4 << "4" << false << 1;
        QTest::newRow("12 boxes, 0 is the tenth") << 4 << "0" << false << 3;
        QTest::newRow("12 boxes, French à is the tenth") << 5 << "à" << false << 3;
        QTest::newRow("12 boxes, ) is the eleventh") << 4 << ")" << false << 7;
        QTest::newRow("12 boxes, = is the twelfth") << 4 << "=" << false << 11;
        // "-" from the keypad answers nothing, yet from the top row it names the sixth box.
        QTest::newRow("12 boxes, keypad - answers nothing") << 4 << "-" << true << -1;
        QTest::newRow("12 boxes, French - is the sixth") << 4 << "-" << false << 9;
        // Level 10: one column of eight sentences.
        QTest::newRow("one column, 2 is below 1") << 10 << "2" << false << 1;
        QTest::newRow("a letter") << 4 << "a" << false << -1;
    }
    void keysInReadingOrder()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        QFETCH(int, box);
        QCOMPARE(AnswerKeys::boxForKey(Levels::level(level), text, keypad), box);
    }

    // On every level, each box's mark leads back to that box, and the set's size shows that no two
    // boxes share a mark.
    void marksAndArrowsFollowTheKeys()
    {
        for (int number = 1; number <= Levels::Count; ++number) {
            const Level &level = Levels::level(number);
            QSet<QString> marks;
            for (int box = 0; box < level.candidates; ++box) {
                const QString mark = AnswerKeys::markForBox(level, box);
                QCOMPARE(AnswerKeys::boxForKey(level, mark), box);
                marks.insert(mark);
            }
            QCOMPARE(marks.size(), level.candidates);
        }
        const Level &four = Levels::level(4);
        const int first = AnswerKeys::boxForKey(four, QStringLiteral("1"));
        // boxBeside takes a column step, then a row step. From the top-left box of level 4, one
        // column right is key 2 and one row down is key 4.
        QCOMPARE(AnswerKeys::boxBeside(four, first, 1, 0), AnswerKeys::boxForKey(four, QStringLiteral("2")));
        QCOMPARE(AnswerKeys::boxBeside(four, first, 0, 1), AnswerKeys::boxForKey(four, QStringLiteral("4")));
        QCOMPARE(AnswerKeys::boxBeside(four, first, -1, 0), first); // the edge holds
        QCOMPARE(AnswerKeys::boxBeside(four, first, 0, -1), first);
    }

    // Key presses reach the engine as the box they name: same scoring as
    // clicks, the two-wrong-answers rule included.
    void wholeExercisePlayedByKeys()
    {
        // Manual tickers and a fixed seed make the draws and the timing repeat from run to run.
        ManualTickerFactory tickers;
        SeededRandom random(11);
        const Level &level = Levels::level(4);
        TrialEngine engine(level, tickers, random);
        WordTable &table = engine.table();
        // Every cell gets a distinct word, so the right box is the only one holding the answer.
        for (int g = 1; g <= table.groups(); ++g)
            for (int k = 1; k <= table.positions(); ++k)
                table.setCell(g, k, QStringLiteral("g%1k%2").arg(g).arg(k));
        engine.chooseSpeed(0);
        engine.start();
        int trial = 0;
        while (engine.phase() != TrialEngine::Phase::Finished) {
            Play::toCandidates(engine);
            const int right = Play::rightBox(engine);
            const QString rightKey = AnswerKeys::markForBox(level, right);
            if (trial == 0) {
                // Two wrong keys end the trial with no points.
                const int wrong = Play::wrongBox(engine);
                // Each click goes through markForBox and then boxForKey, so the engine receives
                // only what a key press would name.
                engine.click(AnswerKeys::boxForKey(level, AnswerKeys::markForBox(level, wrong)));
                engine.click(AnswerKeys::boxForKey(level, AnswerKeys::markForBox(level, wrong)));
            } else {
                engine.click(AnswerKeys::boxForKey(level, rightKey));
            }
            Play::endFeedback(engine);
            ++trial;
        }
        // The loop counts one pass per trial until the engine finishes.
        QCOMPARE(trial, Levels::Trials);
        // 19 right at the first tick (5 points each), one trial lost.
        QCOMPARE(engine.points(), 95);
    }
};

QTEST_MAIN(TestAnswerKeys)
#include "tst_answerkeys.moc"
