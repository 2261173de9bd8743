// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QString>

class ClassDialog;
class DurationsDialog;
class ReadingAidsDialog;
class Classroom;
class Messages;
class Navigator;
class ListsWindow;
class PupilDialog;
struct Services;

// The class and pupil dialogs, opened from the main window and from the
// "Autre élève" button of the exercise screens, the teacher's dialog of
// the flash durations and of the reading aids of a class or a pupil, and the
// teacher's window over the lists. At most one of each is open.
class Pupils
{
public:
    Pupils(Classroom &classroom, const Services &services, Navigator &navigator);
    ~Pupils();

    void openClassDialog();
    void openPupilDialog();
    void openDurationsDialog();
    void openReadingAidsDialog();
    void openListsWindow();
    // The dialogs while they are open, else null.
    ClassDialog *classDialog() const;
    PupilDialog *pupilDialog() const;
    DurationsDialog *durationsDialog() const;
    ReadingAidsDialog *readingAidsDialog() const;
    ListsWindow *listsWindow() const;

private:
    Classroom &m_classroom;
    const Services &m_services;
    Messages &m_messages;
    Navigator &m_navigator;
    QPointer<ClassDialog> m_classDialog;
    QPointer<PupilDialog> m_pupilDialog;
    QPointer<DurationsDialog> m_durationsDialog;
    QPointer<ReadingAidsDialog> m_readingAidsDialog;
    QPointer<ListsWindow> m_listsWindow;
};
