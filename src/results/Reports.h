// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class Program;

// The two printed reports of the teacher's menu: the chosen pupil's results
// and one level's results for the whole class. The questions to the teacher
// are asked here; the pages are laid out by PrintedReport.
class Reports
{
public:
    explicit Reports(Program &program);
    ~Reports();

    void printPupilReport();
    void printLevelReport();

private:
    // The pupil whose results the first report prints.
    QString reportedPupil() const;
    // Disables the seven teacher entries and gives the teacher the time to
    // get the printer ready.
    void begin();
    void tellWhereItWent(const QString &note);

    Program &m_program;
};
