#pragma once
#include <QString>

class Program;

// The class and pupil dialogs, opened from the main window and from the
// "Autre élève" button of the exercise screens.
class Pupils
{
public:
    explicit Pupils(Program &program);
    ~Pupils();

    void openClassDialog();
    void openPupilDialog();
    // NomEleveChoisi: the pupil confirmed by the last OK of the pupil dialog.
    QString chosenPupil() const;

private:
    Program &m_program;
    QString m_chosenPupil;
};
