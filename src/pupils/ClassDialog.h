// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pupils/NameDialog.h"

class Program;

// frmEntréeChoixClasse: registers and chooses the class. Its OK saves
// CLASSES.txt and makes the class the current one of the main window.
class ClassDialog : public NameDialog
{
    Q_OBJECT
public:
    explicit ClassDialog(Program &program);

protected:
    bool confirm(const QString &name) override;
    void release() override;

private:
    Program &m_program;
};
