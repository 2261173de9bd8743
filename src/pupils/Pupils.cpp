// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/Pupils.h"
#include "pupils/ClassDialog.h"
#include "pupils/PupilDialog.h"
#include "data/NameRules.h"
#include "platform/Messages.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include <QApplication>

namespace {
void bringToFront(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

// A dialog closed by its OK deletes itself a little later: until then it
// is no longer open.
bool isOpen(QWidget *dialog)
{
    return dialog && dialog->isVisible();
}
} // namespace

Pupils::Pupils(Program &program) : m_program(program) {}

Pupils::~Pupils()
{
    delete m_classDialog.data();
    delete m_pupilDialog.data();
}

void Pupils::openClassDialog()
{
    if (isOpen(m_classDialog)) {
        bringToFront(m_classDialog);
        return;
    }
    if (isOpen(m_pupilDialog))
        m_pupilDialog->dismiss();
    m_classDialog = new ClassDialog(m_program);
    m_classDialog->show();
}

void Pupils::openPupilDialog()
{
    if (isOpen(m_pupilDialog)) {
        bringToFront(m_pupilDialog);
        return;
    }
    // The pupil list is named after the class: without a class, or with one
    // that cannot name a file (an old DEFAUT.txt), there is no list to use.
    // The class dialog, when it is open, has emptied the class name too.
    const QString className = m_program.mainWindow()->className();
    const QString problem = className.isEmpty() ? QStringLiteral("Vous n'avez pas choisi la classe !")
                                                : NameRules::classNameProblem(className);
    if (!problem.isEmpty()) {
        QWidget *parent = QApplication::activeWindow();
        m_program.services().messages->error(parent ? parent : m_program.mainWindow(), problem);
        return;
    }
    m_pupilDialog = new PupilDialog(m_program);
    QObject::connect(m_pupilDialog, &PupilDialog::chosen, m_pupilDialog,
                     [this](const QString &pupil) { m_chosenPupil = pupil; });
    m_pupilDialog->show();
}

QString Pupils::chosenPupil() const
{
    return m_chosenPupil;
}

ClassDialog *Pupils::classDialog() const
{
    return isOpen(m_classDialog) ? m_classDialog.data() : nullptr;
}

PupilDialog *Pupils::pupilDialog() const
{
    return isOpen(m_pupilDialog) ? m_pupilDialog.data() : nullptr;
}
