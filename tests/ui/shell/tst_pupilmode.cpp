// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "core/share/ComputerSettings.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/widgets/FullScreenWindow.h"
#include <QCloseEvent>
#include <QFile>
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
    void init();
    void fullScreenRememberedAndDialogsAbove();
    void closeRequestAsksThePassword_data();
    void closeRequestAsksThePassword();
    void enteredAndLeftThroughTheMenu();
};

namespace {
// Names are decoded as UTF-8 because some, such as mnuModeElève, contain accented letters.
QAction *item(MainWindow *main, const char *name)
{
    return child<QAction>(main, QString::fromUtf8(name));
}

// What a window manager sends on the close box or Alt+F4.
void closeRequest(QWidget *window)
{
    // The event goes to the widget's QWindow rather than to the widget. This follows the path a
    // window manager's close takes, whereas the other data row calls QWidget::close().
    QCloseEvent request;
    QCoreApplication::sendEvent(window->windowHandle(), &request);
}
} // namespace

void TestPupilMode::init()
{
    // Each test starts on a computer that remembers nothing.
    QFile::remove(ComputerSettings::filePath());
}

void TestPupilMode::fullScreenRememberedAndDialogsAbove()
{
    ProgramFixture f;
    f.start();
    MainWindow *main = f.main();
    // The main window's size when it is not full screen.
    QCOMPARE(main->size(), QSize(820, 600));
    // Triggering the item both fills the screen and records the choice in ComputerSettings.
    item(main, "mnuPleinEcran")->trigger();
    QVERIFY(ComputerSettings::fullScreen());
    QCOMPARE(main->geometry(), main->screen()->geometry());
    QVERIFY(main->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(main->windowFlags() & Qt::WindowStaysOnTopHint));

    // The about box keeps its size, in front of the main window.
    item(main, "mnuApropos")->trigger();
    QWidget *about = ProgramFixture::window(QStringLiteral("frmApropos"));
    QVERIFY(about);
    QVERIFY(about->width() < 800);
    // The about box's window is transient for the main window's, which keeps it in front of the
    // full-screen window.
    QCOMPARE(about->windowHandle()->transientParent(), main->windowHandle());
    about->close();

    // The next start on this computer is full screen at once.
    Program again(f.ts.services);
    again.start();
    QVERIFY(item(again.mainWindow(), "mnuPleinEcran")->isChecked());
    QCOMPARE(again.mainWindow()->geometry(), again.mainWindow()->screen()->geometry());
    item(again.mainWindow(), "mnuPleinEcran")->trigger();
    QCOMPARE(again.mainWindow()->size(), QSize(820, 600));
    QVERIFY(!ComputerSettings::fullScreen());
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
    ProgramFixture f;
    // The pupil mode is set before start(), as if remembered from an earlier run.
    ComputerSettings::setPupilMode(true);
    f.start();
    MainWindow *main = f.main();
    Program &program = f.program;
    RecordingMessages &messages = f.ts.messages;
    QVERIFY(main->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(main->geometry(), main->screen()->geometry());
    QVERIFY(item(main, "mnuModeElève")->isChecked());
    // In the pupil mode, Quitter and Plein écran are disabled, so the password is the only way
    // out.
    QVERIFY(!item(main, "mnuQuitter")->isEnabled());
    QVERIFY(!item(main, "mnuPleinEcran")->isEnabled());
    program.openExercise(1);
    QVERIFY(program.exerciseScreen(1)->windowFlags() & Qt::WindowStaysOnTopHint);

    const auto close = [&] {
        if (byRequest)
            closeRequest(main);
        else
            main->close();
    };
    // One answer is used per close attempt. The first is wrong in case, giving an input and an
    // error (2 messages). std::nullopt is Cancel, giving only an input (3 messages). The third is
    // right, and the program closes.
    messages.inputAnswers = {QStringLiteral("kx74mqtd"), std::nullopt,
                                QStringLiteral("KX74MQTD")};
    close();
    QVERIFY(main->isVisible());
    QVERIFY(program.exerciseScreen(1)->isVisible());
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown.at(0).kind, QStringLiteral("input"));
    QCOMPARE(messages.shown.at(1).text, QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"));
    close(); // Annuler
    QVERIFY(main->isVisible());
    QCOMPARE(messages.shown.size(), 3);
    close();
    QVERIFY(!main->isVisible());
    // After closing, the exercise screen may have been destroyed or only hidden; either passes.
    QVERIFY(!program.exerciseScreen(1) || !program.exerciseScreen(1)->isVisible());
    // Ending the program leaves the computer in the pupil mode.
    QVERIFY(ComputerSettings::pupilMode());

    // Quitter asks it too.
    Program again(f.ts.services);
    again.start();
    // A wrong answer to Quitter's password box leaves the window open and shows the refusal.
    messages.inputAnswers = {QStringLiteral("faux")};
    QTest::mouseClick(child<QPushButton>(again.mainWindow(), QStringLiteral("cmdQuitter")),
                      Qt::LeftButton);
    QVERIFY(again.mainWindow()->isVisible());
    QCOMPARE(messages.shown.last().text, QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"));
}

void TestPupilMode::enteredAndLeftThroughTheMenu()
{
    ProgramFixture f;
    // A class line and a pupil line, written as single-byte text with CRLF line ends.
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    f.start();
    MainWindow *main = f.main();
    QAction *mode = item(main, "mnuModeElève");
    // The mode item is a teacher item, locked until the fixture gives the password.
    QVERIFY(!mode->isEnabled()); // a teacher item
    f.unlock();
    QVERIFY(mode->isEnabled());
    mode->trigger();
    QVERIFY(mode->isChecked());
    QVERIFY(ComputerSettings::pupilMode());
    QVERIFY(FullScreenWindow::fills(main));
    // Entering the pupil mode locks the teacher's items again, but the mode item itself stays
    // enabled.
    QVERIFY(!item(main, "mnuChanger")->isEnabled());
    QVERIFY(mode->isEnabled()); // the way out

    f.ts.messages.inputAnswers = {QStringLiteral("non")};
    // Leaving asks for the password. A wrong answer keeps the mode, full screen included.
    mode->trigger();
    QVERIFY(mode->isChecked());
    QVERIFY(ComputerSettings::pupilMode());
    QVERIFY(FullScreenWindow::fills(main));

    f.ts.messages.inputAnswers = {QStringLiteral("KX74MQTD")};
    // The right password leaves the pupil mode, restores the normal size, re-enables Quitter, and
    // leaves the teacher's items open.
    mode->trigger();
    QVERIFY(!mode->isChecked());
    QVERIFY(!ComputerSettings::pupilMode());
    QCOMPARE(main->size(), QSize(820, 600));
    QVERIFY(item(main, "mnuQuitter")->isEnabled());
    QVERIFY(item(main, "mnuChanger")->isEnabled()); // the teacher is there
}

QTEST_MAIN(TestPupilMode)
#include "tst_pupilmode.moc"
