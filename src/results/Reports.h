#pragma once

class Program;

// The two printed reports: the chosen pupil's results and one level's
// results for the whole class.
class Reports
{
public:
    explicit Reports(Program &program);
    ~Reports();

    void printPupilReport();
    void printLevelReport();

private:
    Program &m_program;
};
