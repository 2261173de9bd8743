// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class Classroom;
class Navigator;
struct Services;

// The two printed reports of the teacher's menu: the chosen pupil's results
// and one level's results for the whole class. The questions to the teacher
// are asked here; the pages are laid out by PrintedReport.
class Reports
{
public:
    Reports(Classroom &classroom, const Services &services, Navigator &navigator);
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

    Classroom &m_classroom;
    const Services &m_services;
    Navigator &m_navigator;
};
