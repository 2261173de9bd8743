// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/FrameTiming.h"
#include "core/trial/Staircase.h"
#include <QtTest>
#include <algorithm>
#include <cmath>

// The adaptive flash duration and the rounding of durations to frames.
class TestStaircase : public QObject
{
    Q_OBJECT
private slots:
    void scriptedSequence();
    void thresholdWithoutReversal();
    void thresholdKeepsTheLastSixReversals();
    void floorReachedWithoutError_data();
    void floorReachedWithoutError();
    void durationsInAPupilsWords_data();
    void durationsInAPupilsWords();
    void bounds_data();
    void bounds();
    void wholeFrames_data();
    void wholeFrames();
    void roundingToFrames_data();
    void roundingToFrames();
};

namespace {
// Plays answers ('R' right, 'W' wrong) and lists the duration of each trial.
QList<double> play(Staircase &s, const QString &answers)
{
    // Each duration is read before its answer, so entry i is what trial i showed.
    QList<double> shown;
    for (QChar a : answers) {
        shown.append(s.duration());
        s.answer(a == u'R');
    }
    return shown;
}
} // namespace

void TestStaircase::scriptedSequence()
{
    Staircase s;
    QCOMPARE(s.duration(), 1000.0);
    // Two right: 20 % shorter. The first wrong: 10 % longer, a reversal,
    // and every later step is 10 %. One right alone changes nothing.
    const QList<double> shown = play(s, QStringLiteral("RRRRWRRWRWRR"));
    // Two rights in a row bring 1000 down to 833 and then to 694; the W at index 4 raises it to
    // 763, and every later change is smaller than that first drop.
    QCOMPARE(shown, (QList<double>{1000, 1000, 833, 833, 694, 763, 763, 694, 763, 763, 839, 839}));
    QCOMPARE(s.duration(), 763.0);
    // Each reversal is the duration at which the direction turned: 694 before the first W, 763 at
    // the next fall, then 694 and 839.
    QCOMPARE(s.reversals(), (QVector<double>{694, 763, 694, 839}));
    QCOMPARE(s.threshold(), 748); // (694 + 763 + 694 + 839) / 4 = 747.5
}

void TestStaircase::floorReachedWithoutError_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("period");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("floor");
    // A period of 0.0 runs the staircase in plain milliseconds with no rounding to frames.
    QTest::newRow("always right, 60 Hz") << 420.0 << 1000.0 / 60 << QString(20, u'R') << true;
    QTest::newRow("always right, ms") << 500.0 << 0.0 << QString(20, u'R') << true;
    // Six rights from 1000 ms make only three shortenings, which is not enough to reach the floor.
    QTest::newRow("not down yet") << 1000.0 << 0.0 << QString(6, u'R') << false;
    // Once a wrong answer has been given, atFloor stays false even after later rights bring the
    // duration down.
    QTest::newRow("a wrong one on the way") << 420.0 << 0.0 << QStringLiteral("RRRRWRRRRRRRRRRRRRRR")
                                            << false;
    // A wrong answer on the last trial also makes atFloor false.
    QTest::newRow("wrong at the floor") << 420.0 << 0.0 << QString(19, u'R') + u'W' << false;
}

void TestStaircase::floorReachedWithoutError()
{
    QFETCH(double, start);
    QFETCH(double, period);
    QFETCH(QString, answers);
    QFETCH(bool, floor);
    Staircase s(start, period);
    play(s, answers);
    QCOMPARE(s.atFloor(), floor);
}

void TestStaircase::durationsInAPupilsWords_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("words");
    // Rows sit on each side of a boundary: 499 and 500, 999 and 1000, 2999 and 3000 each get
    // different words.
    QTest::newRow("100") << 100 << "en moins d'une demi-seconde";
    QTest::newRow("499") << 499 << "en moins d'une demi-seconde";
    QTest::newRow("500") << 500 << "en moins d'une seconde";
    QTest::newRow("999") << 999 << "en moins d'une seconde";
    QTest::newRow("1000") << 1000 << "en moins d'une seconde et demie";
    QTest::newRow("1600") << 1600 << "en moins de deux secondes";
    QTest::newRow("2999") << 2999 << "en moins de trois secondes";
    QTest::newRow("3000") << 3000 << "en trois secondes";
}

void TestStaircase::durationsInAPupilsWords()
{
    QFETCH(int, ms);
    QFETCH(QString, words);
    QCOMPARE(Staircase::inWords(ms), words);
}

void TestStaircase::thresholdWithoutReversal()
{
    // With no answers the threshold is the starting duration.
    Staircase fresh(420);
    QCOMPARE(fresh.threshold(), 420);
    Staircase s;
    // Three rights and no wrong give no reversal, so the threshold falls back to the current
    // duration.
    play(s, QStringLiteral("RRR"));
    QCOMPARE(s.duration(), 833.0);
    QCOMPARE(s.threshold(), 833); // the duration of the last trial
}

