// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/SoundPlayer.h"
#include <QString>
#include <memory>

class BravoScreen;
class FinScreen;
class Classroom;
class FullScreenWindow;
struct Services;
class QWidget;

// The two end screens (frmBravo and frmFin), one of each for the whole
// program, shown and closed
// by the exercise screens' timers. Two exercise screens that finish together
// share them: showing a screen already shown changes nothing, and closing one
// that is not shown does nothing.
class EndScreens
{
public:
    EndScreens(const Services &services, const Classroom &classroom);
    ~EndScreens();

    // Shown over the exercise screen that asks: a window manager keeps it
    // above that screen, even one that fills the screen and stays on top,
    // though the end screen never takes the keyboard from it.
    void show(bool bravo, QWidget *over = nullptr);
    void close(bool bravo);
    // The windows, made on first use.
    BravoScreen &bravo();
    FinScreen &fin();

    // What both screens share: a small borderless window that never takes
    // the keyboard from the exercise screen and has no task-bar entry.
    static void makeEndWindow(QWidget *window, const char *name, const QString &title,
                              int width, int height);
    // Plays the sound when the classroom's sound switch is on.
    static void playIfWanted(const Services &services, const Classroom &classroom,
                             SoundPlayer::Sound sound);

private:
    // Each screen fills the screen as the classroom says, scaled, or keeps
    // its design size.
    std::unique_ptr<FullScreenWindow> fillFor(QWidget *window);

    const Services &m_services;
    const Classroom &m_classroom;
    // Declared before the windows, so that they outlive them.
    std::unique_ptr<FullScreenWindow> m_bravoFill;
    std::unique_ptr<FullScreenWindow> m_finFill;
    std::unique_ptr<BravoScreen> m_bravoScreen;
    std::unique_ptr<FinScreen> m_finScreen;
};
