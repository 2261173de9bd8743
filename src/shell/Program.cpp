// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Program.h"
#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "shell/Teacher.h"
#include "editor/Editors.h"
#include "exercises/EndScreens.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/LevelTable.h"
#include "pupils/Pupils.h"
#include "results/Reports.h"
#include "results/ResultWindows.h"
#include "platform/Look.h"
#include <QApplication>

// Each family object gets this program so it can reach the other windows. The main window is built
// later, in start().
Program::Program(const Services &services, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_pupils(std::make_unique<Pupils>(*this)),
      m_resultWindows(std::make_unique<ResultWindows>(*this)),
      m_reports(std::make_unique<Reports>(*this)),
      m_teacher(std::make_unique<Teacher>(*this)),
      m_editors(std::make_unique<Editors>(*this)),
      m_endScreens(std::make_unique<EndScreens>(*this))
{
}

Program::~Program()
{
    // With m_closing set, the holders being destroyed no longer touch m_mainHolders or the main
    // window in releaseMainWindow(). The screens and the about box are deleted here; a QPointer
    // that is already null deletes nothing.
    m_closing = true; // the windows going now release nothing
    closeAll();
    for (auto &screen : m_screens)
        delete screen.data();
    delete m_about.data();
}

void Program::start()
{
    m_main = std::make_unique<MainWindow>(*this);
    m_main->load();
    Look::centre(m_main.get());
    m_main->show();
}

ExerciseScreen *Program::exerciseScreen(int level) const
{
    // Levels 1 to 10 map to slots 0 to 9. at() throws for a level outside that range, and the
    // result is null when the screen was never made or has since been destroyed.
    return m_screens.at(static_cast<size_t>(level - 1));
}

ExerciseScreen *Program::ensureExerciseScreen(int level)
{
    auto &slot = m_screens.at(static_cast<size_t>(level - 1));
    // A new screen is created hidden; the caller decides when to show it.
    if (!slot)
        slot = new ExerciseScreen(Levels::level(level), *this);
    return slot;
}

void Program::openExercise(int level)
{
    ExerciseScreen *screen = exerciseScreen(level);
    // A screen created just below skips this reload step.
    if (screen && !screen->wasShown()) {
        // Made hidden by the pupil dialog and never seen: the pupil meets it
        // now, with the word list as it stands now.
        screen->loadWords();
    }
    screen = ensureExerciseScreen(level);
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void Program::resultRecorded()
{
    // The main window's state learns of the result first, and then the buttons and items are
    // redrawn from it.
    m_main->state().resultRecorded();
    m_main->applyState();
}

void Program::showEndScreen(bool bravo)
{
    m_endScreens->show(bravo);
}

void Program::closeEndScreen(bool bravo)
{
    m_endScreens->close(bravo);
}

void Program::closeAll()
{
    // Every top-level window but the main one: exercise screens, editors,
    // dialogs and end screens, hidden ones included.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window != m_main.get())
            window->close();
}

void Program::holdMainWindow(QObject *holder)
{
    // Each holder is counted once. Its destroyed signal releases it, so a holder that is deleted
    // without releasing still frees the main window.
    if (!m_mainHolders.contains(holder)) {
        m_mainHolders.insert(holder);
        connect(holder, &QObject::destroyed, this, [this, holder] { releaseMainWindow(holder); });
    }
    if (m_main)
        m_main->setEnabled(false);
}

void Program::releaseMainWindow(QObject *holder)
{
    // During destruction the main window may already be gone, so nothing is released.
    if (m_closing)
        return;
    m_mainHolders.remove(holder);
    // Only the last holder re-enables the window. For example, with two dialogs holding it, the
    // first one releasing leaves one holder and the window stays disabled.
    if (m_mainHolders.isEmpty() && m_main)
        m_main->setEnabled(true);
}

void Program::openClassDialog() { m_pupils->openClassDialog(); }
void Program::openPupilDialog() { m_pupils->openPupilDialog(); }
void Program::openPupilResults() { m_resultWindows->openPupilResults(); }
void Program::openClassResults() { m_resultWindows->openClassResults(); }
void Program::printPupilReport() { m_reports->printPupilReport(); }
void Program::printLevelReport() { m_reports->printLevelReport(); }
void Program::deletePupilResults() { m_resultWindows->deletePupilResults(); }
void Program::deleteClassResults() { m_resultWindows->deleteClassResults(); }
void Program::openPasswordDialog() { m_teacher->openPasswordDialog(); }
void Program::changePassword() { m_teacher->changePassword(); }
void Program::openEditor(int level) { m_editors->openEditor(level); }

void Program::openAbout()
{
    // The about box is made once and reused. If it has been deleted, the QPointer reads null and a
    // new box is made.
    if (!m_about)
        m_about = new AboutBox(*this);
    m_about->show();
    m_about->raise();
}
