// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FirstPaint.h"
#include <QPainter>
#include <QWidget>
#include <QtTest>

// What waits for the first paint runs once, after the window was painted.
class TestFirstPaint : public QObject
{
    Q_OBJECT
private slots:
    // The callback notes how many paints the window had had when it ran, so the test can tell
    // whether it ran before or after painting.
    void runsOnceAfterThePaint()
    {
        struct Window : QWidget
        {
            int paints = 0;
            void paintEvent(QPaintEvent *) override
            {
                ++paints;
                QPainter(this).fillRect(rect(), Qt::white);
            }
        } window;
        window.resize(200, 100);
        window.show();
        QList<int> paintsSeen;
        afterFirstPaint(&window, [&] { paintsSeen.append(window.paints); });
        // It is asked for right after show(), before any event is handled, and must not run at
        // once.
        QVERIFY(paintsSeen.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QTRY_COMPARE spins the event loop until the callback has run, failing if it never does.
        QTRY_COMPARE(paintsSeen.size(), 1);
        // At least one paintEvent came before the callback.
        QVERIFY(paintsSeen[0] >= 1);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hiding and showing again paints anew; the callback must not run a second time.
        QCoreApplication::processEvents();
        QCOMPARE(paintsSeen.size(), 1);
    }
};

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
