// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "core/share/ComputerSettings.h"
#include "ProgramFixture.h"
#include "RealDesktop.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/exercise/LessonScreen.h"
#include "ui/shell/HelpWindow.h"
#include <QTabBar>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

// Under a window manager (openbox, run by under_openbox.sh) the manager
// decides which window stands above which: the end screens and the help
// must show above an exercise that fills the screen, in the full-screen mode
// and in the pupil mode. The order is read as the desktop keeps it.
class TestStacking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void endScreenAboveTheExercise_data();
    void endScreenAboveTheExercise();
    void helpAboveTheFullScreenWindow_data();
    void helpAboveTheFullScreenWindow();
    void lessonAbovePupilMode();
    void progressAboveTheFullScreenMain();
    void progressWithinTheScreen();
};

namespace {
// How long the desktop may take to show, place or stack a window on a
// machine busy with other work.
constexpr int kDesktopMs = 30000;

// The managed windows, from the bottom of the pile to its top.
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished();
    QList<WId> order;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const auto &match : id.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput())))
        order.append(match.captured().toULongLong(nullptr, 16));
    return order;
}

// Whether `top` is shown above `below` in the desktop's order.
bool above(QWidget *top, QWidget *below)
{
    if (!top || !below || !top->isVisible() || !top->windowHandle() || !below->windowHandle())
        return false;
    const QList<WId> order = stacking();
    // The native window of today: a window whose flags changed (full screen,
    // on top) has a new one, which QWidget::winId() may not say yet.
    const qsizetype t = order.indexOf(top->windowHandle()->winId());
    const qsizetype b = order.indexOf(below->windowHandle()->winId());
    return t >= 0 && b >= 0 && t > b;
}

// The main window of a program started full screen, once the manager has
// given it the whole screen.
bool fillsTheScreen(QWidget *main)
{
    return QTest::qWaitFor([main] {
        return main->windowHandle() && main->windowHandle()->isExposed() && main->screen()
               && main->frameGeometry() == main->screen()->geometry();
    }, kDesktopMs);
}

// A window the manager has placed, and given the keyboard.
bool placed(QWidget *window)
{
    return RealDesktop::waitPlaced(window, kDesktopMs)
           && QTest::qWaitForWindowActive(window, kDesktopMs);
}

enum class Mode { FullScreen, PupilMode };

// Léo at level 1, the exercise screen opened by a click on its button, over
// the whole screen.
ExerciseScreen *openOverTheScreen(ProgramFixture &f, Mode mode)
{
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    // As this computer remembers it from the day before.
    ComputerSettings::setPupilMode(mode == Mode::PupilMode);
    ComputerSettings::setFullScreen(mode == Mode::FullScreen);
    f.start();
    // The main window has taken the whole screen before the pupil clicks.
    QWidget *main = f.main();
    if (!fillsTheScreen(main))
        qWarning() << "the main window is slow to fill the screen" << main->frameGeometry();
    if (!RealDesktop::click(child(f.main(), QStringLiteral("cmd1")))) {
        qWarning() << "the window manager did not place the main window";
        return nullptr;
    }
    const bool opened =
        QTest::qWaitFor([&f] { return f.program.exerciseScreen(1) != nullptr; }, kDesktopMs);
    ExerciseScreen *s = f.program.exerciseScreen(1);
    if (!opened || !QTest::qWaitForWindowActive(s, kDesktopMs)) {
        qWarning() << "the exercise screen did not open over the main window" << s;
        return nullptr;
    }
    return s;
}
} // namespace

void TestStacking::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (under_openbox.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool to click as a user does");
}

void TestStacking::cleanupTestCase()
{
    ComputerSettings::setPupilMode(false);
    ComputerSettings::setFullScreen(false);
}

void TestStacking::endScreenAboveTheExercise_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("bravo");
    QTest::newRow("plein écran, Bravo") << Mode::FullScreen << true;
    QTest::newRow("plein écran, Fin") << Mode::FullScreen << false;
    QTest::newRow("mode élève, Bravo") << Mode::PupilMode << true;
    QTest::newRow("mode élève, Fin") << Mode::PupilMode << false;
}

