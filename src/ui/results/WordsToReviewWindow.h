// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Services.h"
#include <QWidget>

class ConfusionModel;
class QTableView;
class WordsToReviewPanel;

// "Mots à retravailler" for the teacher: the items the chosen pupil, or the
// whole class, missed in the exercises of one level or all, over a period,
// with what was clicked instead; printed or exported as shown.
class WordsToReviewWindow : public QWidget
{
    Q_OBJECT
public:
    WordsToReviewWindow(const Services &services, const QString &pupil, const QString &className,
                        QWidget *parent = nullptr);

    ConfusionModel &model();
    QTableView &table();

private:
    // Wider by `more` pixels, as far as the screen allows.
    void widen(int more);

    WordsToReviewPanel *m_panel;
};
