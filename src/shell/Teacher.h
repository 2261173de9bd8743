#pragma once

class Program;

// The teacher password: the dialog that unlocks the teacher's items, and
// the change of password.
class Teacher
{
public:
    explicit Teacher(Program &program);
    ~Teacher();

    void openPasswordDialog();
    void changePassword();

private:
    Program &m_program;
};