void TestStaircase::thresholdKeepsTheLastSixReversals()
{
    Staircase s;
    play(s, QStringLiteral("RRWRRWWWRRWRRWRR"));
    // Eight reversals are kept, but only the last six are averaged: 833 + 1109 + 1008 + 1109 +
    // 1008 + 1109 = 6176, and 6176 / 6 = 1029.3 gives 1029.
    QCOMPARE(s.reversals(), (QVector<double>{833, 916, 833, 1109, 1008, 1109, 1008, 1109}));
    QCOMPARE(s.threshold(), 1029); // 6176 / 6: the first two reversals no longer count
}

void TestStaircase::bounds_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<double>("end");
    // Forty answers in one direction are enough to reach MinMs (100) or MaxMs (3000), and a
    // starting value outside that range is brought inside it before any answer.
    QTest::newRow("right all along") << 1000.0 << QString(40, u'R') << 100.0;
    QTest::newRow("wrong all along") << 1000.0 << QString(40, u'W') << 3000.0;
    QTest::newRow("start above") << 5000.0 << QString() << 3000.0;
    QTest::newRow("start below") << 20.0 << QString() << 100.0;
}

void TestStaircase::bounds()
{
    QFETCH(double, start);
    QFETCH(QString, answers);
    QFETCH(double, end);
    Staircase s(start);
    // Besides the final value, every duration shown along the way must stay within the bounds.
    for (double d : play(s, answers))
        QVERIFY(d >= Staircase::MinMs && d <= Staircase::MaxMs);
    QCOMPARE(s.duration(), end);
}

void TestStaircase::wholeFrames_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("lowest");
    QTest::newRow("60 Hz") << 60.0 << 100.0;             // 6 frames
    // At 75 Hz a frame lasts 13.33 ms, so 7 frames (93.3 ms) fall under 100 and the lowest allowed
    // is 8 frames, or 106.7 ms.
    QTest::newRow("75 Hz") << 75.0 << 8 * 1000.0 / 75;   // 7.5 frames would be under 100 ms
}

void TestStaircase::wholeFrames()
{
    QFETCH(double, hz);
    QFETCH(double, lowest);
    const double period = 1000.0 / hz;
    Staircase s(1000, period);
    const QList<double> shown =
        play(s, QStringLiteral("RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRWRRWWWRRRRWRRWRWRR"));
    double previous = -1;
    bool moved = false;
    for (double d : shown) {
        const double frames = d / period;
        // A duration counts as whole frames when duration / period is within 1e-6 of an integer.
        QVERIFY2(std::abs(frames - std::round(frames)) < 1e-6, qPrintable(QString::number(d)));
        QVERIFY(d >= lowest - 1e-6 && d <= Staircase::MaxMs);
        moved = moved || (previous >= 0 && d != previous);
        previous = d;
    }
    QVERIFY(moved);
    // The smallest duration shown must equal the floor, so the floor was really reached.
    QVERIFY(std::abs(*std::min_element(shown.cbegin(), shown.cend()) - lowest) < 1e-6);
}

void TestStaircase::roundingToFrames_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("frames");
    // 420 ms at 60 Hz is 25.2 frames and becomes 25, while 1010 ms is 60.6 frames and becomes 61.
    QTest::newRow("420 at 60") << 420.0 << 60.0 << 25;
    QTest::newRow("1500 at 60") << 1500.0 << 60.0 << 90;
    QTest::newRow("1010 at 60") << 1010.0 << 60.0 << 61;
    QTest::newRow("420 at 75") << 420.0 << 75.0 << 32; // 31.5 goes up
    // 1500 ms at 75 Hz is 112.5 frames and rounds up to 113.
    QTest::newRow("1500 at 75") << 1500.0 << 75.0 << 113;
    QTest::newRow("1 at 75") << 1.0 << 75.0 << 1; // never no frame at all
    // A rate of 0 leaves the duration in milliseconds as it was given.
    QTest::newRow("unknown rate") << 420.0 << 0.0 << 0;
}

void TestStaircase::roundingToFrames()
{
    QFETCH(double, ms);
    QFETCH(double, hz);
    QFETCH(int, frames);
    // toFrames returns milliseconds, not a count: frames × 1000 / hz, or the ms given unchanged
    // when the expected count is 0.
    const double expected = frames > 0 ? frames * 1000.0 / hz : ms;
    QVERIFY(std::abs(FrameTiming::toFrames(ms, hz) - expected) < 1e-9);
}

QTEST_GUILESS_MAIN(TestStaircase)
#include "tst_staircase.moc"
