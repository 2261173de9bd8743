// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/results/ResultsScreen.h"

class QPlainTextEdit;

// The current pupil's results (frmLecRésElCh): the whole results file, exactly as
// stored, for the pupil as much as for the teacher.
class PupilResultsWindow : public ResultsScreen
{
    Q_OBJECT
public:
    PupilResultsWindow(Classroom &classroom, Navigator &navigator, Messages &messages);

private:
    void load();

    QPlainTextEdit *m_resultats = nullptr;
};
