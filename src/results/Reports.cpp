// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Reports.h"
#include "results/PrintedReport.h"
#include "platform/Messages.h"
#include "pupils/Pupils.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

namespace {
// Title shared by every notice these two reports show.
const QString kTitle = QStringLiteral("Clignomot");
}

Reports::Reports(Program &program) : m_program(program) {}
Reports::~Reports() = default;

QString Reports::reportedPupil() const
{
    // After a start with a default pupil no pupil was confirmed in the pupil
    // dialog yet; the teacher then expects the pupil the screen shows.
    const QString chosen = m_program.pupils().chosenPupil();
    // An empty choice from the pupil dialog falls back to the text of the main window's pupil
    // label, which can itself be empty.
    return chosen.isEmpty() ? m_program.mainWindow()->pupilName() : chosen;
}

void Reports::begin()
{
    MainWindow *main = m_program.mainWindow();
    // The report state is applied before the printer question, so the menus are already locked
    // while the notice waits for the teacher.
    main->state().reportChosen();
    main->applyState();
    m_program.services().messages->notice(main, kTitle,
                                          QStringLiteral("L'imprimante est-elle prête ?"));
}

void Reports::tellWhereItWent(const QString &note)
{
    // An empty note means PrintedReport has nothing to say, so no second notice appears.
    if (!note.isEmpty())
        m_program.services().messages->notice(m_program.mainWindow(), kTitle, note);
}

void Reports::printPupilReport()
{
    begin();
    Printer *printer = m_program.services().printer;
    // With no printer service the report ends silently after the printer question.
    if (!printer)
        return;
    tellWhereItWent(PrintedReport::printPupil(*printer, reportedPupil()).note);
}

void Reports::printLevelReport()
{
    begin();
    MainWindow *main = m_program.mainWindow();
    Messages &messages = *m_program.services().messages;
    QString typed;
    do {
        bool ok = false;
        typed = messages.input(main, QStringLiteral("Choix du niveau"),
                               QStringLiteral("Tapez le niveau choisi (Ex : 4)"), &ok);
        // Cancel clears the text, so cancelling leaves the loop only if levelAccepted accepts an
        // empty level.
        if (!ok)
            typed.clear();
    } while (!PrintedReport::levelAccepted(typed));

    const QString className = main->className();
    // The class is checked only after a level has been accepted, so the teacher is asked the level
    // first.
    if (className.isEmpty()) {
        messages.critical(main, QStringLiteral("Erreur"),
                          QStringLiteral("Vous n'avez pas choisi le nom de la classe !"));
        return;
    }
    Printer *printer = m_program.services().printer;
    if (!printer)
        return;
    tellWhereItWent(PrintedReport::printLevel(*printer, className, typed).note);
}
