// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Services.h"
#include "ui/widgets/WindowKeeper.h"
#include <QString>

class QWidget;
class Classroom;
class ClassTableWindow;
class Navigator;
class ProgressWindow;

// Opens the progress views of the classroom's current class and pupil: a
// pupil's chart, the class table (whose rows open charts) and the class
// export. Several can be open at once, one per pupil and one per class;
// none blocks another window, and none changes the classroom's items. Each
// new window reads the files afresh.
class ProgressViews
{
public:
    ProgressViews(Classroom &classroom, const Services &services, Navigator &navigator);
    ~ProgressViews();

    // The items of the Elèves menu. The class ones say so when no class is
    // chosen, and open nothing.
    ProgressWindow *openPupilProgress();
    ClassTableWindow *openClassTable();
    bool exportClass();

    ProgressWindow *openPupil(const QString &className, const QString &pupil);

    // Closes every window this opened.
    void closeAll();

private:
    bool classChosen() const;

    Classroom &m_classroom;
    Services m_services;
    Navigator &m_navigator;
    WindowKeeper m_windows;
};
