// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWindows.h"
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

// The program's windows on the test doubles, shown for a screen reader to
// read through the accessibility bus (bus_test.sh). Writes, to the file
// named by its argument, each window's title and the names it gave its
// controls, one control a line, then says READY and waits to be stopped.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Clignomot"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: a11y_probe EXPECTED\n");
        return 2;
    }
    ProgramFixture run;
    A11y::writeClass();
    run.start();

    // The pupil dialog last: it holds the other windows while it is open.
    QList<QWidget *> windows;
    for (A11y::Window which : {A11y::Window::Main, A11y::Window::Exercise,
                               A11y::Window::PupilResults, A11y::Window::ClassResults,
                               A11y::Window::PupilDialog}) {
        QWidget *window = A11y::open(run, which);
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "window %d did not open\n", int(which));
            return 1;
        }
        windows.append(window);
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    for (QWidget *window : windows)
        for (QWidget *w : A11y::controls(window))
            if (w->isVisible())
                out << window->windowTitle() << '\t' << A11y::name(w) << '\n';
    out.flush();
    file.close();

    std::printf("READY\n");
    std::fflush(stdout);
    return QApplication::exec();
}
