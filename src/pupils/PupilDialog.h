// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pupils/NameDialog.h"

class Program;

// frmEntréeChoixElève: registers and chooses a pupil of the current class.
// While it is open the main window and the ten exercise screens are
// disabled; its OK saves the class's pupil list and writes the pupil's name
// into all of them.
class PupilDialog : public NameDialog
{
    Q_OBJECT
public:
    explicit PupilDialog(Program &program);

    // NomClasse: the class whose pupil list the dialog reads and writes.
    QString className() const { return m_className; }

signals:
    // A pupil was confirmed: NomEleveChoisi.
    void chosen(const QString &pupil);

protected:
    bool confirm(const QString &name) override;
    bool mayAdd(const QString &name) override;
    void release() override;

private:
    Program &m_program;
    QString m_className;
};
