// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QString>

class ClassDialog;
class DurationsDialog;
class Classroom;
class Messages;
class Navigator;
class PupilDialog;

// The class and pupil dialogs, opened from the main window and from the
// "Autre élève" button of the exercise screens, and the teacher's dialog of
// the flash durations of a class or a pupil. At most one of each is open.
class Pupils
{
public:
    Pupils(Classroom &classroom, Messages &messages, Navigator &navigator);
    ~Pupils();

    void openClassDialog();
    void openPupilDialog();
    void openDurationsDialog();
    // The dialogs while they are open, else null.
    ClassDialog *classDialog() const;
    PupilDialog *pupilDialog() const;
    DurationsDialog *durationsDialog() const;

private:
    Classroom &m_classroom;
    Messages &m_messages;
    Navigator &m_navigator;
    QPointer<ClassDialog> m_classDialog;
    QPointer<PupilDialog> m_pupilDialog;
    QPointer<DurationsDialog> m_durationsDialog;
};
