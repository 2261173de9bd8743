// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/FramePresentation.h"
#include "ui/exercise/FlashPacer.h"
#include <QLabel>
#include <QtTest>

// The flash on the window's frames: drawn in one frame, removed the asked
// number of frames later, each frame's report asked for and counted.
class TestFlashPacer : public QObject
{
    Q_OBJECT
private slots:
    void hidesAfterTheFramesAsked();
    void notPacedCountsNothing();
};

namespace {
// A compositor that shows every frame the next period.
class SteadyReports : public FramePresentation
{
public:
    int requestReport(QWindow *) override { return m_next++; }
    FrameReport report(int ticket) override
    {
        return {FrameReport::State::Presented, 1000000000 + ticket * 16666667LL, 16666667};
    }
    void forgetBefore(int ticket) override { m_forgotten = ticket; }
    int m_next = 0;
    int m_forgotten = 0;
};
} // namespace

void TestFlashPacer::hidesAfterTheFramesAsked()
{
    QWidget window;
    auto *item = new QLabel(QStringLiteral("maison"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SteadyReports reports;
    FlashPacer pacer(item, &reports, true);
    int ended = 0;
    int drawnBeforeTheEnd = -1;
    pacer.flash(3, [&] {
        ++ended;
        drawnBeforeTheEnd = reports.m_next;
        item->clear();
    });
    QCOMPARE(reports.m_next, 1); // the show, at once
    QTRY_COMPARE(ended, 1);
    // The show and two frames kept: the third frame removes the item.
    QCOMPARE(drawnBeforeTheEnd, 3);
    QCOMPARE(reports.m_next, 4);
    QTest::qWait(50); // no frame is counted once the flash is over
    QCOMPARE(ended, 1);
    QCOMPARE(reports.m_next, 4);

    // A second trial ended by the safety ticker, one frame after its show,
    // is still measured: the frame that hid it was reported.
    item->setText(QStringLiteral("bateau"));
    pacer.flash(60, [&] { ++ended; });
    item->clear();
    pacer.hideNow();
    QCOMPARE(reports.m_next, 6);
    // A third one, its window closed, is not.
    item->setText(QStringLiteral("vélo"));
    pacer.flash(60, [&] { ++ended; });
    pacer.abandon();
    QTest::qWait(50);
    QCOMPARE(ended, 1);
    const QVector<FrameTiming::Count> counts = pacer.counts();
    QCOMPARE(counts.size(), 3);
    QCOMPARE(counts.at(0).asked, 3);
    QCOMPARE(counts.at(0).presented, 3);
    QCOMPARE(counts.at(1).asked, 60);
    QCOMPARE(counts.at(1).presented, 1);
    QCOMPARE(counts.at(2).asked, 60);
    QVERIFY(!counts.at(2).measured());

    pacer.newExercise();
    QVERIFY(pacer.counts().isEmpty());
    QCOMPARE(reports.m_forgotten, reports.m_next);
}

void TestFlashPacer::notPacedCountsNothing()
{
    QWidget window;
    auto *item = new QLabel(&window);
    window.show();
    SteadyReports reports;
    FlashPacer pacer(item, &reports, false);
    bool ended = false;
    pacer.flash(36, [&] { ended = true; });
    QTest::qWait(50);
    QVERIFY(!ended); // the ticker ends it
    QCOMPARE(reports.m_next, 0);
    QCOMPARE(pacer.counts().size(), 1);
    QCOMPARE(pacer.counts().at(0).asked, 36);
    QVERIFY(!pacer.counts().at(0).measured());
}

QTEST_MAIN(TestFlashPacer)
#include "tst_flashpacer.moc"
