// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ProgressViews.h"
#include "ui/progress/ClassTableWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/progress/ResultsExport.h"
#include "core/classroom/Classroom.h"
#include "core/pupils/NameRules.h"
#include "core/platform/Messages.h"
#include "ui/widgets/Navigator.h"

ProgressViews::ProgressViews(Classroom &classroom, const Services &services, Navigator &navigator)
    : m_classroom(classroom), m_services(services), m_navigator(navigator)
{
}

ProgressViews::~ProgressViews()
{
    closeAll();
}

ProgressWindow *ProgressViews::openPupilProgress()
{
    return openPupil(m_classroom.className(), m_classroom.pupilName());
}

ProgressWindow *ProgressViews::openPupil(const QString &className, const QString &pupil)
{
    // The key joins the kind of window, the class and the pupil with line breaks. The keeper holds
    // one window per pupil of each class under that key.
    return m_windows.open<ProgressWindow>(QStringLiteral("élève\n%1\n%2").arg(className, pupil), [&] {
        return new ProgressWindow(m_services, className, pupil);
    });
}

// The class items stay enabled when the class is chosen anew: without a
// class there is nothing to show.
bool ProgressViews::classChosen() const
{
    // An empty class name means no class is chosen. The error is reported over the main window and
    // the caller opens nothing.
    if (!m_classroom.className().isEmpty())
        return true;
    m_services.messages->error(m_navigator.mainWindow(), NameRules::noClassMessage());
    return false;
}

ClassTableWindow *ProgressViews::openClassTable()
{
    if (!classChosen())
        return nullptr;
    const QString className = m_classroom.className();
    // The callback holds its own copy of the class name. The table's rows therefore open charts of
    // the table's class, even after the classroom moves to another class.
    return m_windows.open<ClassTableWindow>(QStringLiteral("classe\n") + className, [&] {
        return new ClassTableWindow(m_services, className, [this, className](const QString &pupil) {
            openPupil(className, pupil);
        });
    });
}

bool ProgressViews::exportClass()
{
    if (!classChosen())
        return false;
    // Exports the current class directly, with no window opened.
    return ResultsExport::exportClass(m_navigator.mainWindow(), m_services,
                                      m_classroom.className());
}

void ProgressViews::closeAll()
{
    m_windows.closeAll();
}
