// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ScreenBound.h"
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

// A window whose contents ask for more room than its screen has grows no
// further than the screen, and stays on it; within the screen it grows as
// its contents ask.
class TestScreenBound : public QObject
{
    Q_OBJECT
private slots:
    void init() { qApp->installEventFilter(&m_bound); }
    void cleanup() { qApp->removeEventFilter(&m_bound); }

    void growsNoFurtherThanTheScreen_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("taller than the screen") << QSize(300, 5000) << true;
        QTest::newRow("wider than the screen") << QSize(5000, 200) << true;
        QTest::newRow("within the screen") << QSize(320, 240) << false;
    }
    void growsNoFurtherThanTheScreen()
    {
        QFETCH(QSize, page);
        QFETCH(bool, overflows);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Mots à retravailler")));
        window.resize(200, 100);
        window.move(area.topLeft() + QPoint(40, 40));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        // A page shown that asks for its room.
        auto *grown = new QLabel(QStringLiteral("page"));
        grown->setMinimumSize(page);
        layout->addWidget(grown);
        QTRY_VERIFY(window.width() > before.width() || window.height() > before.height());
        QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QDebug::toString(window.frameGeometry())));
        if (!overflows)
            QCOMPARE(window.geometry().topLeft(), before.topLeft());
    }

private:
    ScreenBound m_bound;
};

QTEST_MAIN(TestScreenBound)
#include "tst_screenbound.moc"
