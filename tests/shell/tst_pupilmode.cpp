// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "WorkDir.h"
#include "exercises/ExerciseScreen.h"
#include "platform/FullScreenWindow.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

// "Plein écran" and the pupil mode, as the computer remembers them, and the
// password that alone closes the program in the pupil mode.
class TestPupilMode : public QObject
{
    Q_OBJECT
private slots:
    void fullScreenRememberedAndDialogsAbove();
    void closeRequestAsksThePassword_data();
    void closeRequestAsksThePassword();
    void enteredAndLeftThroughTheMenu();
};

namespace {
QAction *item(MainWindow *main, const char *name)
{
    // Returns null when no action has this name.
    return main->findChild<QAction *>(QString::fromUtf8(name));
}

// What a window manager sends on the close box or Alt+F4.
void closeRequest(QWidget *window)
{
    // The event goes to the QWindow, not the widget, so it takes the same path as a request from
    // the window manager. The second data row covers QWidget::close().
    QCloseEvent request;
    QCoreApplication::sendEvent(window->windowHandle(), &request);
}
} // namespace

void TestPupilMode::fullScreenRememberedAndDialogsAbove()
{
    WorkDir dir;
    // One TestServices is shared by both starts below, so the second Program reads the full-screen
    // flag the first one stored.
    TestServices ts;
    Program program(ts.services);
    program.start();
    MainWindow *main = program.mainWindow();
    // The window size outside full screen.
    QCOMPARE(main->size(), QSize(820, 600));
    item(main, "mnuPleinEcran")->trigger();
    QVERIFY(ts.computer.flag(ComputerSettings::fullScreenKey()));
    QCOMPARE(main->geometry(), main->screen()->geometry());
    // Full screen is frameless but not on top, so the about box can come in front of it. Only
    // pupil mode keeps windows on top.
    QVERIFY(main->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(main->windowFlags() & Qt::WindowStaysOnTopHint));

    // The about box keeps its size, in front of the main window.
    item(main, "mnuApropos")->trigger();
    // The about box is found among the top-level widgets by its name and because it is shown.
    QWidget *about = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmApropos") && w->isVisible())
            about = w;
    QVERIFY(about);
    QVERIFY(about->width() < 800);
    // Its transient parent is the main window, which keeps it in front of that window.
    QCOMPARE(about->windowHandle()->transientParent(), main->windowHandle());
    about->close();

    // The next start on this computer is full screen at once.
    Program again(ts.services);
    again.start();
    QVERIFY(item(again.mainWindow(), "mnuPleinEcran")->isChecked());
    QCOMPARE(again.mainWindow()->geometry(), again.mainWindow()->screen()->geometry());
    // Leaving full screen brings back the 820×600 size and clears the remembered flag.
    item(again.mainWindow(), "mnuPleinEcran")->trigger();
    QCOMPARE(again.mainWindow()->size(), QSize(820, 600));
    QVERIFY(!ts.computer.flag(ComputerSettings::fullScreenKey()));
}

void TestPupilMode::closeRequestAsksThePassword_data()
{
    QTest::addColumn<bool>("byRequest"); // the window manager's request, or close()
    QTest::newRow("close box, Alt+F4") << true;
    QTest::newRow("close()") << false;
}

