// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QString>

class ClassDialog;
class Program;
class PupilDialog;

// The class and pupil dialogs, opened from the main window and from the
// "Autre élève" button of the exercise screens. At most one of each is open.
class Pupils
{
public:
    explicit Pupils(Program &program);
    ~Pupils();

    void openClassDialog();
    void openPupilDialog();
    // NomEleveChoisi: the pupil confirmed by the last OK of the pupil dialog.
    QString chosenPupil() const;

    // The dialogs while they are open, else null.
    ClassDialog *classDialog() const;
    PupilDialog *pupilDialog() const;

private:
    Program &m_program;
    QString m_chosenPupil;
    QPointer<ClassDialog> m_classDialog;
    QPointer<PupilDialog> m_pupilDialog;
};
