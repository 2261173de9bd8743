// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "ProgramFixture.h"
#include "core/share/ComputerSettings.h"
#include "ui/exercise/EndScreens.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QMenuBar>
#include <QtTest>

// An exercise at the board: on a 1920 x 1080 screen the screen fills it,
// drawn 1.87 times as large, and a pupil plays it by clicks or by taps
// exactly as on the window at its design size.
class TestFullScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void coversTheBoard();
    void sameRecordAtAnySize_data();
    void sameRecordAtAnySize();
    void leftBeforeTheStart_data();
    void leftBeforeTheStart();
    void chosenNamesKeepTheScale();
    void bravoCentred();

private:
    QPointingDevice *m_touch = nullptr;
};

namespace {
enum class Input { Clicks, Taps };

// A click or a tap where the control is drawn, through the window as the
// window system delivers it.
void press(QWidget *screen, QWidget *control, Input input, QPointingDevice *touch)
{
    const QPoint at = control->mapTo(screen, control->rect().center());
    if (input == Input::Clicks) {
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::touchEvent(screen->windowHandle(), touch).press(0, at);
        QTest::touchEvent(screen->windowHandle(), touch).release(0, at);
    }
}

// Twenty trials: a wrong answer then a right one on the first, right
// answers at varied ticks on the others. Returns the results file.
QByteArray playLevel1(bool fullScreen, Input input, QPointingDevice *touch, QRect *geometry = nullptr)
{
    ProgramFixture f;
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    f.start();
    press(f.main(), child(f.main(), QStringLiteral("cmd1")), Input::Clicks, touch);
    ExerciseScreen *s = f.program.exerciseScreen(1);
    f.classroom().setFullScreen(fullScreen);
    if (!QTest::qWaitForWindowExposed(s))
        qFatal("not exposed");
    if (geometry)
        *geometry = s->geometry();
    press(s, child(s, QStringLiteral("Critère1")), input, touch);
    press(s, child(s, QStringLiteral("CmdCommencer")), input, touch);
    TrialEngine &e = s->engine();
    for (int trial = 1; trial <= 20; ++trial) {
        Play::toCandidates(e);
        if (trial == 1)
            press(s, child(s, QStringLiteral("lblMotFin%1").arg(Play::wrongBox(e))), input, touch);
        for (int t = 2; t < 2 + trial % 7; ++t)
            Play::manual(e.displayTimer())->fire();
        press(s, child(s, QStringLiteral("lblMotFin%1").arg(Play::rightBox(e))), input, touch);
        Play::endFeedback(e);
    }
    if (!f.ts.messages.shown.isEmpty())
        qWarning() << f.ts.messages.texts();
    return WorkDir::readBytes(QStringLiteral("Léo.txt"));
}
} // namespace

void TestFullScreen::initTestCase()
{
    m_touch = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void TestFullScreen::coversTheBoard()
{
    ProgramFixture f;
    Play::writeLevel1();
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")});
    f.start();
    f.program.openExercise(1);
    ExerciseScreen *s = f.program.exerciseScreen(1);
    auto *motDep = child<QLabel>(s, QStringLiteral("lblMotDép"));
    const int designHeight = motDep->height();
    const int designText = QFontMetrics(motDep->font()).height();
    auto *pupil = child<QLabel>(s, QStringLiteral("lblNomElève"));
    const int designName = QFontMetrics(pupil->font()).height();
    const QColor background = s->palette().color(QPalette::Window);
    QMenuBar *bar = f.main()->menuBar();
    const int designBar = bar->sizeHint().height();
    const double designBarPoints = bar->font().pointSizeF();

    f.classroom().setFullScreen(true);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // The main window's menus grow with it, for a finger on the board.
    QVERIFY(bar->font().pointSizeF() >= 1.8 * designBarPoints);
    QVERIFY(bar->sizeHint().height() > designBar);
    QCOMPARE(f.main()->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(s->geometry(), QRect(0, 0, 1920, 1080));
    QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(motDep->height() >= 1.8 * designHeight);
    QVERIFY(QFontMetrics(motDep->font()).height() >= 1.8 * designText);
    // The names, fitted again as the exercise starts, stay at the board's
    // size.
    QTest::mouseClick(child(s, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    QCOMPARE(pupil->text(), QStringLiteral("Léa"));
    QVERIFY(QFontMetrics(pupil->font()).height() >= 1.8 * designName);
    // Centred on its own colour: the margins left and right are the
    // window's background.
    const QImage image = s->grab().toImage();
    QCOMPARE(image.pixelColor(5, 540), background);
    QCOMPARE(image.pixelColor(1914, 540), background);
    const QRect drawn(child(s, QStringLiteral("lblTitre"))->geometry().topLeft(),
                      child(s, QStringLiteral("lblNiveau"))->geometry().topRight());
    QVERIFY(qAbs(drawn.left() - (1919 - drawn.right())) <= 1);

    f.classroom().setFullScreen(false);
    QCOMPARE(s->size(), QSize(792, 577));
    QCOMPARE(bar->sizeHint().height(), designBar);
    QCOMPARE(motDep->height(), designHeight);
}

void TestFullScreen::sameRecordAtAnySize_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("input");
    QTest::newRow("full screen, clicks") << true << int(Input::Clicks);
    QTest::newRow("full screen, taps") << true << int(Input::Taps);
    QTest::newRow("design size, taps") << false << int(Input::Taps);
}

void TestFullScreen::sameRecordAtAnySize()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, input);
    QRect geometry;
    const QByteArray reference = playLevel1(false, Input::Clicks, m_touch);
    QVERIFY(reference.startsWith("   1 "));
    QCOMPARE(playLevel1(fullScreen, Input(input), m_touch, &geometry), reference);
    QCOMPARE(geometry.width() == 1920, fullScreen);
}

void TestFullScreen::leftBeforeTheStart_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("pupilMode");
    QTest::newRow("plein écran") << true << false;
    QTest::newRow("mode élève") << false << true;
    QTest::newRow("fenêtre") << false << false;
}

