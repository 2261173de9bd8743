// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QString>

class ClassDialog;
class Classroom;
class Messages;
class Navigator;
class PupilDialog;

// The class and pupil dialogs, opened from the main window and from the
// "Autre élève" button of the exercise screens. At most one of each is open.
class Pupils
{
public:
    Pupils(Classroom &classroom, Messages &messages, Navigator &navigator);
    ~Pupils();

    void openClassDialog();
    void openPupilDialog();
    // The dialogs while they are open, else null.
    ClassDialog *classDialog() const;
    PupilDialog *pupilDialog() const;

private:
    Classroom &m_classroom;
    Messages &m_messages;
    Navigator &m_navigator;
    QPointer<ClassDialog> m_classDialog;
    QPointer<PupilDialog> m_pupilDialog;
};
