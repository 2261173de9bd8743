// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/Reports.h"
#include "core/reports/PrintedReport.h"
#include "core/platform/Messages.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Printer.h"
#include "core/platform/Services.h"
#include "ui/widgets/Navigator.h"

namespace {
// The title of every notice these reports show.
const QString kTitle = QStringLiteral("Clignomot");
}

Reports::Reports(Classroom &classroom, const Services &services, Navigator &navigator)
    : m_classroom(classroom), m_services(services), m_navigator(navigator)
{
}
Reports::~Reports() = default;

// If chosenPupil is empty, the report is for pupilName, the pupil the screen shows.
QString Reports::reportedPupil() const
{
    // After a start with a default pupil no pupil was confirmed in the pupil
    // dialog yet; the teacher then expects the pupil the screen shows.
    const QString chosen = m_classroom.chosenPupil();
    return chosen.isEmpty() ? m_classroom.pupilName() : chosen;
}

// The question is asked whether or not a printer is available. The menu state is updated first.
void Reports::begin()
{
    m_classroom.menuEvent(&MenuState::reportChosen);
    // The printing libraries load while the teacher reads the question.
    if (Printer *printer = m_services.printer)
        printer->prepare();
    m_services.messages->notice(m_navigator.mainWindow(), kTitle,
                                QStringLiteral("L'imprimante est-elle prête ?"));
}

// An empty note shows nothing.
void Reports::tellWhereItWent(const QString &note)
{
    if (!note.isEmpty())
        m_services.messages->notice(m_navigator.mainWindow(), kTitle, note);
}

// Without a printer, the report stops after the question.
void Reports::printPupilReport()
{
    begin();
    Printer *printer = m_services.printer;
    if (!printer)
        return;
    tellWhereItWent(PrintedReport::printPupil(*printer, reportedPupil()).note);
}

// A cancelled prompt counts as an empty entry. The question repeats until levelAccepted accepts
// what was typed.
void Reports::printLevelReport()
{
    begin();
    QWidget *main = m_navigator.mainWindow();
    Messages &messages = *m_services.messages;
    QString typed;
    do {
        bool ok = false;
        typed = messages.input(main, QStringLiteral("Choix du niveau"),
                               QStringLiteral("Tapez le niveau choisi (Ex : 4)"), &ok);
        if (!ok)
            typed.clear();
    } while (!PrintedReport::levelAccepted(typed));

    // The class is checked only after a level has been accepted. Without a class, an error is
    // shown and nothing prints.
    const QString className = m_classroom.className();
    if (className.isEmpty()) {
        messages.critical(main, QStringLiteral("Erreur"),
                          QStringLiteral("Vous n'avez pas choisi le nom de la classe !"));
        return;
    }
    Printer *printer = m_services.printer;
    if (!printer)
        return;
    tellWhereItWent(PrintedReport::printLevel(*printer, className, typed).note);
}
