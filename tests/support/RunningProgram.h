// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Doubles.h"
#include "WorkDir.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include <QApplication>

// The program started in a fresh working folder with the test doubles, for
// tests that drive its windows. Made in init() and dropped in cleanup().
struct RunningProgram
{
    RunningProgram()
    {
        program.start();
        main = program.mainWindow();
    }

    // A visible top-level window of the program, found by its objectName.
    static QWidget *window(const QString &objectName)
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (w->objectName() == objectName && w->isVisible())
                return w;
        return nullptr;
    }

    WorkDir dir;
    TestServices ts;
    Program program{ts.services};
    MainWindow *main = nullptr;
};
