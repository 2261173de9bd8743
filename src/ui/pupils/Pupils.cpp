// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/Pupils.h"
#include "ui/widgets/BringForward.h"
#include "ui/pupils/ClassDialog.h"
#include "ui/pupils/DurationsDialog.h"
#include "ui/pupils/ReadingAidsDialog.h"
#include "ui/pupils/ListsWindow.h"
#include "core/platform/Services.h"
#include "ui/pupils/PupilDialog.h"
#include "core/pupils/NameRules.h"
#include "core/platform/Messages.h"
#include "core/classroom/Classroom.h"
#include "ui/widgets/Navigator.h"
#include <QApplication>

namespace {
// A dialog closed by its OK deletes itself a little later: until then it
// is no longer open.
bool isOpen(QWidget *dialog)
{
    return dialog && dialog->isVisible();
}
} // namespace

Pupils::Pupils(Classroom &classroom, const Services &services, Navigator &navigator)
    : m_classroom(classroom), m_services(services), m_messages(*services.messages),
      m_navigator(navigator)
{
}

Pupils::~Pupils()
{
    delete m_classDialog.data();
    delete m_pupilDialog.data();
    delete m_durationsDialog.data();
    delete m_readingAidsDialog.data();
    delete m_listsWindow.data();
}

void Pupils::openClassDialog()
{
    if (isOpen(m_classDialog)) {
        bringForward(m_classDialog);
        return;
    }
    if (isOpen(m_pupilDialog))
        m_pupilDialog->dismiss();
    m_classDialog = new ClassDialog(m_classroom, m_messages, m_navigator);
    m_classDialog->show();
}

void Pupils::openPupilDialog()
{
    if (isOpen(m_pupilDialog)) {
        bringForward(m_pupilDialog);
        return;
    }
    // The pupil list is named after the class: without a class, or with one
    // that cannot name a file (an old DEFAUT.txt), there is no list to use.
    // The class dialog, when it is open, has emptied the class name too.
    const QString className = m_classroom.className();
    const QString problem = className.isEmpty() ? NameRules::noClassMessage()
                                                : NameRules::classNameProblem(className);
    if (!problem.isEmpty()) {
        QWidget *parent = QApplication::activeWindow();
        m_messages.error(parent ? parent : m_navigator.mainWindow(), problem);
        return;
    }
    m_pupilDialog = new PupilDialog(m_classroom, m_messages, m_navigator);
    m_pupilDialog->show();
}

void Pupils::openDurationsDialog()
{
    if (isOpen(m_durationsDialog)) {
        bringForward(m_durationsDialog);
        return;
    }
    // The durations are set for the chosen class or one of its pupils.
    if (m_classroom.className().isEmpty()) {
        m_messages.error(m_navigator.mainWindow(), NameRules::noClassMessage());
        return;
    }
    m_durationsDialog = new DurationsDialog(m_classroom, m_messages, m_navigator);
    m_durationsDialog->show();
}

void Pupils::openReadingAidsDialog()
{
    if (isOpen(m_readingAidsDialog)) {
        bringForward(m_readingAidsDialog);
        return;
    }
    // Like the durations, the aids are set for the chosen class or one of
    // its pupils.
    if (m_classroom.className().isEmpty()) {
        m_messages.error(m_navigator.mainWindow(), NameRules::noClassMessage());
        return;
    }
    m_readingAidsDialog = new ReadingAidsDialog(m_classroom, m_services, m_navigator);
    m_readingAidsDialog->show();
}

ReadingAidsDialog *Pupils::readingAidsDialog() const
{
    return isOpen(m_readingAidsDialog) ? m_readingAidsDialog.data() : nullptr;
}

void Pupils::openListsWindow()
{
    if (isOpen(m_listsWindow)) {
        bringForward(m_listsWindow);
        return;
    }
    m_listsWindow = new ListsWindow(m_classroom, m_messages, *m_services.clock, m_services.files,
                                    m_navigator);
    m_listsWindow->show();
}

ListsWindow *Pupils::listsWindow() const
{
    return isOpen(m_listsWindow) ? m_listsWindow.data() : nullptr;
}

DurationsDialog *Pupils::durationsDialog() const
{
    return isOpen(m_durationsDialog) ? m_durationsDialog.data() : nullptr;
}

ClassDialog *Pupils::classDialog() const
{
    return isOpen(m_classDialog) ? m_classDialog.data() : nullptr;
}

PupilDialog *Pupils::pupilDialog() const
{
    return isOpen(m_pupilDialog) ? m_pupilDialog.data() : nullptr;
}