void TestStacking::endScreenAboveTheExercise()
{
    QFETCH(Mode, mode);
    QFETCH(bool, bravo);
    ProgramFixture f;
    ExerciseScreen *s = openOverTheScreen(f, mode);
    QVERIFY(s);
    QTRY_VERIFY_WITH_TIMEOUT(above(s, f.main()), kDesktopMs);
    QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    TrialEngine &e = s->engine();
    // Every answer at once earns 100; every answer late, 80.
    Play::playAll(e, bravo ? 0 : Levels::Trials);
    ManualTicker *end = Play::manual(bravo ? e.bravoTimer() : e.finTimer());
    end->fire();
    QWidget *screen = ProgramFixture::window(bravo ? QStringLiteral("frmBravo") : QStringLiteral("frmFin"));
    QVERIFY(screen);
    QTRY_VERIFY_WITH_TIMEOUT(above(screen, s), kDesktopMs);
    // The next request of the exercise's timer keeps it there.
    end->fire();
    QTRY_VERIFY_WITH_TIMEOUT(above(screen, s), kDesktopMs);
    // The pupil's keys still go to the exercise.
    QCOMPARE(QApplication::activeWindow(), s);
}

void TestStacking::helpAboveTheFullScreenWindow_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("plein écran") << Mode::FullScreen;
    QTest::newRow("mode élève") << Mode::PupilMode;
}

void TestStacking::helpAboveTheFullScreenWindow()
{
    QFETCH(Mode, mode);
    ProgramFixture f;
    ExerciseScreen *s = openOverTheScreen(f, mode);
    QVERIFY(s);
    QTRY_VERIFY_WITH_TIMEOUT(above(s, f.main()), kDesktopMs);
    QVERIFY(QTest::qWaitForWindowActive(s, kDesktopMs));
    RealDesktop::key(QStringLiteral("F1"));
    QTRY_VERIFY_WITH_TIMEOUT(f.program.helpWindow(), kDesktopMs);
    HelpWindow *help = f.program.helpWindow();
    QTRY_VERIFY_WITH_TIMEOUT(above(help, s), kDesktopMs);
    QCOMPARE(help->reader(), HelpWindow::Reader::Pupil);
    QVERIFY(QTest::qWaitForWindowActive(help, kDesktopMs));
    // Closed, it gives the pupil the exercise back.
    help->close();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == s, kDesktopMs);
}

// The teacher opens a lesson on a computer in pupil mode: it covers the
// main window, and its help comes above it.
void TestStacking::lessonAbovePupilMode()
{
    ProgramFixture f;
    Play::writeLevel1();
    ComputerSettings::setPupilMode(true);
    f.start();
    QWidget *main = f.main();
    QVERIFY(fillsTheScreen(main));
    f.unlock();
    f.item("mnuLeçonTableau")->trigger();
    QWidget *dialog = ProgramFixture::window(QStringLiteral("frmLeçon"));
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(above(dialog, main), kDesktopMs);
    QVERIFY(RealDesktop::click(child<QPushButton>(dialog, QStringLiteral("cmdCommencer"))));
    QTRY_VERIFY_WITH_TIMEOUT(f.program.lessonScreen(), kDesktopMs);
    LessonScreen *lesson = f.program.lessonScreen();
    QTRY_VERIFY_WITH_TIMEOUT(above(lesson, main), kDesktopMs);
    QTRY_COMPARE_WITH_TIMEOUT(lesson->frameGeometry(), lesson->screen()->geometry(), kDesktopMs);
    QVERIFY(QTest::qWaitForWindowActive(lesson, kDesktopMs));
    RealDesktop::key(QStringLiteral("F1"));
    QTRY_VERIFY_WITH_TIMEOUT(f.program.helpWindow(), kDesktopMs);
    QTRY_VERIFY_WITH_TIMEOUT(above(f.program.helpWindow(), lesson), kDesktopMs);
    f.program.helpWindow()->close();
    // Échap goes to the lesson once the desktop has given it the keyboard back.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == lesson, kDesktopMs);
    RealDesktop::key(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.program.lessonScreen(), kDesktopMs);
}


