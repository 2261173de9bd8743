#pragma once
#include <QWidget>

class Program;

// frmApropos, the about box.
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(Program &program);

private:
    Program &m_program;
};
