// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "Play.h"
#include "ProgramFixture.h"
#include "core/trial/AnswerKeys.h"
#include "ui/exercise/ExerciseScreen.h"
#include "core/levels/LevelTable.h"
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// A pupil without a mouse: a whole exercise played with the keyboard alone,
// through the real window, records exactly the line the mouse would.
class TestKeyboardPlay : public QObject
{
    Q_OBJECT
private slots:
    void keyboardRecordsWhatTheMouseWould_data();
    void keyboardRecordsWhatTheMouseWould();
    void speedKeys_data();
    void speedKeys();
    void mouseScreenUnchanged();
    void arrowsMoveTheFocusFrame();
    void nextPupilByKeyboard();
    void levelButtonsShowTheirFocus();
};

namespace {
// Level 4's boxes are numbered down the columns, while reading positions run along the rows: right
// of box 0 stands box 4, the second column.
constexpr int kLevel = 4; // twelve boxes in three columns

// How the keyboard names a box in one trial.
enum class Way { Digit, FrenchRow, Keypad, Arrows };

// One answer of the plan: a box, at a display tick.
struct Move
{
    // Whether to answer the box the engine holds as right or a wrong one, each read from the
    // engine at the moment of answering.
    bool right;
    // The display tick to reach before answering; play() starts its count at 2, so a move at tick
    // 2 fires no timer.
    int tick;
};

// Every trial of the exercise: a right answer at various ticks, a wrong one
// before the right one, and two wrong ones that end a trial.
QList<Move> planFor(int trial)
{
    // Five plans cycle by trial number. Trial 7 (7 % 5 = 2) answers wrong twice at tick 3, which
    // must leave the trial in Feedback or play() gives up.
    switch (trial % 5) {
    case 0: return {{true, 2}};
    // A wrong answer then a right one: only the last move's tick scores, as the expected total
    // counts only the final move of each plan.
    case 1: return {{false, 2}, {true, 4}};
    case 2: return {{false, 3}, {false, 3}};
    case 3: return {{true, 6}};
    default: return {{true, 9}};
    }
}

// Writes level 4's list, one distinct word per group and position, and a default file naming the
// class and the one pupil whose results file play() reads back.
void writeWords()
{
    const Level &level = Levels::level(kLevel);
    QStringList words;
    // The group is zero-padded to two digits, so group 3, position 2 writes "m03o2".
    for (int g = 1; g <= level.groups; ++g)
        for (int k = 1; k <= level.positions; ++k)
            words << QStringLiteral("m%1o%2").arg(g, 2, 10, QLatin1Char('0')).arg(k);
    WorkDir::writeLines(QStringLiteral("Fichier4.txt"), words);
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1 Mme Dupr\xE9\r\nL\xE9\x61 Martin\r\n");
}

// A key as a French keyboard sends it, to the widget that has the focus.
void press(QWidget *screen, int key, const QString &text = QString(),
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go where the window system would route them, to the focused widget; with no focus the
    // screen itself receives them.
    QWidget *target = screen->focusWidget() ? screen->focusWidget() : screen;
    // A Click sends press and release; the text travels with the key, so a French-row key carries
    // the character it types.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, modifiers);
}

int focusedBox(QWidget *screen)
{
    // The box number comes from the focused widget's name: "lblMotFin5" gives 5. Any other focus,
    // or none, gives -1.
    const QString name = screen->focusWidget() ? screen->focusWidget()->objectName() : QString();
    return name.startsWith(QLatin1String("lblMotFin")) ? name.mid(9).toInt() : -1;
}

// Positions 10 and beyond have no French-row or keypad key, so those ways fall through to the
// plain mark key.
void answerByKeyboard(QWidget *screen, int box, Way way)
{
    const Level &level = Levels::level(kLevel);
    const int position = AnswerKeys::readingPosition(level, box);
    const QString mark = AnswerKeys::markForBox(level, box);
    // Unshifted top row of a French keyboard, indexed by reading position, in the same order as
    // frenchKeys: position 0 types "&".
    static const QString frenchRow = QStringLiteral("&é\"'(-è_çà");
    static const int frenchKeys[] = {Qt::Key_Ampersand, Qt::Key_Eacute,     Qt::Key_QuoteDbl,
                                     Qt::Key_Apostrophe, Qt::Key_ParenLeft, Qt::Key_Minus,
                                     Qt::Key_Egrave,    Qt::Key_Underscore, Qt::Key_Ccedilla,
                                     Qt::Key_Agrave};
    // Most marks are digits and map onto Key_0 plus the value; ")" and "=" are sent as their own
    // keys.
    const auto digitKey = [&] {
        return mark == QLatin1String(")")   ? Qt::Key_ParenRight
               : mark == QLatin1String("=") ? Qt::Key_Equal
                                            : Qt::Key(Qt::Key_0 + mark.toInt());
    };
    if (way == Way::FrenchRow && position < 10) {
        press(screen, frenchKeys[position], frenchRow.at(position));
    } else if (way == Way::Keypad && position < 10) {
        // The keypad sends the same digit key with KeypadModifier set.
        press(screen, digitKey(), mark, Qt::KeypadModifier);
    } else if (way == Way::Arrows) {
        // Arrow play starts from the box that already has the focus, so an arrow trial needs a
        // focused box.
        int from = focusedBox(screen);
        QVERIFY(from >= 0);
        int at = AnswerKeys::readingPosition(level, from);
        // Columns first, then rows, one key per step. With three columns, from position 0 to 7:
        // one Right to 1, then two Downs to 4 and 7.
        for (; at % level.columns < position % level.columns; ++at)
            press(screen, Qt::Key_Right);
        for (; at % level.columns > position % level.columns; --at)
            press(screen, Qt::Key_Left);
        for (; at / level.columns < position / level.columns; at += level.columns)
            press(screen, Qt::Key_Down);
        for (; at / level.columns > position / level.columns; at -= level.columns)
            press(screen, Qt::Key_Up);
        // Confirms the arrows landed on the intended box before answering.
        QCOMPARE(focusedBox(screen), box);
        // Odd positions answer with Space, even ones with Return, so both keys get exercised.
        press(screen, position % 2 ? Qt::Key_Space : Qt::Key_Return,
              position % 2 ? QStringLiteral(" ") : QStringLiteral("\r"));
    } else {
        press(screen, digitKey(), mark);
    }
}

// Level 4 opened, "rapide" chosen and started by keys, the first
// candidates shown.
ExerciseScreen *startByKeys(ProgramFixture &run)
{
    writeWords();
    run.start();
    QTest::mouseClick(child<QPushButton>(run.main(), QStringLiteral("cmd4")), Qt::LeftButton);
    ExerciseScreen *s = run.program.exerciseScreen(kLevel);
    // R chooses "rapide" and Return starts it, with no click on the exercise screen.
    press(s, Qt::Key_R, QStringLiteral("r"));
    press(s, Qt::Key_Return, QStringLiteral("\r"));
    // Returns with the candidates showing, the state the focus-frame tests begin from.
    Play::toCandidates(s->engine());
    return s;
}

// A default Played, with empty results and points of -1, marks a run that stopped early, so any
// comparison with a real run fails.
struct Played
{
    QByteArray results;
    int points = -1;
};

// Plays the whole plan on level 4, by mouse or by keyboard, and returns what
// the pupil's results file holds at the end.
Played play(bool keyboard, int speed, bool speedByTab)
{
    ProgramFixture run;
    writeWords();
    run.start();
    auto *button = child<QPushButton>(run.main(), QStringLiteral("cmd%1").arg(kLevel));
    if (keyboard) {
        // Opening the level by keyboard: the button takes the focus, and Space presses it.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ExerciseScreen *s = run.program.exerciseScreen(kLevel);
    // No exercise screen opened: the default Played.
    if (!s)
        return {};
    // speed + 1 Tabs frame the chosen speed, then Space takes it: speed 1 takes two Tabs.
    if (keyboard && speedByTab) {
        for (int i = 0; i <= speed; ++i)
            press(s, Qt::Key_Tab);
        press(s, Qt::Key_Space, QStringLiteral(" "));
    } else if (keyboard) {
        press(s, speed ? Qt::Key_T : Qt::Key_R, speed ? QStringLiteral("t") : QStringLiteral("r"));
    } else {
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère%1").arg(speed)), Qt::LeftButton);
    }
    if (keyboard)
        press(s, Qt::Key_Return, QStringLiteral("\r"));
    else
        QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);

    TrialEngine &e = s->engine();
    for (int trial = 0; trial < Levels::Trials; ++trial) {
        Play::toCandidates(e);
        // Each fire adds one tick, and the count carries across one trial's moves: plan 1 fires
        // none for its wrong answer at tick 2, then two for its right answer at tick 4.
        int tick = 2;
        for (const Move &move : planFor(trial)) {
            for (; tick < move.tick; ++tick)
                Play::manual(e.displayTimer())->fire();
            // The box is read from the engine at that moment, so the mouse run and the keyboard
            // run answer the same way on whatever the engine drew.
            const int box = move.right ? Play::rightBox(e) : Play::wrongBox(e);
            // The way of naming a box cycles with the trial: Digit, FrenchRow, Keypad, Arrows, in
            // the enum's order.
            if (keyboard)
                answerByKeyboard(s, box, Way(trial % 4));
            else
                QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(box)),
                                  Qt::LeftButton);
        }
        // Every plan must end its trial in Feedback; otherwise the run is abandoned.
        if (e.phase() != TrialEngine::Phase::Feedback)
            return {};
        Play::endFeedback(e);
    }
    // After the last trial the engine must be Finished before the results file is read.
    if (e.phase() != TrialEngine::Phase::Finished)
        return {};
    return {WorkDir::readBytes(QStringLiteral("L\u00e9a Martin.txt")), e.points()};
}
} // namespace

