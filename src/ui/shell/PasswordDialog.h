// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class Classroom;
class Messages;
class Navigator;
class PasswordHasher;
class QLineEdit;

// The password dialog (frmMotDePasse): the teacher types the password; a right one unlocks the
// teacher's items for the current class and pupil, Annuler locks them all.
// Shown without a modal loop; it disables the main window while it is open.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    PasswordDialog(Classroom &classroom, Messages &messages, PasswordHasher *hasher,
                   Navigator &navigator);

    // Annuler, Escape and the system's close command.
    void reject() override;

protected:
    void done(int result) override;

private:
    void ok();

    Classroom &m_classroom;
    Messages &m_messages;
    PasswordHasher *m_hasher;
    Navigator &m_navigator;
    QLineEdit *m_passwordField = nullptr;
};
