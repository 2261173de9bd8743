// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation and closing screens: their animation, their sounds and
// how the exercise screens show and close them.
#include "Doubles.h"
#include "WorkDir.h"
#include "ui/exercise/EndScreens.h"
#include "ui/exercise/ExerciseScreen.h"
#include "core/platform/LazySoundPlayer.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {
using Sound = SoundPlayer::Sound;

// Walks every top-level widget and returns the first whose object name matches. It returns nullptr
// when none does, so callers check the result before using it. The end screens may not exist yet
// before they are first shown.
QWidget *topLevel(const char *name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The cast is unchecked. It holds only because every ticker these tests pass in is expected to be
// a ManualTicker, which lets each test fire ticks by hand instead of waiting on real time.
ManualTicker *manual(Ticker *ticker) { return static_cast<ManualTicker *>(ticker); }

// A running program with a level 1 word list whose entries all differ.
struct Fixture
{
    // sounds: the player the program uses instead of the recording double.
    explicit Fixture(SoundPlayer *sounds = nullptr) : program(withSounds(ts.services, sounds))
    {
        QStringList words;
        for (int g = 1; g <= 8; ++g)
            for (int k = 1; k <= 5; ++k)
                words.append(QStringLiteral("mot%1%2").arg(g).arg(k));
        WorkDir::writeLines(QStringLiteral("Fichier1.txt"), words);
        program.start();
        // Sets a pupil name on the classroom before any exercise is opened through playLevel1.
        program.classroom().setPupilName(QStringLiteral("Lea"));
    }
    void soundsOn() { program.mainWindow()->item(QStringLiteral("mnuSons"))->trigger(); }

    // Plays level 1 to the end: a fast right answer in every trial except the
    // first `missed` ones, which end on two wrong clicks.
    ExerciseScreen *playLevel1(int missed)
    {
        // The exercise runs in this order: choose the first speed (Critère0), press CmdCommencer,
        // then play twenty trials. Each trial takes two display ticks, the clicks, and three
        // feedback ticks.
        program.openExercise(1);
        ExerciseScreen *screen = program.exerciseScreen(1);
        QTest::mouseClick(screen->findChild<QLabel *>(QStringLiteral("Critère0")), Qt::LeftButton);
        QTest::mouseClick(screen->findChild<QWidget *>(QStringLiteral("CmdCommencer")),
                          Qt::LeftButton);
        TrialEngine &engine = screen->engine();
        for (int trial = 1; trial <= 20; ++trial) {
            // The first tick shows the reference word and the second brings the candidate boxes.
            // Only then can a click count.
            manual(engine.displayTimer())->fire();
            manual(engine.displayTimer())->fire();
            // The right box is where the drawn answer sits among the eight box texts. This lookup
            // relies on the distinct words built in the constructor.
            const int right = static_cast<int>(engine.boxTexts().indexOf(engine.currentDraw().answer));
            // A missed trial clicks the next box along, wrapping at eight: if the right box is 7,
            // the click goes to box 0. This is never the right box.
            const int box = trial <= missed ? (right + 1) % 8 : right;
            const int clicks = trial <= missed ? 2 : 1;
            for (int c = 0; c < clicks; ++c)
                QTest::mouseClick(screen->findChild<QLabel *>(QStringLiteral("lblMotFin%1").arg(box)),
                                  Qt::LeftButton);
            // Three feedback ticks finish this trial's feedback before the next trial's display
            // ticks start. In endOfExercise, two missed trials still reach Bravo, while three lead
            // to Fin.
            for (int t = 0; t < 3; ++t)
                manual(engine.feedbackTimer())->fire();
        }
        return screen;
    }

    // Services is taken by value, and only its sound player is replaced, and only when one is
    // given. Otherwise the recording double in ts.services stays, and the tests read it through
    // ts.sounds.played.
    static Services withSounds(Services services, SoundPlayer *sounds)
    {
        if (sounds)
            services.sounds = sounds;
        return services;
    }

    // Members are built in declaration order. ts and dir must come before program, because
    // program's initializer reads ts.services. By the same rule, program is destroyed before dir
    // and ts.
    TestServices ts;
    WorkDir dir;
    Program program;
};
} // namespace

