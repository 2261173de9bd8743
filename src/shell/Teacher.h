// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>

class PasswordDialog;
class Program;

// The teacher password: the dialog that unlocks the teacher's items, and
// the change of password.
class Teacher
{
public:
    explicit Teacher(Program &program);
    ~Teacher();

    void openPasswordDialog();
    // Asks the new password twice and stores its hash.
    void changePassword();

private:
    Program &m_program;
    QPointer<PasswordDialog> m_dialog;
};