void TestPupilMode::closeRequestAsksThePassword()
{
    QFETCH(bool, byRequest);
    WorkDir dir;
    TestServices ts;
    // Pupil mode is remembered before start, as if a previous run had ended in it.
    ts.computer.setFlag(ComputerSettings::pupilModeKey(), true);
    Program program(ts.services);
    program.start();
    MainWindow *main = program.mainWindow();
    QVERIFY(main->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(main->geometry(), main->screen()->geometry());
    QVERIFY(item(main, "mnuModeElève")->isChecked());
    // In pupil mode Quitter and "Plein écran" are disabled, so the only ways out are the close
    // requests tested below.
    QVERIFY(!item(main, "mnuQuitter")->isEnabled());
    QVERIFY(!item(main, "mnuPleinEcran")->isEnabled());
    program.openExercise(1);
    // The exercise screen stays on top too, so the pupil cannot reach other windows behind it.
    QVERIFY(program.exerciseScreen(1)->windowFlags() & Qt::WindowStaysOnTopHint);

    const auto close = [&] {
        if (byRequest)
            closeRequest(main);
        else
            main->close();
    };
    // The three answers are used one per close, in order: a wrong case, Cancel (nullopt), then the
    // right password.
    ts.messages.inputAnswers = {QStringLiteral("kx74mqtd"), std::nullopt,
                                QStringLiteral("KX74MQTD")};
    close();
    QVERIFY(main->isVisible());
    QVERIFY(program.exerciseScreen(1)->isVisible());
    // A wrong password shows the input box and then an error, two messages, and nothing closes.
    QCOMPARE(ts.messages.shown.size(), 2);
    QCOMPARE(ts.messages.shown.at(0).kind, QStringLiteral("input"));
    QCOMPARE(ts.messages.shown.at(1).text, QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"));
    close(); // Annuler
    QVERIFY(main->isVisible());
    // Cancel shows only the input box, with no error, so the count grows by one.
    QCOMPARE(ts.messages.shown.size(), 3);
    close();
    QVERIFY(!main->isVisible());
    // The exercise screen may already be deleted, or only hidden; either way it is no longer
    // shown.
    QVERIFY(!program.exerciseScreen(1) || !program.exerciseScreen(1)->isVisible());
    // Ending the program leaves the computer in the pupil mode.
    QVERIFY(ts.computer.flag(ComputerSettings::pupilModeKey()));

    // Quitter asks it too.
    Program again(ts.services);
    // This second Program starts in pupil mode again, because the flag stayed set.
    again.start();
    ts.messages.inputAnswers = {QStringLiteral("faux")};
    // The Quitter button in the window also goes through the password.
    QTest::mouseClick(again.mainWindow()->findChild<QPushButton *>(QStringLiteral("cmdQuitter")),
                      Qt::LeftButton);
    QVERIFY(again.mainWindow()->isVisible());
    QCOMPARE(ts.messages.shown.last().text, QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"));
}

void TestPupilMode::enteredAndLeftThroughTheMenu()
{
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    TestServices ts;
    Program program(ts.services);
    program.start();
    MainWindow *main = program.mainWindow();
    QAction *mode = item(main, "mnuModeElève");
    QVERIFY(!mode->isEnabled()); // a teacher item
    // Unlocks the teacher items in the window state; applyState must run before their enabled
    // state changes.
    main->state().rightPassword(true, true);
    main->applyState();
    QVERIFY(mode->isEnabled());
    // Entering pupil mode needs no password.
    mode->trigger();
    QVERIFY(mode->isChecked());
    QVERIFY(ts.computer.flag(ComputerSettings::pupilModeKey()));
    QVERIFY(FullScreenWindow::fills(main));
    // The word editor menu is closed to pupils.
    QVERIFY(!item(main, "mnuChanger")->isEnabled());
    QVERIFY(mode->isEnabled()); // the way out

    // A wrong password keeps pupil mode: the flag, the check mark and full screen all stay.
    ts.messages.inputAnswers = {QStringLiteral("non")};
    mode->trigger();
    QVERIFY(mode->isChecked());
    QVERIFY(ts.computer.flag(ComputerSettings::pupilModeKey()));
    QVERIFY(FullScreenWindow::fills(main));

    // The right password leaves pupil mode. The teacher stays unlocked, so Quitter and Changer
    // come back.
    ts.messages.inputAnswers = {QStringLiteral("KX74MQTD")};
    mode->trigger();
    QVERIFY(!mode->isChecked());
    QVERIFY(!ts.computer.flag(ComputerSettings::pupilModeKey()));
    QCOMPARE(main->size(), QSize(820, 600));
    QVERIFY(item(main, "mnuQuitter")->isEnabled());
    QVERIFY(item(main, "mnuChanger")->isEnabled()); // the teacher is there
}

QTEST_MAIN(TestPupilMode)
#include "tst_pupilmode.moc"