class TstEndScreens : public QObject
{
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void bravoAnimation();
    void soundOncePerShowing_data();
    void soundOncePerShowing();
    void endOfExercise_data();
    void endOfExercise();
    void closedWithTheExerciseScreen_data();
    void closedWithTheExerciseScreen();
    void withoutTheSoundPlugin_data();
    void withoutTheSoundPlugin();
};

// Each row pairs the bravo flag passed to show and close with the window it should bring up:
// frmBravo at 503 by 271, or frmFin at 122 by 81.
void TstEndScreens::windows_data()
{
    QTest::addColumn<bool>("bravo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("frmBravo") << true << "frmBravo" << QSize(503, 271);
    QTest::newRow("frmFin") << false << "frmFin" << QSize(122, 81);
}

void TstEndScreens::windows()
{
    QFETCH(bool, bravo);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    Fixture f;
    // show(bool) picks the window: true for frmBravo, false for frmFin.
    f.program.endScreens().show(bravo);
    QWidget *w = topLevel(name.toUtf8().constData());
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->size(), size);
    // A frameless tool window that takes no focus and shows without activating leaves keyboard
    // input with the exercise screen. endOfExercise checks this through the active window.
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(w->windowType(), Qt::Tool);
    QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
    const QRect area = w->screen()->availableGeometry();
    // The one-pixel allowance covers integer rounding of rectangle centres. With an odd width such
    // as 503, the two centres can differ by one.
    QVERIFY(qAbs(w->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w->geometry().center().y() - area.center().y()) <= 1);

    // One instance for the whole program, again after closing.
    f.program.endScreens().close(bravo);
    QVERIFY(!w->isVisible());
    f.program.endScreens().show(bravo);
    // Looking the window up by name again after close returns the same pointer, so closing hides
    // the one instance rather than destroying it.
    QCOMPARE(topLevel(name.toUtf8().constData()), w);
    QVERIFY(w->isVisible());
}

void TstEndScreens::bravoAnimation()
{
    Fixture f;
    f.program.endScreens().show(true);
    QWidget *bravo = topLevel("frmBravo");
    QVERIFY(bravo);
    auto *ticker = bravo->findChild<ManualTicker *>();
    QVERIFY(ticker && ticker->isActive());
    // One animation step every 200 ms.
    QCOMPARE(ticker->interval(), 200);
    QLabel *text = bravo->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(text->text(), QStringLiteral("Bravo !"));

    // Counts the visible frames Ligne0 to Ligne5, but only if they form an unbroken run from
    // Ligne0. If Ligne1 were visible while Ligne0 was hidden, this returns -1 and the comparisons
    // below fail.
    const auto shownFrames = [bravo] {
        int shown = 0;
        for (int i = 0; i < 6; ++i) {
            QWidget *frame = bravo->findChild<QWidget *>(QStringLiteral("Ligne%1").arg(i));
            if (frame->isVisible()) {
                if (shown != i)
                    return -1; // the frames come from the outermost in order
                ++shown;
            }
        }
        return shown;
    };
    QCOMPARE(shownFrames(), 0);
    QVERIFY(!text->isVisible());
    // Each of the first six ticks reveals exactly one more frame, while the text stays hidden.
    for (int tick = 1; tick <= 6; ++tick) {
        QVERIFY(ticker->fire());
        QCOMPARE(shownFrames(), tick);
        QVERIFY(!text->isVisible());
    }
    QVERIFY(ticker->fire());
    QVERIFY(text->isVisible());
    QVERIFY2(!ticker->isActive(), "nothing is left to animate after the seventh tick");

    // Asked again while shown: nothing changes.
    f.program.endScreens().show(true);
    // Calling show again while the window is up does not reset the frames or the text.
    QCOMPARE(shownFrames(), 6);
    QVERIFY(text->isVisible());

    // Shown again after closing: the animation starts over.
    f.program.endScreens().close(true);
    // close stops the ticker. The following show hides all six frames and the text again and
    // restarts the ticker.
    QVERIFY(!ticker->isActive());
    f.program.endScreens().show(true);
    QCOMPARE(shownFrames(), 0);
    QVERIFY(!text->isVisible());
    QVERIFY(ticker->isActive());
}

