// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QStringList>

class ClassResultsWindow;
class Program;
class PupilResultsWindow;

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
    void lockBeforeDeletion();
    void reportFailures(const QStringList &failed);

    Program &m_program;
    QPointer<PupilResultsWindow> m_pupilResults;
    QPointer<ClassResultsWindow> m_classResults;
};
