#pragma once

class Program;

// The teacher's results operations on screen: the chosen pupil's results,
// all pupils' results for one level, and the two deletions.
class ResultWindows
{
public:
    explicit ResultWindows(Program &program);
    ~ResultWindows();

    void openPupilResults();
    void openClassResults();
    void deletePupilResults();
    void deleteClassResults();

private:
    Program &m_program;
};
