#pragma once

class Program;

// frmBravo and frmFin, one of each for the whole program, shown and closed
// by the exercise screens' timers.
class EndScreens
{
public:
    explicit EndScreens(Program &program);
    ~EndScreens();

    void show(bool bravo);
    void close(bool bravo);

private:
    Program &m_program;
};
