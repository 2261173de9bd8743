// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "results/ResultsScreen.h"

class QLineEdit;
class QListWidget;

// frmLectRésultElèves: for the current class and a level typed by the
// teacher, each pupil of the class followed by that pupil's records of the
// level. Opening it locks the teacher's results items again.
class ClassResultsWindow : public ResultsScreen
{
    Q_OBJECT
public:
    ClassResultsWindow(Classroom &classroom, Navigator &navigator, Messages &messages);

private:
    void load();
    void afficher();

    QLineEdit *m_niveau = nullptr;
    QListWidget *m_liste = nullptr;
};
