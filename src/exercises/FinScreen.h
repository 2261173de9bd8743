// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class Program;

// frmFin, the closing screen after a score of 89 or less: "Fin" in a small
// green window, with its own sound when sounds are on.
class FinScreen : public QWidget
{
    Q_OBJECT
public:
    explicit FinScreen(Program &program);

    // The load step, run only when the screen is not shown already.
    void open();

private:
    Program &m_program;
};
