// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ClickLabel.h"
#include <QPointingDevice>
#include <QSignalSpy>
#include <QtTest>

// A tap answers like a click; a second finger or a resting palm does not.
// (A pen comes as tablet events, which reach the label as mouse clicks.)
class TestClickLabel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    }

    void tapsAnswerLikeClicks()
    {
        QWidget window;
        window.resize(400, 200);
        auto *box = new ClickLabel(QStringLiteral("bain"), &window);
        box->setGeometry(10, 10, 150, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(box, &ClickLabel::clicked);
        QTest::touchEvent(&window, m_screen).press(0, QPoint(50, 30));
        QTest::touchEvent(&window, m_screen).release(0, QPoint(50, 30));
        QCOMPARE(clicks.count(), 1);
        QTest::touchEvent(&window, m_screen).press(3, QPoint(60, 30));
        QTest::touchEvent(&window, m_screen).release(3, QPoint(60, 30));
        QCOMPARE(clicks.count(), 2);
        // Lifted outside the box: no answer, as with the mouse.
        QTest::touchEvent(&window, m_screen).press(0, QPoint(50, 30));
        QTest::touchEvent(&window, m_screen).move(0, QPoint(300, 150));
        QTest::touchEvent(&window, m_screen).release(0, QPoint(300, 150));
        QCOMPARE(clicks.count(), 2);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(clicks.count(), 3);
    }

    void secondFingerOrPalmAnswersNothing()
    {
        QWidget window;
        window.resize(400, 200);
        auto *first = new ClickLabel(QStringLiteral("bain"), &window);
        first->setGeometry(10, 10, 150, 50);
        auto *second = new ClickLabel(QStringLiteral("pain"), &window);
        second->setGeometry(200, 10, 150, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy firstClicks(first, &ClickLabel::clicked);
        QSignalSpy secondClicks(second, &ClickLabel::clicked);

        // A palm rests on the first box; a finger taps the second one.
        QTest::touchEvent(&window, m_screen).press(0, QPoint(50, 30));
        QTest::touchEvent(&window, m_screen).stationary(0).press(1, QPoint(250, 30));
        QTest::touchEvent(&window, m_screen).stationary(0).release(1, QPoint(250, 30));
        QTest::touchEvent(&window, m_screen).release(0, QPoint(50, 30));
        QCOMPARE(secondClicks.count(), 0);
        QCOMPARE(firstClicks.count(), 0);

        // Two fingers on one box at once.
        QTest::touchEvent(&window, m_screen).press(0, QPoint(40, 30)).press(1, QPoint(80, 30));
        QTest::touchEvent(&window, m_screen).release(0, QPoint(40, 30)).release(1, QPoint(80, 30));
        QCOMPARE(firstClicks.count(), 0);

        // Afterwards a plain tap answers again.
        QTest::touchEvent(&window, m_screen).press(0, QPoint(250, 30));
        QTest::touchEvent(&window, m_screen).release(0, QPoint(250, 30));
        QCOMPARE(secondClicks.count(), 1);
    }

private:
    QPointingDevice *m_screen = nullptr;
};

QTEST_MAIN(TestClickLabel)
#include "tst_clicklabel.moc"