void TestKeyboardPlay::keyboardRecordsWhatTheMouseWould_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("speedByTab");
    QTest::newRow("R, rapide") << 0 << false;
    QTest::newRow("T, très rapide") << 1 << false;
    QTest::newRow("Tab and Space, très rapide") << 1 << true;
}

void TestKeyboardPlay::keyboardRecordsWhatTheMouseWould()
{
    QFETCH(int, speed);
    QFETCH(bool, speedByTab);
    const Played mouse = play(false, speed, false);
    const Played keys = play(true, speed, speedByTab);
    // Only plans whose last move is right score, each through TrialEngine::points with that tick
    // and the level's threshold; plan 2 adds nothing.
    int expected = 0;
    for (int trial = 0; trial < Levels::Trials; ++trial)
        if (const Move last = planFor(trial).last(); last.right)
            expected += TrialEngine::points(last.tick, Levels::level(kLevel).threshold);
    QCOMPARE(mouse.points, expected);
    // The record names the chosen speed, followed by CR LF.
    QVERIFY(mouse.results.contains(speed ? "tr\xE8s rapide\r\n" : "   rapide\r\n"));
    QCOMPARE(keys.points, mouse.points);
    // The keyboard's record must match the mouse's byte for byte.
    QCOMPARE(keys.results, mouse.results);
}

