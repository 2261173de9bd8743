// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class Classroom;
struct Services;

// The closing screen after a score of 89 or less (frmFin): "Fin" in a small
// green window, with its own sound when sounds are on.
class FinScreen : public QWidget
{
    Q_OBJECT
public:
    FinScreen(const Services &services, const Classroom &classroom);

    // The load step, run only when the screen is not shown already.
    void open();

private:
    const Services &m_services;
    const Classroom &m_classroom;
};