// In « Plein écran » a pupil's progress stays above the main window when
// the main window is clicked, and the item asked again brings it forward
// rather than a second copy.
void TestStacking::progressAboveTheFullScreenMain()
{
    ProgramFixture f;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    ComputerSettings::setFullScreen(true);
    f.start();
    ComputerSettings::setFullScreen(false);
    QWidget *main = f.main();
    QVERIFY(fillsTheScreen(main));
    const QString name = QStringLiteral("frmProgrèsElève");
    f.item("mnuProgrèsElève")->trigger();
    QWidget *progress = ProgramFixture::window(name);
    QVERIFY(progress);
    QVERIFY(placed(progress));
    QTRY_VERIFY_WITH_TIMEOUT(above(progress, main), kDesktopMs);
    // A click on the main window where the progress window leaves it bare.
    const QRect covered = progress->frameGeometry();
    const QRect screen = main->screen()->geometry();
    QPoint bare;
    for (const QPoint &p : {screen.topLeft() + QPoint(3, 3), screen.bottomLeft() + QPoint(3, -3),
                            screen.topRight() + QPoint(-3, 3), screen.bottomRight() - QPoint(3, 3)})
        if (!covered.contains(p))
            bare = p;
    QVERIFY(!bare.isNull());
    RealDesktop::xdotool({QStringLiteral("mousemove"), QString::number(bare.x()), QString::number(bare.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(QTest::qWaitForWindowActive(main, kDesktopMs));
    QTRY_VERIFY_WITH_TIMEOUT(above(progress, main), kDesktopMs);
    // Asked again: the same window, in front.
    f.item("mnuProgrèsElève")->trigger();
    QCOMPARE(ProgramFixture::windows(name), QList<QWidget *>{progress});
    QVERIFY(QTest::qWaitForWindowActive(progress, kDesktopMs));
    QTRY_VERIFY_WITH_TIMEOUT(above(progress, main), kDesktopMs);
}

// « Mots à retravailler » and back to the chart: the progress window keeps
// its height, and stays whole on the screen.
void TestStacking::progressWithinTheScreen()
{
    ProgramFixture f;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    f.start();
    f.item("mnuProgrèsElève")->trigger();
    QWidget *progress = ProgramFixture::window(QStringLiteral("frmProgrèsElève"));
    QVERIFY(progress);
    QVERIFY(placed(progress));
    const QRect area = progress->screen()->availableGeometry();
    QVERIFY(area.contains(progress->frameGeometry()));
    const int height = progress->height();
    auto *tabs = child<QTabBar>(progress, QStringLiteral("tabProgrès"));
    const auto clickTab = [tabs](int index) {
        const QPoint at = tabs->mapToGlobal(tabs->tabRect(index).center());
        RealDesktop::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
    };
    clickTab(1);
    QTRY_VERIFY_WITH_TIMEOUT(child(progress, QStringLiteral("tabMotsÀRetravailler"))->isVisible(), kDesktopMs);
    clickTab(0);
    QTRY_VERIFY_WITH_TIMEOUT(child(progress, QStringLiteral("tabNotes"))->isVisible(), kDesktopMs);
    QCOMPARE(progress->height(), height);
    QTRY_VERIFY_WITH_TIMEOUT(area.contains(progress->frameGeometry()), kDesktopMs);
    auto *close = child(child(progress, QStringLiteral("tabNotes")), QStringLiteral("cmdFermer"));
    QVERIFY(area.contains(QRect(close->mapToGlobal(QPoint()), close->size())));
}

QTEST_MAIN(TestStacking)
#include "tst_stacking.moc"
