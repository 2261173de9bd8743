#include "Program.h"
#include "MainWindow.h"
#include "../exercises/ExerciseScreen.h"
#include "../exercises/LevelTable.h"
#include <QApplication>

Program::Program(const Services &services, QObject *parent)
    : QObject(parent), m_services(services)
{
}

Program::~Program()
{
    closeAll();
    delete m_main;
}

void Program::start()
{
    m_main = new MainWindow(*this);
    m_main->load();
    m_main->show();
}

ExerciseScreen *Program::exerciseScreen(int level) const
{
    return m_screens.at(static_cast<size_t>(level - 1));
}

ExerciseScreen *Program::ensureExerciseScreen(int level)
{
    auto &slot = m_screens.at(static_cast<size_t>(level - 1));
    if (!slot)
        slot = new ExerciseScreen(Levels::level(level), *this);
    return slot;
}

void Program::openExercise(int level)
{
    ExerciseScreen *screen = ensureExerciseScreen(level);
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void Program::resultRecorded()
{
    m_main->state().resultRecorded();
    m_main->applyState();
}

void Program::showEndScreen(bool)
{
}

void Program::closeEndScreen(bool)
{
}

void Program::closeAll()
{
    for (auto &screen : m_screens)
        if (screen)
            screen->close();
}

void Program::openClassDialog() {}
void Program::openPupilDialog() {}
void Program::openPupilResults() {}
void Program::openClassResults() {}
void Program::printPupilReport() {}
void Program::printLevelReport() {}
void Program::deletePupilResults() {}
void Program::deleteClassResults() {}
void Program::openPasswordDialog() {}
void Program::changePassword() {}
void Program::openAbout() {}
void Program::openEditor(int) {}