void TestKeyboardPlay::speedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("speed");
    QTest::newRow("R, rapide") << int(Qt::Key_R) << "r" << 0;
    QTest::newRow("T, très rapide") << int(Qt::Key_T) << "t" << 1;
    QTest::newRow("V, à ma vitesse") << int(Qt::Key_V) << "v" << 2;
}

void TestKeyboardPlay::speedKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, speed);
    ProgramFixture run;
    writeWords();
    run.start();
    QTest::mouseClick(child<QPushButton>(run.main(), QStringLiteral("cmd4")), Qt::LeftButton);
    ExerciseScreen *s = run.program.exerciseScreen(kLevel);
    press(s, key, text);
    // The letter alone sets the criterion; no Return is needed.
    QCOMPARE(s->engine().criterion(), speed);
    // The arrows go round the three speeds, and Space takes the framed one.
    press(s, Qt::Key_Down);
    press(s, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(s->engine().criterion(), 0);
    press(s, Qt::Key_Up);
    press(s, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(s->engine().criterion(), 2);
}

void TestKeyboardPlay::mouseScreenUnchanged()
{
    ProgramFixture run;
    writeWords();
    run.start();
    QTest::mouseClick(child<QPushButton>(run.main(), QStringLiteral("cmd4")), Qt::LeftButton);
    ExerciseScreen *s = run.program.exerciseScreen(kLevel);
    QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    Play::toCandidates(s->engine());
    // No key yet: no mark, no hint, no focus frame.
    QVERIFY(!child<QLabel>(s, QStringLiteral("lblTouche0"))->isVisible());
    QVERIFY(!child<QLabel>(s, QStringLiteral("lblTouches"))->isVisible());
    QVERIFY(!child<QWidget>(s, QStringLiteral("CadreFocus"))->isVisible());
    // The first key shows every box's key and says which keys answer,
    // the two beyond 0 included.
    press(s, Qt::Key_Down);
    // All twelve of level 4's boxes show their key mark.
    for (int box = 0; box < 12; ++box)
        QVERIFY(child<QLabel>(s, QStringLiteral("lblTouche%1").arg(box))->isVisible());
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblTouche7"))->text(), QStringLiteral(")"));
    auto *hint = child<QLabel>(s, QStringLiteral("lblTouches"));
    QVERIFY(hint->isVisible());
    QVERIFY(hint->text().contains(QLatin1String(")")) && hint->text().contains(QLatin1String("=")));
}

