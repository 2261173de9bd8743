// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/TrialLog.h"
#include "platform/Services.h"
#include <QWidget>

class ConfusionModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

// "Mots à retravailler": the items the chosen pupil, or the whole class,
// missed in the exercises of one level or all, over a period, with what was
// clicked instead; printed or exported as shown. It reads the trial logs
// once when it opens; the choices only filter what was read.
class WordsToReviewWindow : public QWidget
{
    Q_OBJECT
public:
    WordsToReviewWindow(const Services &services, const QString &pupil, const QString &className,
                        QWidget *parent = nullptr);

    ConfusionModel &model() { return *m_model; }
    QTableView &table() { return *m_table; }

private:
    void readLogs();
    void refresh();
    void print();
    void exportTable();
    bool classChosen() const;
    QString who() const;

    const Services &m_services;
    QString m_pupil;
    QString m_className;
    QVector<LoggedExercise> m_pupilExercises;
    QVector<LoggedExercise> m_classExercises;
    int m_pupilDamaged = 0;
    int m_classDamaged = 0;

    ConfusionModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QComboBox *m_qui;
    QComboBox *m_niveau;
    QComboBox *m_periode;
    QDateEdit *m_depuis;
    QTableView *m_table;
    QLabel *m_abimees;
};
