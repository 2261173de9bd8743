// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "ProgramFixture.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QLabel>
#include <QScreen>
#include <QtTest>

// The school cursive's small letters are a fifth of its ink band, against
// half of it for the usual font: in boxes of the same height they would be
// far smaller. An aided trial's boxes grow instead, in the boxes' order and
// within the screen, until its small letters stand as high as without aids
// or as near as the screen allows; every item of the trial keeps one size.
class TestAidedSize : public QObject
{
    Q_OBJECT
private slots:
    void smallLettersKeepTheirHeight_data();
    void smallLettersKeepTheirHeight();
};

namespace {
// Words with loops above and under the line, and in one group words of
// small letters only, whose ink is as high as the font's small letters.
const QStringList kSmall{QStringLiteral("canon"), QStringLiteral("menu"), QStringLiteral("comme"),
                         QStringLiteral("nuance"), QStringLiteral("cocon"), QStringLiteral("manne"),
                         QStringLiteral("maman")};
void writeWords(int level)
{
    const QStringList loops{QStringLiteral("lapin"), QStringLiteral("poisson"), QStringLiteral("jardin"),
                            QStringLiteral("cheval"), QStringLiteral("bol"), QStringLiteral("girafe"),
                            QStringLiteral("hibou"), QStringLiteral("fable"), QStringLiteral("tulipe")};
    const Level &l = Levels::level(level);
    QStringList words;
    for (int g = 0; g < l.groups; ++g)
        for (int k = 0; k < l.positions; ++k)
            words << (g == l.groups - 1 ? kSmall : loops).at((g + k) % (g == l.groups - 1 ? kSmall : loops).size());
    WorkDir::writeLines(QStringLiteral("Fichier%1.txt").arg(level), words);
}

// The height of the ink in a label as the window shows it, in pixels.
int inkHeight(QLabel *label)
{
    const QImage image = label->grab().toImage();
    int top = image.height(), bottom = -1;
    // Inside the border.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    return bottom - top + 1;
}

// A trial of the level for the pupil, full screen or not, once its
// candidates show: the height of a word of small letters among them, and
// how the screen stands.
struct Shown
{
    int smallLetters = 0;
    QRect window;
    QRect lowest; // the controls under the boxes
    bool inOrder = true;
};

Shown firstTrial(int level, bool cursive, bool fullScreen)
{
    ProgramFixture f;
    writeWords(level);
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    if (cursive)
        WorkDir::writeBytes(QStringLiteral("AIDES.ini"), "[classe CM1]\r\npolice=cursive\r\n");
    f.start();
    f.classroom().setFullScreen(fullScreen);
    f.program.openExercise(level);
    ExerciseScreen *s = f.program.exerciseScreen(level);
    if (!QTest::qWaitForWindowExposed(s))
        qFatal("not exposed");
    QTest::mouseClick(child(s, QStringLiteral("Critère2")), Qt::LeftButton);
    QTest::mouseClick(child(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    TrialEngine &e = s->engine();
    Play::toCandidates(e);
    Shown shown;
    const QStringList &texts = e.boxTexts();
    for (int i = 0; i < texts.size(); ++i)
        if (kSmall.contains(texts.at(i)))
            shown.smallLetters = inkHeight(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(i)));
    shown.window = s->geometry();
    const QRect flashed = child(s, QStringLiteral("lblMotDép"))->geometry();
    int lastRow = flashed.bottom();
    for (int i = 0; i < Levels::level(level).candidates; ++i) {
        const QRect box = child(s, QStringLiteral("lblMotFin%1").arg(i))->geometry();
        shown.inOrder = shown.inOrder && box.top() > flashed.bottom() && box.height() == flashed.height();
        lastRow = std::max(lastRow, box.bottom());
    }
    for (const char *name : {"lblNomElève", "lblClasse", "cmdFermer", "ProgressBar1", "lblNbEssais"}) {
        const QRect under = child(s, QString::fromUtf8(name))->geometry();
        shown.inOrder = shown.inOrder && under.top() > lastRow;
        shown.lowest = shown.lowest.united(under);
    }
    return shown;
}
} // namespace

void TestAidedSize::smallLettersKeepTheirHeight_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("niveau 1, fenêtre") << 1 << false;
    QTest::newRow("niveau 1, plein écran") << 1 << true;
    QTest::newRow("niveau 3, fenêtre") << 3 << false;
    QTest::newRow("niveau 3, plein écran") << 3 << true;
}

void TestAidedSize::smallLettersKeepTheirHeight()
{
    QFETCH(int, level);
    QFETCH(bool, fullScreen);
    const Shown usual = firstTrial(level, false, fullScreen);
    const Shown cursive = firstTrial(level, true, fullScreen);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo("%dx%d, level %d%s: small letters %d px in cursive, %d px without aids",
          screen.width(), screen.height(), level, fullScreen ? " full screen" : "",
          cursive.smallLetters, usual.smallLetters);
    QVERIFY(cursive.inOrder);
    QVERIFY(screen.contains(cursive.window));
    QVERIFY(QRect(QPoint(), cursive.window.size()).contains(cursive.lowest));
    // As high as without aids, within what the fonts' own measures of
    // their small letters leave (the cursive's ink stands a little lower
    // than its measure, the printed letters' round ones a little higher).
    QVERIFY2(cursive.smallLetters >= usual.smallLetters * 0.8,
             qPrintable(QStringLiteral("%1 against %2").arg(cursive.smallLetters).arg(usual.smallLetters)));
}

QTEST_MAIN(TestAidedSize)
#include "tst_aidedsize.moc"
