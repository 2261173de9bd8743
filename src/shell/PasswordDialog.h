// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class Program;
class QLineEdit;

// frmMotDePasse: the teacher types the password; a right one unlocks the
// teacher's items for the current class and pupil, Annuler locks them all.
// Shown without a modal loop; it disables the main window while it is open.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordDialog(Program &program);

    // Annuler, Escape and the system's close command.
    void reject() override;

protected:
    void done(int result) override;

private:
    void ok();

    Program &m_program;
    QLineEdit *m_motDePasse = nullptr;
};
