// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Scaler.h"
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// A window drawn at a factor keeps its layout, and factor 1 gives back the
// design exactly.
class TestScaler : public QObject
{
    Q_OBJECT
private slots:
    void fitFactorOfScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("factor");
        // The factor is the smaller of the two axis ratios against the 792x577 design: 1920/792 ≈
        // 2.42 and 1080/577 ≈ 1.87, so the height decides.
        QTest::newRow("board 1920x1080") << QSize(1920, 1080) << 1080.0 / 577;
        QTest::newRow("projector 1280x800") << QSize(1280, 800) << 800.0 / 577;
        // Here the width decides: 800/792 ≈ 1.01 against 1280/577 ≈ 2.22.
        QTest::newRow("tall screen") << QSize(800, 1280) << 800.0 / 792;
    }
    void fitFactorOfScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, factor);
        QCOMPARE(Scaler::fitFactor(QSize(792, 577), screen), factor);
    }

    void scalesEverythingAndComesBack()
    {
        QWidget window;
        window.setFixedSize(792, 577);
        auto *title = new QLabel(QStringLiteral("maison"), &window);
        title->setGeometry(100, 50, 200, 49);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(27.75);
        title->setFont(font);
        title->setIndent(6);
        title->setStyleSheet(QStringLiteral("border: 6px solid #800080; color: #000000;"));
        auto *inner = new QWidget(title);
        inner->setGeometry(10, 10, 20, 20);
        // A border drawn from the palette grows as a style sheet's does; a
        // list's own frame is the style's.
        auto *shape = new QFrame(&window);
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        shape->setLineWidth(5);
        auto *list = new QListWidget(&window);
        const int listFrame = list->lineWidth();
        // A layout's widgets are the layout's to place.
        auto *panel = new QWidget(&window);
        panel->setGeometry(400, 300, 100, 100);
        auto *button = new QPushButton(QStringLiteral("OK"), panel);
        (new QVBoxLayout(panel))->addWidget(button);

        const QRect buttonBefore = button->geometry();
        const QString sheet = title->styleSheet();
        Scaler scaler(&window);
        // Factor 2 with offset (30, 40): the title's design rect (100, 50, 200, 49) becomes
        // (100·2+30, 50·2+40, 400, 98); the nested widget is scaled without the offset.
        scaler.apply(2.0, QPoint(30, 40));
        QCOMPARE(title->geometry(), QRect(230, 140, 400, 98));
        QCOMPARE(inner->geometry(), QRect(20, 20, 40, 40)); // no offset inside
        // Font size, indent and style-sheet border widths are scaled too: 27.75 → 55.5, indent 6 →
        // 12, border 6px → 12px, with the colours left as written.
        QCOMPARE(title->font().pointSizeF(), 55.5);
        QCOMPARE(title->indent(), 12);
        QCOMPARE(title->styleSheet(), QStringLiteral("border: 12px solid #800080; color: #000000;"));
        QCOMPARE(scaler.px(4), 8);
        // The palette-drawn frame goes 5 → 10, while the list keeps the width its style gives it.
        QCOMPARE(shape->lineWidth(), 10);
        QCOMPARE(list->lineWidth(), listFrame);
        scaler.apply(0.1);
        // At 0.1 the 5-pixel frame becomes 1 pixel rather than vanishing.
        QCOMPARE(shape->lineWidth(), 1);

        // Factor 1 must give back every design value: geometry, font, indent, style sheet, frame
        // width and the button's layout-placed rect.
        scaler.apply(1.0);
        QCOMPARE(title->geometry(), QRect(100, 50, 200, 49));
        QCOMPARE(inner->geometry(), QRect(10, 10, 20, 20));
        QCOMPARE(title->font(), font);
        QCOMPARE(title->indent(), 6);
        QCOMPARE(title->styleSheet(), sheet);
        QCOMPARE(button->geometry(), buttonBefore);
        QCOMPARE(shape->lineWidth(), 5);
    }

    void thinBordersStayVisible()
    {
        // A 1px border at 0.4 stays 1px; "none" and 0px values come back unchanged at any factor.
        QCOMPARE(Scaler::scaleStyleSheet(QStringLiteral("border: 1px solid black;"), 0.4),
                 QStringLiteral("border: 1px solid black;"));
        QCOMPARE(Scaler::scaleStyleSheet(QStringLiteral("border: none; margin: 0px"), 1.87),
                 QStringLiteral("border: none; margin: 0px"));
    }

    void widgetsMadeLaterFollowTheFactor()
    {
        QWidget window;
        Scaler scaler(&window);
        scaler.apply(1.5);
        auto *frame = new QWidget(&window);
        frame->setGeometry(10, 20, 30, 40);
        // A widget made after apply() is tracked with its current rect as design: (10, 20, 30, 40)
        // at 1.5 gives (15, 30, 45, 60).
        scaler.track(frame);
        QCOMPARE(frame->geometry(), QRect(15, 30, 45, 60));
        // Changing the design rect places the widget again at the current factor: 10·1.5 = 15.
        scaler.setDesignGeometry(frame, QRect(0, 0, 10, 10));
        QCOMPARE(frame->geometry(), QRect(0, 0, 15, 15));
    }
};

QTEST_MAIN(TestScaler)
#include "tst_scaler.moc"
