// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include <QImage>
#include <QtTest>

// The main window as it is drawn, pixel for pixel, against images of it kept
// in tests/ui/shell/look/: how its colours, fonts and borders are obtained may
// change, what the pupil sees may not. After a change of the look that is
// meant, CLIGNOMOT_WRITE_LOOK=1 writes the images anew (then look at them).
class TestMainWindowLook : public QObject
{
    Q_OBJECT
private slots:
    void drawn_data();
    void drawn();
};

void TestMainWindowLook::drawn_data()
{
    QTest::addColumn<QByteArray>("defaut"); // the default pupil file, "-" for none
    QTest::addColumn<int>("blinks");
    QTest::addColumn<QString>("image");
    QTest::newRow("no default pupil") << QByteArray("-") << 0 << "sans-eleve.png";
    QTest::newRow("default pupil") << QByteArray("CM1\r\nZo\xE9 Martin\r\n") << 0 << "eleve.png";
    QTest::newRow("title blinked") << QByteArray("CM1\r\nZo\xE9 Martin\r\n") << 1 << "clignotant.png";
}

void TestMainWindowLook::drawn()
{
    QFETCH(QByteArray, defaut);
    QFETCH(int, blinks);
    QFETCH(QString, image);
    ProgramFixture f;
    if (defaut != "-")
        WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), defaut);
    f.start();
    MainWindow *main = f.main();
    for (int i = 0; i < blinks; ++i)
        static_cast<ManualTicker *>(main->blinkTimer())->fire();
    const QImage drawn = main->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QString path = QStringLiteral(CLIGNOMOT_LOOK_DIR "/") + image;
    if (qEnvironmentVariableIntValue("CLIGNOMOT_WRITE_LOOK")) {
        QVERIFY(drawn.save(path));
        QSKIP("image written");
    }
    const QImage kept = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!kept.isNull(), qPrintable(path));
    QCOMPARE(drawn.size(), kept.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (drawn.pixel(x, y) != kept.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    if (differing)
        drawn.save(QDir::temp().filePath(QStringLiteral("drawn-") + image));
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, within (%2, %3) to (%4, %5); the window "
                                       "as drawn is in %6")
                            .arg(differing)
                            .arg(where.left())
                            .arg(where.top())
                            .arg(where.right())
                            .arg(where.bottom())
                            .arg(QDir::temp().filePath(QStringLiteral("drawn-") + image))));
}

QTEST_MAIN(TestMainWindowLook)
#include "tst_mainwindow_look.moc"
