// SPDX-License-Identifier: GPL-3.0-or-later
#include "Golden.h"
#include "Play.h"
#include "ProgramFixture.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// At the design size every window is drawn exactly as it was before the
// windows could be scaled: each picture is compared with one taken then.
// CLIGNOMOT_UPDATE_REFERENCE=1 writes the pictures again, after a change of
// look that is meant.
class TestScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void sameAsBefore_data();
    void sameAsBefore();
};

namespace {
void writeWordList(int level, int groups, int positions)
{
    QStringList words;
    for (int g = 1; g <= groups; ++g)
        for (int k = 1; k <= positions; ++k)
            words << QStringLiteral("mot%1%2").arg(QChar(u'a' + g - 1)).arg(k);
    WorkDir::writeLines(QStringLiteral("Fichier%1.txt").arg(level), words);
}

// The window in the state the row names, drawn offscreen.
QImage picture(Program &program, const QString &state)
{
    MainWindow *main = program.mainWindow();
    if (state == QLatin1String("main"))
        return main->centralWidget()->grab().toImage();
    const int level = state == QLatin1String("level1") ? 1 : 3;
    QTest::mouseClick(child(main, QStringLiteral("cmd%1").arg(level)), Qt::LeftButton);
    ExerciseScreen *s = program.exerciseScreen(level);
    QTest::mouseClick(child(s, QStringLiteral("Critère0")), Qt::LeftButton);
    if (level == 3) {
        QTest::mouseClick(child(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
        Play::toCandidates(s->engine());
        QTest::mouseClick(child(s, QStringLiteral("lblMotFin%1").arg(Play::wrongBox(s->engine()))),
                          Qt::LeftButton);
    }
    return s->grab().toImage();
}
} // namespace

void TestScreenshots::sameAsBefore_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("main window") << QStringLiteral("main");
    QTest::newRow("speed chosen, level 1") << QStringLiteral("level1");
    QTest::newRow("a wrong answer, level 3 with its masks") << QStringLiteral("level3");
}

void TestScreenshots::sameAsBefore()
{
    QFETCH(QString, state);
    ProgramFixture f;
    writeWordList(1, 8, 5);
    writeWordList(3, 8, 5);
    WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), "CM1\r\n");
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o Martin\r\n");
    f.start();
    compareWithReference(picture(f.program, state),
                         QStringLiteral(CLIGNOMOT_REFERENCE_DIR "/%1.png").arg(state));
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
