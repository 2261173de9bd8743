// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over many rounds: each window of the program opened and closed
// again and again, and exercises played one after the other, with the
// resident size printed after 50, 250 and 500 rounds (50 exercises). A
// window that keeps something each time shows as growth between the
// columns; the goal is less than 1 MB from 50 to 500 rounds.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise; bench/memory_a11y.sh
// runs it on an X server with the accessibility bridge on and a listener on
// the accessibility bus, as a screen reader's user has it.
#include "BenchSupport.h"
#include "Doubles.h"
#include "Play.h"
#include "core/pupils/NameLists.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/pupils/ClassDialog.h"
#include "ui/pupils/PupilDialog.h"
#include "ui/pupils/Pupils.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include "ui/shell/Teacher.h"
#include "core/classroom/Classroom.h"
#include "ui/editor/Editors.h"
#include "ui/results/ResultWindows.h"
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

// With the accessibility bridge on, every window sends its events on the
// accessibility bus, as fast as the bus takes them: a call made now is
// answered only once all of them are sent.
void drainAccessibilityBus()
{
    QDBusConnection bus(QStringLiteral("a11y")); // the bridge's connection
    if (!bus.isConnected())
        return;
    bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    QCoreApplication::processEvents();
}

// Whatever is waiting to be deleted goes, the messages waiting to be sent
// go, and freed memory goes back to the system, so that what is left is
// what the program keeps.
double residentMb()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    drainAccessibilityBus();
    ::malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *visibleWindow(const char *name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
            return w;
    return nullptr;
}

void click(QWidget *window, const char *button)
{
    if (!window)
        return;
    if (auto *b = window->findChild<QPushButton *>(QString::fromUtf8(button)))
        b->click();
}

// Chooses an entry already in the list and presses OK.
void chooseIn(QWidget *dialog, const QString &name)
{
    if (!dialog)
        return;
    dialog->findChild<QLineEdit *>(QStringLiteral("Combo1"))->setText(name);
    click(dialog, "cmdOK");
}

void closeWindow(const char *name)
{
    if (QWidget *w = visibleWindow(name))
        w->close();
}

void runRounds(const char *label, int rounds, const std::function<void()> &round)
{
    std::printf("%-34s", label);
    double at50 = 0;
    for (int i = 1; i <= rounds; ++i) {
        round();
        settle();
        if (i == 50 || i == 250 || i == 500) {
            const double mb = residentMb();
            if (i == 50)
                at50 = mb;
            std::printf(" %9.1f", mb);
        }
    }
    std::printf(" %+10.2f\n", residentMb() - at50);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::WorkFolder folder;
    folder.copyWordLists();
    NameLists::rewriteClasses({QStringLiteral("CM1")});
    NameLists::rewritePupils(QStringLiteral("CM1"), {QStringLiteral("Anne")});

    // The doubles' tickers and generators: the exercises are played without
    // waiting for a timer. Their messages are printed instead of recorded,
    // so that nothing piles up over the rounds.
    TestServices doubles;
    Services given = doubles.services;
    given.messages = nullptr;
    Bench::ProgramRun run(given);
    run.start(QStringLiteral("CM1"), QStringLiteral("Anne"));
    Program &program = run.program();
    settle();

    std::printf("Accessibility bridge: %s\n",
                QDBusConnection(QStringLiteral("a11y")).isConnected() ? "on" : "off");
    std::printf("Resident size (MB) after N rounds    %9s %9s %9s %10s\n", "50", "250", "500",
                "50 -> 500");
    runRounds("class dialog (open, OK)", 500, [&] {
        program.openClassDialog();
        chooseIn(program.pupils().classDialog(), QStringLiteral("CM1"));
    });
    runRounds("pupil dialog (open, OK)", 500, [&] {
        program.openPupilDialog();
        chooseIn(program.pupils().pupilDialog(), QStringLiteral("Anne"));
    });
    runRounds("password dialog (open, Annuler)", 500, [&] {
        program.teacher().openPasswordDialog();
        click(visibleWindow("frmMotDePasse"), "cmdAnnuler");
    });
    runRounds("about box (open, OK)", 500, [&] {
        program.openAbout();
        click(visibleWindow("frmApropos"), "cmdOK");
    });
    program.classroom().rightPassword();
    runRounds("pupil results (open, close)", 500, [&] {
        program.resultWindows().openPupilResults();
        closeWindow("frmLecRésElCh");
    });
    runRounds("class results (open, close)", 500, [&] {
        program.resultWindows().openClassResults();
        closeWindow("frmLectRésultElèves");
    });
    runRounds("word editor level 1 (open, close)", 500, [&] {
        program.editors().openEditor(1);
        closeWindow("frmChange1");
    });

    // Exercises, one after the other on the level 1 screen.
    std::printf("%-34s %9s %9s %9s\n", "", "1", "10", "50");
    std::printf("%-34s", "exercises of level 1 (20 trials)");
    double first = 0;
    for (int i = 1; i <= 50; ++i) {
        program.openExercise(1);
        ExerciseScreen *screen = program.exerciseScreen(1);
        TrialEngine &engine = screen->engine();
        if (i == 1) {
            QTest::mouseClick(screen->findChild<QLabel *>(QStringLiteral("Critère0")), Qt::LeftButton);
            click(screen, "CmdCommencer");
        } else {
            click(screen, "cmdRecommencer");
        }
        Play::playAll(engine);
        closeWindow("frmBravo");
        closeWindow("frmFin");
        settle();
        if (i == 1 || i == 10 || i == 50) {
            const double mb = residentMb();
            if (i == 1)
                first = mb;
            std::printf(" %9.1f", mb);
        }
    }
    std::printf(" %+10.2f\n", residentMb() - first);
    return 0;
}
