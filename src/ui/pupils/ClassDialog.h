// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/pupils/NameDialog.h"

class Classroom;
class Navigator;

// The class dialog (frmEntréeChoixClasse): registers and chooses the class. Its OK saves
// CLASSES.txt and makes the class the current one of the main window.
class ClassDialog : public NameDialog
{
    Q_OBJECT
public:
    ClassDialog(Classroom &classroom, Messages &messages, Navigator &navigator);

protected:
    bool confirm(const QString &name) override;
    bool mayAdd(const QString &name) override;
    void release() override;

private:
    Classroom &m_classroom;
    Messages &m_messages;
    Navigator &m_navigator;
};
