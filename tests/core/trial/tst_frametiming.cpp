// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/FrameTiming.h"
#include <QtTest>

// How many frames a flash was on screen, from what the compositor reported
// of each frame the program drew.
class TestFrameTiming : public QObject
{
    Q_OBJECT
private slots:
    void count_data();
    void count();
    void logLines();
};

namespace {
using State = FrameReport::State;
constexpr qint64 kPeriod = 16666667; // 60 Hz, as the output reports it

FrameReport shown(double ms, qint64 refresh = kPeriod)
{
    return {State::Presented, qint64(ms * 1e6), refresh};
}
const FrameReport kReplaced{State::Discarded, 0, 0};
const FrameReport kWaiting{};

// The show, one frame drawn per period while the item stays, and the hide.
QVector<FrameReport> steady(int frames, double periodMs, qint64 refresh = kPeriod)
{
    QVector<FrameReport> reports;
    for (int i = 0; i <= frames; ++i)
        reports.append(shown(1000 + i * periodMs, refresh));
    return reports;
}
} // namespace

void TestFrameTiming::count_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QVector<FrameReport>>("reports");
    QTest::addColumn<int>("presented"); // -1: not measured
    QTest::addColumn<int>("discarded");

    QTest::newRow("every frame on time") << 36 << steady(36, 16.6667) << 36 << 0;
    // A compositor whose frames come 0.5 ms late adds none over a second.
    QTest::newRow("frames a little long") << 60 << steady(60, 17.14) << 60 << 0;
    QVector<FrameReport> missed = steady(36, 16.6667);
    missed.remove(10); // no frame of ours in that period: the item stayed
    for (qsizetype i = 10; i < missed.size(); ++i)
        missed[i].ns += 16666667;
    QTest::newRow("one frame missed") << 36 << missed << 37 << 0;
    QVector<FrameReport> replacedInside = steady(36, 16.6667);
    replacedInside[5] = kReplaced;
    QTest::newRow("replaced inside") << 36 << replacedInside << 36 << 1;
    QVector<FrameReport> replacedShow = steady(36, 16.6667);
    replacedShow[0] = kReplaced;
    QTest::newRow("show replaced in its frame") << 36 << replacedShow << 36 << 1;
    QVector<FrameReport> hideReplaced = steady(36, 16.6667);
    hideReplaced.last() = kReplaced;
    QTest::newRow("hide replaced") << 36 << hideReplaced << -1 << 1;
    QVector<FrameReport> hideWaiting = steady(36, 16.6667);
    hideWaiting.last() = kWaiting;
    QTest::newRow("hide not reported yet") << 36 << hideWaiting << -1 << 0;
    QTest::newRow("rate not reported") << 42 << steady(42, 16.6667, 0) << 42 << 0;
    QTest::newRow("nothing reported") << 36 << QVector<FrameReport>{} << -1 << 0;
    QTest::newRow("only the hide") << 36 << QVector<FrameReport>{kReplaced, shown(1000)} << -1 << 1;
}

void TestFrameTiming::count()
{
    QFETCH(int, asked);
    QFETCH(QVector<FrameReport>, reports);
    QFETCH(int, presented);
    QFETCH(int, discarded);
    const FrameTiming::Count c = FrameTiming::count(asked, reports);
    QCOMPARE(c.asked, asked);
    QCOMPARE(c.presented, presented);
    QCOMPARE(c.measured(), presented >= 0);
    QCOMPARE(c.discarded, discarded);
}

void TestFrameTiming::logLines()
{
    FrameTiming::Count c;
    c.asked = 42;
    QCOMPARE(FrameLog::line(QStringLiteral("09/01/2008 10:05:00"), 3, c),
             QStringLiteral("09/01/2008 10:05:00\t3\t42\tnon mesuré"));
    c.presented = 43;
    QCOMPARE(FrameLog::line(QStringLiteral("09/01/2008 10:05:00"), 20, c),
             QStringLiteral("09/01/2008 10:05:00\t20\t42\t43"));
}

QTEST_APPLESS_MAIN(TestFrameTiming)
#include "tst_frametiming.moc"
