// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Look.h"
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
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

    // A label framed from its palette is drawn as with a style sheet: a
    // black border, whatever the colour of its text, before and after the
    // text changes colour.
    void framedAsStyled()
    {
        const auto drawn = [](bool styled, const QColor &text, const QColor &changed) {
            QLabel label(QStringLiteral("Léa"));
            label.resize(120, 40);
            label.setAlignment(Qt::AlignCenter);
            label.setFont(Look::times(16, true));
            if (styled)
                Look::paint(&label, text, QColor(192, 192, 255), true);
            else
                Look::framed(&label, text, QColor(192, 192, 255));
            if (changed.isValid()) {
                if (styled)
                    Look::paint(&label, changed, QColor(192, 192, 255), true);
                else
                    Look::setTextColour(&label, changed);
            }
            return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        for (const QColor &text : {QColor(Qt::blue), QColor(Qt::white)}) {
            const QImage framed = drawn(false, text, {});
            QCOMPARE(framed, drawn(true, text, {}));
            QCOMPARE(framed.pixel(0, 0), qRgb(0, 0, 0));
            QCOMPARE(drawn(false, text, Qt::red), drawn(true, text, Qt::red));
        }
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
