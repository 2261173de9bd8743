// SPDX-License-Identifier: GPL-3.0-or-later
// Run by bench_startup, once per measure, in a fresh process: the real
// program with its real services, started in the current folder (which
// holds a default pupil with results); once its main window has been shown
// and has settled, the first sound or the first print is asked for from the
// event loop, as the teacher would, while a heartbeat ticks every 5 ms.
// Prints
//   FIRST_USE <longest freeze ms>
// the longest the window could not answer, plugin loading included.
//
//   bench_first_use sound   sounds switched on, one second later the
//                           congratulation screen
//   bench_first_use print   the chosen pupil's report: the teacher takes one
//                           second to answer "L'imprimante est-elle prête ?"
//                           (a modal box, whose event loop runs meanwhile),
//                           then the report is drawn and kept as a PDF when
//                           no printer answers
#include "BenchSupport.h"
#include "core/platform/LazyPasswordHasher.h"
#include "core/platform/LazySoundPlayer.h"
#include "ui/services/QtPrinter.h"
#include "ui/exercise/EndScreens.h"
#include "ui/results/Reports.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include <QAction>
#include <QApplication>
#include <cstdio>

namespace {
// A message box that the teacher reads for a second before clicking OK.
class ReadMessages : public Bench::PrintedMessages
{
public:
    void notice(QWidget *parent, const QString &title, const QString &text) override
    {
        Bench::PrintedMessages::notice(parent, title, text);
        Bench::runEvents(1000);
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString what = app.arguments().value(1);
    if (what != QLatin1String("sound") && what != QLatin1String("print")) {
        std::fprintf(stderr, "usage: bench_first_use sound|print\n");
        return 2;
    }

    ReadMessages messages;
    LazySoundPlayer sounds(&messages);
    QtPrinter printer;
    LazyPasswordHasher passwords;
    Bench::ProgramRun run(
        {.messages = &messages, .sounds = &sounds, .printer = &printer, .passwords = &passwords});
    run.start();
    Program &program = run.program();
    Bench::runEvents(300);

    Bench::Heartbeat heartbeat;
    if (what == QLatin1String("sound")) {
        QTimer::singleShot(0, [&] { program.mainWindow()->item(QStringLiteral("mnuSons"))->trigger(); });
        QTimer::singleShot(1000, [&] { program.endScreens().show(true); });
    } else {
        QTimer::singleShot(0, [&] { program.reports().printPupilReport(); });
    }
    heartbeat.reset();
    // The sample loads in the background, and the sound starts once it is in.
    Bench::runEvents(2500);
    std::printf("FIRST_USE %.2f\n", heartbeat.longestMs());
    return 0;
}