// Both end screens, each with sounds on and off.
void TstEndScreens::soundOncePerShowing_data()
{
    QTest::addColumn<bool>("bravo");
    QTest::addColumn<bool>("on");
    QTest::newRow("bravo, sounds on") << true << true;
    QTest::newRow("bravo, sounds off") << true << false;
    QTest::newRow("fin, sounds on") << false << true;
    QTest::newRow("fin, sounds off") << false << false;
}

void TstEndScreens::soundOncePerShowing()
{
    QFETCH(bool, bravo);
    QFETCH(bool, on);
    Fixture f;
    if (on)
        f.soundsOn();
    // The exercise screen's timer asks at every tick; then closes, twice.
    for (int showing = 0; showing < 2; ++showing) {
        // Three show calls while the window is up, then two close calls, repeated for two
        // showings. Only the first show of each showing may play a sound.
        for (int ask = 0; ask < 3; ++ask)
            f.program.endScreens().show(bravo);
        f.program.endScreens().close(bravo);
        f.program.endScreens().close(bravo);
    }
    const Sound sound = bravo ? Sound::Bravo : Sound::Fin;
    // With sounds on, this is one sound per showing, for example {Bravo, Bravo}. With sounds off,
    // nothing is played at all.
    const QList<Sound> expected = on ? QList<Sound>{sound, sound} : QList<Sound>();
    QCOMPARE(f.ts.sounds.played, expected);
}

// missed counts the trials lost in playLevel1. Per the row names, two misses still give score 90
// and Bravo, while three give score 85 and Fin. closeTick is the tick of the end timer that hides
// the screen: 4 for Bravo, 3 for Fin.
void TstEndScreens::endOfExercise_data()
{
    QTest::addColumn<int>("missed");
    QTest::addColumn<bool>("bravo");
    QTest::addColumn<int>("closeTick");
    QTest::addColumn<bool>("on");
    QTest::newRow("score 100") << 0 << true << 4 << true;
    QTest::newRow("score 90") << 2 << true << 4 << true;
    QTest::newRow("score 85") << 3 << false << 3 << true;
    // Sounds are off at start: the switch is left alone.
    QTest::newRow("score 100, silent") << 0 << true << 4 << false;
    QTest::newRow("score 85, silent") << 3 << false << 3 << false;
}

void TstEndScreens::endOfExercise()
{
    QFETCH(int, missed);
    QFETCH(bool, bravo);
    QFETCH(int, closeTick);
    QFETCH(bool, on);
    Fixture f;
    QVERIFY(!f.program.classroom().soundsOn());
    if (on)
        f.soundsOn();
    // Only the end timer matching the score may run after the last trial. The other must stay
    // idle.
    ExerciseScreen *screen = f.playLevel1(missed);
    TrialEngine &engine = screen->engine();
    ManualTicker *timer = manual(bravo ? engine.bravoTimer() : engine.finTimer());
    QVERIFY(!manual(bravo ? engine.finTimer() : engine.bravoTimer())->isActive());
    // Before the first end tick, frmBravo either does not exist yet or is hidden.
    QVERIFY(!topLevel("frmBravo") || !topLevel("frmBravo")->isVisible());

    const char *name = bravo ? "frmBravo" : "frmFin";
    // Ticks before closeTick keep the screen visible. With closeTick 4, ticks 1 to 3 show it and
    // tick 4 hides it.
    for (int tick = 1; tick < closeTick; ++tick) {
        QVERIFY(timer->fire());
        QVERIFY(topLevel(name) && topLevel(name)->isVisible());
        // The pupil keeps the keyboard on the exercise screen.
        QVERIFY(QApplication::activeWindow() != topLevel(name));
    }
    QVERIFY(timer->fire());
    QVERIFY(!topLevel(name)->isVisible());
    // Exactly one sound for the whole end sequence when sounds are on, and none when they are off.
    // The silent rows confirm that playing did not switch sounds on.
    const QList<Sound> expected = on ? QList<Sound>{bravo ? Sound::Bravo : Sound::Fin} : QList<Sound>();
    QCOMPARE(f.ts.sounds.played, expected);
    // After the tick that hides the screen, the end timer has stopped.
    QVERIFY(!timer->isActive());
}