void TestKeyboardPlay::arrowsMoveTheFocusFrame()
{
    ProgramFixture run;
    ExerciseScreen *s = startByKeys(run);
    auto *frame = child<QWidget>(s, QStringLiteral("CadreFocus"));
    // The frame stands on box 1 (top left), then follows the arrows.
    QCOMPARE(focusedBox(s), 0);
    QVERIFY(frame->isVisible());
    press(s, Qt::Key_Right);
    QCOMPARE(focusedBox(s), 4); // "2": the second column
    QVERIFY(frame->geometry().contains(child<QWidget>(s, QStringLiteral("lblMotFin4"))->geometry()));
    press(s, Qt::Key_Down);
    QCOMPARE(focusedBox(s), 5);
    press(s, Qt::Key_Right);
    press(s, Qt::Key_Right); // the edge holds
    QCOMPARE(focusedBox(s), 9);
    QVERIFY(frame->geometry().contains(child<QWidget>(s, QStringLiteral("lblMotFin9"))->geometry()));
}

// After « Autre élève » the next pupil plays as the first did: the speed
// keys choose, and Fermer waits for the end of the exercise.
void TestKeyboardPlay::nextPupilByKeyboard()
{
    ProgramFixture run;
    ExerciseScreen *s = startByKeys(run);
    press(s, Qt::Key_Down);
    QVERIFY(child<QWidget>(s, QStringLiteral("CadreFocus"))->isVisible());
    Play::playAll(s->engine());
    // The boxes are empty at the end: no frame stays on one.
    QCOMPARE(s->engine().phase(), TrialEngine::Phase::Finished);
    QVERIFY(!child<QWidget>(s, QStringLiteral("CadreFocus"))->isVisible());

    // cmdNE opens the pupil dialog, through which Paul is added and chosen.
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("cmdNE")), Qt::LeftButton);
    Drive::addAndChoose(run.program.pupils().pupilDialog(), QStringLiteral("Paul"));
    // The new pupil is back at the speed choice: no focus frame, no candidates showing.
    QVERIFY(!child<QWidget>(s, QStringLiteral("CadreFocus"))->isVisible());
    auto *tresRapide = child<QLabel>(s, QStringLiteral("Critère1"));
    QVERIFY(tresRapide->isVisible());
    QVERIFY(!child<QLabel>(s, QStringLiteral("lblMotFin0"))->isVisible());
    press(s, Qt::Key_T, QStringLiteral("t"));
    QCOMPARE(s->engine().criterion(), 1);
    press(s, Qt::Key_Return, QStringLiteral("\r"));
    // Return starts the exercise, as for the first pupil.
    QCOMPARE(s->engine().phase(), TrialEngine::Phase::WaitingFlash);
    QVERIFY(s->windowTitle().endsWith(QStringLiteral("très rapide")));
    auto *fermer = child<QPushButton>(s, QStringLiteral("cmdFermer"));
    QVERIFY(fermer->isVisible());
    // Fermer stays shown but disabled while the exercise runs, and is enabled once it is finished.
    QVERIFY(!fermer->isEnabled());
    Play::playAll(s->engine());
    QVERIFY(fermer->isEnabled());
    // Paul's own results file ends with the speed he chose.
    QVERIFY(WorkDir::readBytes(QStringLiteral("Paul.txt")).endsWith("tr\xE8s rapide\r\n"));
}

// Tab through the level buttons: a frame shows which one Space opens.
void TestKeyboardPlay::levelButtonsShowTheirFocus()
{
    ProgramFixture run;
    writeWords();
    run.start();
    // Focus events reach widgets only in the active window, so the main window is activated first.
    QApplication::setActiveWindow(run.main());
    auto *frame = child<QWidget>(run.main(), QStringLiteral("CadreFocus"));
    for (const char *name : {"cmd4", "cmd10", "cmd1"}) {
        auto *button = child<QPushButton>(run.main(), QString::fromLatin1(name));
        // The Tab reason marks a keyboard focus, which the frame is expected to follow.
        button->setFocus(Qt::TabFocusReason);
        QVERIFY2(frame->isVisible(), name);
        // Both rectangles are mapped into main-window coordinates, since the frame and the button
        // need not share a parent.
        const QRect around(frame->mapTo(run.main(), QPoint()), frame->size());
        const QRect inside(button->mapTo(run.main(), QPoint()), button->size());
        // The frame must enclose the button and be strictly larger than it.
        QVERIFY2(around.contains(inside) && around != inside, name);
    }
    // The mouse player sees no frame.
    QTest::mouseClick(child<QPushButton>(run.main(), QStringLiteral("cmd2")), Qt::LeftButton);
    // A mouse click moves the focus but hides the frame.
    QVERIFY(!frame->isVisible());
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
