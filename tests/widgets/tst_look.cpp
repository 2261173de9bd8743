// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Look.h"
#include <QFontMetricsF>
#include <QtTest>

// A name too wide for its label is drawn smaller, never clipped; a name that
// fits keeps the designed size.
class TestLook : public QObject
{
    Q_OBJECT
private slots:
    void namesFitTheirLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << "CM1" << 200 << false;
        QTest::newRow("class name too wide") << "CM1 Mme Dupré" << 90 << true;
        QTest::newRow("long pupil name") << "Marie-Éléonore de La Tour d'Auvergne" << 200 << true;
    }
    void namesFitTheirLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, smaller);
        const QFont design = Look::times(16, true);
        const QFont fitted = Look::fittingFont(design, text, width);
        QCOMPARE(fitted.pointSizeF() < design.pointSizeF(), smaller);
        QVERIFY(QFontMetricsF(fitted).horizontalAdvance(text) <= width);
        QCOMPARE(fitted.family(), design.family());
        QCOMPARE(fitted.bold(), design.bold());
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
