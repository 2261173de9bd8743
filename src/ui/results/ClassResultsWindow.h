// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/results/ResultsScreen.h"

class QLineEdit;
class QListWidget;

// The class's results at one level (frmLectRésultElèves): for the current
// class and a level typed by the
// teacher, each pupil of the class followed by that pupil's records of the
// level. Opening it locks the teacher's results items again.
class ClassResultsWindow : public ResultsScreen
{
    Q_OBJECT
public:
    ClassResultsWindow(Classroom &classroom, Navigator &navigator, Messages &messages);

private:
    void load();
    void showResults();

    QLineEdit *m_levelField = nullptr;
    QListWidget *m_resultsList = nullptr;
};
