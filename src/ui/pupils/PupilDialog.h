// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/pupils/NameDialog.h"

class Classroom;
class Navigator;

// The pupil dialog (frmEntréeChoixElève): registers and chooses a pupil of
// the current class.
// While it is open the main window is disabled and the exercise screens wait
// for a pupil; its OK saves the class's pupil list and makes the pupil the
// classroom's current and chosen pupil, which every screen then shows.
class PupilDialog : public NameDialog
{
    Q_OBJECT
public:
    PupilDialog(Classroom &classroom, Messages &messages, Navigator &navigator);

    // NomClasse: the class whose pupil list the dialog reads and writes.
    QString className() const { return m_className; }

protected:
    bool confirm(const QString &name) override;
    bool mayAdd(const QString &name) override;
    // " Paul" and "Paul " are "Paul": spaces at the ends of a pupil's name
    // are never wanted, and would make a second pupil of the same child.
    QString typedName(const QString &text) const override { return text.trimmed(); }
    void release() override;

private:
    Classroom &m_classroom;
    Messages &m_messages;
    Navigator &m_navigator;
    QString m_className;
};
