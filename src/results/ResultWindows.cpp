// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultWindows.h"
#include "results/ClassResultsWindow.h"
#include "results/PupilResultsWindow.h"
#include "data/ResultsDeletion.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

namespace {
const QString kConfirmation = QStringLiteral("Confirmation");

// Creates the window only when the QPointer is null, which it becomes once the window is
// destroyed, so one window is reused while it lives and a destroyed one is rebuilt on the next
// call.
template <typename Window>
void open(QPointer<Window> &window, Program &program)
{
    if (!window)
        window = new Window(program);
    // The three calls show a new window and also bring an already open one to the front with the
    // focus.
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

ResultWindows::ResultWindows(Program &program) : m_program(program) {}

ResultWindows::~ResultWindows()
{
    // data() gives nullptr for a window already destroyed, and deleting nullptr does nothing.
    delete m_pupilResults.data();
    delete m_classResults.data();
}

void ResultWindows::openPupilResults()
{
    open(m_pupilResults, m_program);
}

void ResultWindows::openClassResults()
{
    open(m_classResults, m_program);
}

void ResultWindows::lockBeforeDeletion()
{
    // The items are locked whatever the answer to the confirmation.
    MainWindow *main = m_program.mainWindow();
    main->state().deletionChosen();
    main->applyState();
}

void ResultWindows::reportFailures(const QStringList &failed)
{
    // The files that stayed as they were; nothing else is said on success.
    if (failed.isEmpty())
        return;
    // The failed files follow the heading, one per line.
    m_program.services().messages->error(
        m_program.mainWindow(),
        QStringLiteral("Les résultats n'ont pas pu être entièrement effacés : ces fichiers n'ont pas "
                       "pu être modifiés ou supprimés :\n")
            + failed.join(u'\n'));
}

void ResultWindows::deletePupilResults()
{
    lockBeforeDeletion();
    MainWindow *main = m_program.mainWindow();
    const QString pupil = main->pupilName();
    // A refusal returns with the items still locked by lockBeforeDeletion.
    if (!m_program.services().messages->confirm(
            main, kConfirmation,
            QStringLiteral("Voulez-vous réellement effacer les résultats de ") + pupil
                + QStringLiteral(" ?")))
        return;
    const auto outcome = ResultsDeletion::deletePupil(pupil, main->className(),
                                                     m_program.services().clock->now());
    // The class name is cleared only when the deletion removed the class itself.
    if (outcome.classRemoved)
        main->setClassName(QString());
    // The pupil name is cleared and the done state applied whatever the outcome, before any
    // failure is reported.
    main->setPupilName(QString());
    main->state().deletionDone();
    main->applyState();
    reportFailures(outcome.failed);
}

void ResultWindows::deleteClassResults()
{
    lockBeforeDeletion();
    MainWindow *main = m_program.mainWindow();
    Messages &messages = *m_program.services().messages;
    const QString className = main->className();
    // With no class the method stops before the confirmation, and the items stay locked.
    if (className.isEmpty()) {
        messages.error(main, QStringLiteral("Vous n'avez pas choisi la classe !"));
        return;
    }
    if (!messages.confirm(main, kConfirmation,
                          QStringLiteral("Voulez-vous réellement effacer les résultats de tous les "
                                         "élèves de cette classe ?")))
        return;
    // Here the pupil name is cleared before the deletion runs, and even if the deletion then
    // fails.
    main->setPupilName(QString());
    const auto outcome = ResultsDeletion::deleteClass(className, m_program.services().clock->now());
    // The done state is applied only when the class was removed; otherwise the menus keep the
    // state set by lockBeforeDeletion.
    if (outcome.classRemoved) {
        main->setClassName(QString());
        main->state().deletionDone();
        main->applyState();
    }
    reportFailures(outcome.failed);
}
