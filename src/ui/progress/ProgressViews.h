// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Services.h"
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;
class Classroom;
class ClassTableWindow;
class Navigator;
class ProgressWindow;

// Opens the progress views of the classroom's current class and pupil: a
// pupil's chart, the class table (whose rows open charts) and the class
// export. Several can be open at once; none blocks another window, and none
// changes the classroom's items. Each opening reads the files afresh.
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
    void keep(QWidget *window);

    Classroom &m_classroom;
    Services m_services;
    Navigator &m_navigator;
    QList<QPointer<QWidget>> m_windows;
};
