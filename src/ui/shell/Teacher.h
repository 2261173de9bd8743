// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>

class PasswordDialog;
class Classroom;
class Messages;
class Navigator;
class PasswordHasher;

// The teacher password: the dialog that unlocks the teacher's items, and
// the change of password.
class Teacher
{
public:
    // Without a hasher, no stored password can be checked or changed.
    Teacher(Classroom &classroom, Messages &messages, PasswordHasher *hasher, Navigator &navigator);
    ~Teacher();

    void openPasswordDialog();
    // Asks the new password twice and stores its hash.
    void changePassword();

private:
    Classroom &m_classroom;
    Messages &m_messages;
    PasswordHasher *m_hasher;
    Navigator &m_navigator;
    QPointer<PasswordDialog> m_dialog;
};