// Without a title bar, a pupil at a touch board leaves the exercise by
// "Fermer" or Escape before starting it; a window with one is as it was.
void TestFullScreen::leftBeforeTheStart()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, pupilMode);
    ProgramFixture f;
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    ComputerSettings::setPupilMode(pupilMode);
    ComputerSettings::setFullScreen(fullScreen);
    f.start();
    ComputerSettings::setPupilMode(false);
    ComputerSettings::setFullScreen(false);
    f.program.openExercise(1);
    QPointer<ExerciseScreen> s = f.program.exerciseScreen(1);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCOMPARE(s->size() == QSize(1920, 1080), fullScreen || pupilMode);
    auto *close = child<QPushButton>(s, QStringLiteral("cmdFermer"));
    const bool offered = fullScreen || pupilMode;
    QCOMPARE(close->isVisible(), offered);
    QCOMPARE(close->isEnabled(), offered);
    // Chosen speed or not, the screen stays as long as the pupil wishes.
    QTest::mouseClick(child(s, QStringLiteral("Critère0")), Qt::LeftButton);
    QCOMPARE(close->isVisible(), offered);
    QTest::keyClick(s, Qt::Key_Escape);
    QCOMPARE(s.isNull() || !s->isVisible(), offered);
    if (!offered)
        return;
    // Once the exercise runs, neither leaves it by chance.
    QTRY_VERIFY(!f.program.exerciseScreen(1));
    f.program.openExercise(1);
    s = f.program.exerciseScreen(1);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    close = child<QPushButton>(s, QStringLiteral("cmdFermer"));
    QTest::mouseClick(child(s, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    QVERIFY(close->isVisible());
    QVERIFY(!close->isEnabled());
    QTest::keyClick(s, Qt::Key_Escape);
    QVERIFY(s && s->isVisible());
}

// A pupil chosen while the main window fills the board: the name and the
// class keep the board's scale.
void TestFullScreen::chosenNamesKeepTheScale()
{
    ProgramFixture f;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    WorkDir::writeLines(QStringLiteral("CM1.txt"), {QStringLiteral("Léa"), QStringLiteral("Tom")});
    f.start();
    auto *pupil = child<QLabel>(f.main(), QStringLiteral("lblNomElève"));
    auto *className = child<QLabel>(f.main(), QStringLiteral("lblClasse"));
    const double designPupil = pupil->font().pointSizeF();
    const double designClass = className->font().pointSizeF();
    f.classroom().setFullScreen(true);
    QVERIFY(QTest::qWaitForWindowExposed(f.main()));
    QCOMPARE(f.main()->geometry(), QRect(0, 0, 1920, 1080));
    f.classroom().setClassName(QStringLiteral("CM1"));
    f.classroom().setPupilName(QStringLiteral("Léa"));
    QCOMPARE(pupil->text(), QStringLiteral("Léa"));
    QCOMPARE(className->text(), QStringLiteral("CM1"));
    QVERIFY(pupil->font().pointSizeF() >= 1.7 * designPupil);
    QVERIFY(className->font().pointSizeF() >= 1.7 * designClass);
    // Back at the design size, the design's fonts.
    f.classroom().setFullScreen(false);
    QCOMPARE(pupil->font().pointSizeF(), designPupil);
    QCOMPARE(className->font().pointSizeF(), designClass);
}

namespace {
// How far the ink of a label's text stands from the label's middle, in
// pixels, as the window shows it.
int inkOffCentre(QWidget *window, QLabel *label)
{
    const QImage image = window->grab(label->geometry()).toImage();
    const QColor ground = image.pixelColor(image.width() / 2, 2);
    int left = image.width(), right = -1;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (const QColor c = image.pixelColor(x, y);
                qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? image.width() : (left + right) / 2 - image.width() / 2;
}
} // namespace

// "Bravo !" in the middle of the board, as in the middle of its window,
// and so is the banner that tells the pupil's own pace.
void TestFullScreen::bravoCentred()
{
    ProgramFixture f;
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    f.start();
    f.classroom().setFullScreen(true);
    f.program.endScreens().show(true);
    QWidget *bravo = ProgramFixture::window(QStringLiteral("frmBravo"));
    QVERIFY(bravo);
    QVERIFY(QTest::qWaitForWindowExposed(bravo));
    QCOMPARE(bravo->geometry(), QRect(0, 0, 1920, 1080));
    auto *ticker = bravo->findChild<ManualTicker *>();
    for (int tick = 0; tick < 7; ++tick)
        ticker->fire();
    auto *text = child<QLabel>(bravo, QStringLiteral("Label1"));
    QVERIFY(text->isVisible());
    // Within what the glyphs' own side bearings leave.
    QVERIFY2(qAbs(inkOffCentre(bravo, text)) <= text->width() / 25,
             qPrintable(QString::number(inkOffCentre(bravo, text))));
    f.program.endScreens().close(true);

    f.program.openExercise(1);
    ExerciseScreen *s = f.program.exerciseScreen(1);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QTest::mouseClick(child(s, QStringLiteral("Critère2")), Qt::LeftButton);
    QTest::mouseClick(child(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    Play::playAll(s->engine(), 0);
    auto *banner = child<QLabel>(s, QStringLiteral("lblSeuil"));
    QVERIFY(banner->isVisible());
    QVERIFY(!banner->text().isEmpty());
    QVERIFY2(qAbs(inkOffCentre(s, banner)) <= banner->width() / 25,
             qPrintable(QString::number(inkOffCentre(s, banner))));
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