// A level with no misses ends on Bravo. With five missed trials, closedWithTheExerciseScreen takes
// it to end on Fin, since bravo there is simply missed == 0.
void TstEndScreens::closedWithTheExerciseScreen_data()
{
    QTest::addColumn<int>("missed");
    QTest::addColumn<QString>("how");
    QTest::newRow("bravo, cmdFermer") << 0 << "cmdFermer";
    QTest::newRow("fin, cmdFermer") << 5 << "cmdFermer";
    QTest::newRow("bravo, close box") << 0 << "close";
    QTest::newRow("bravo, next pupil") << 0 << "restart";
    QTest::newRow("fin, next pupil") << 5 << "restart";
}

void TstEndScreens::closedWithTheExerciseScreen()
{
    QFETCH(int, missed);
    QFETCH(QString, how);
    const bool bravo = missed == 0;
    Fixture f;
    QPointer<ExerciseScreen> screen = f.playLevel1(missed);
    TrialEngine &engine = screen->engine();
    // The first tick of the end timer is what brings the end screen up.
    QVERIFY(manual(bravo ? engine.bravoTimer() : engine.finTimer())->fire());
    QWidget *end = topLevel(bravo ? "frmBravo" : "frmFin");
    QVERIFY(end && end->isVisible());

    if (how == QLatin1String("cmdFermer")) {
        QTest::mouseClick(screen->findChild<QWidget *>(QStringLiteral("cmdFermer")), Qt::LeftButton);
        QVERIFY(!screen || !screen->isVisible());
    } else if (how == QLatin1String("close")) {
        screen->close();
    } else {
        // Moving to the next pupil and restarting keeps the exercise screen open, yet it must
        // still hide the end screen from the previous pupil.
        engine.otherPupil();
        engine.restart();
        QVERIFY(screen->isVisible());
    }
    // end stays valid here because the end screens are single instances kept by the program, not
    // children of the exercise screen.
    QVERIFY(!end->isVisible());
}

void TstEndScreens::withoutTheSoundPlugin_data()
{
    QTest::addColumn<int>("missed");
    QTest::newRow("bravo") << 0;
    QTest::newRow("fin") << 5;
}

void TstEndScreens::withoutTheSoundPlugin()
{
    // A computer where the sound plugin was not installed: with sounds on,
    // the end screens come and go as ever, in silence, and the teacher is
    // told once why nothing is heard.
    QFETCH(int, missed);
    const bool bravo = missed == 0;
    // An empty temporary folder serves as the only plugin folder, so the sound module cannot be
    // found there.
    QTemporaryDir noPlugins;
    RecordingMessages told;
    LazySoundPlayer sounds(&told, {noPlugins.path()});
    Fixture f(&sounds);
    f.soundsOn();
    ExerciseScreen *screen = f.playLevel1(missed);
    TrialEngine &engine = screen->engine();
    ManualTicker *timer = manual(bravo ? engine.bravoTimer() : engine.finTimer());
    QVERIFY(timer->fire());
    const char *name = bravo ? "frmBravo" : "frmFin";
    QVERIFY(topLevel(name) && topLevel(name)->isVisible());
    // Lets queued events be delivered while the end screen is up, before the rest of the sequence
    // runs.
    QCoreApplication::processEvents();
    // Fires until the ticker reports no more ticks, however many the chosen end screen needs.
    while (timer->fire()) {
    }
    QVERIFY(!topLevel(name)->isVisible());
    // Shown again: still silent, and nothing more is said.
    f.program.endScreens().show(bravo);
    QVERIFY(topLevel(name)->isVisible());
    QCoreApplication::processEvents();
    f.program.endScreens().close(bravo);

    // Two showings, yet only one notice: the missing module is told once. The folder in the notice
    // uses the platform's native separators.
    QCOMPARE(told.shown.size(), 1);
    QCOMPARE(told.shown[0].kind, QStringLiteral("notice"));
    QCOMPARE(told.shown[0].title, QStringLiteral("Clignomot"));
    QCOMPARE(told.shown[0].text,
             QStringLiteral("Les sons ne peuvent pas être joués : le module "
                            "« libclignomot_sound.so » est introuvable dans le dossier « %1 ». "
                            "Clignomot continue sans le son.")
                 .arg(QDir::toNativeSeparators(noPlugins.path())));
    QVERIFY(f.ts.messages.shown.isEmpty());
}

QTEST_MAIN(TstEndScreens)
#include "tst_endscreens.moc"
