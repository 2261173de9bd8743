// SPDX-License-Identifier: GPL-3.0-or-later
#include "Golden.h"
#include "ProgramFixture.h"
#include <QtTest>

// The main window as it is drawn, pixel for pixel, against images of it kept
// in tests/ui/shell/look/: how its colours, fonts and borders are obtained may
// change, what the pupil sees may not. After a change of the look that is
// meant, CLIGNOMOT_UPDATE_REFERENCE=1 writes the images anew (then look at
// them).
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
    QTest::addColumn<bool>("classes"); // a class listed, as on any morning but the first
    QTest::newRow("no default pupil") << QByteArray("-") << 0 << "sans-eleve.png" << true;
    QTest::newRow("default pupil") << QByteArray("CM1\r\nZo\xE9 Martin\r\n") << 0 << "eleve.png" << true;
    QTest::newRow("title blinked") << QByteArray("CM1\r\nZo\xE9 Martin\r\n") << 1 << "clignotant.png" << true;
    // The very first start: the line that tells the teacher where to begin.
    QTest::newRow("first start") << QByteArray("-") << 0 << "premier-depart.png" << false;
}

void TestMainWindowLook::drawn()
{
    QFETCH(QByteArray, defaut);
    QFETCH(int, blinks);
    QFETCH(QString, image);
    QFETCH(bool, classes);
    ProgramFixture f;
    if (classes)
        WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), "CM1\r\n");
    if (defaut != "-")
        WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), defaut);
    f.start();
    MainWindow *main = f.main();
    for (int i = 0; i < blinks; ++i)
        static_cast<ManualTicker *>(main->blinkTimer())->fire();
    compareWithReference(main->grab().toImage(), QStringLiteral(CLIGNOMOT_LOOK_DIR "/") + image);
}

QTEST_MAIN(TestMainWindowLook)
#include "tst_mainwindow_look.moc"
