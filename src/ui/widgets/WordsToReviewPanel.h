// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/Confusions.h"
#include "core/results/ReviewBoxes.h"
#include "core/platform/Services.h"
#include <QWidget>

class ConfusionModel;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

// The table of the items missed, its choices of level and period, and its
// printing and export: the teacher's window "Mots à retravailler" and the
// tab of the pupil's progress window are this one panel. It reads the trial
// logs once, when it is made; the choices only filter what was read.
class WordsToReviewPanel : public QWidget
{
    Q_OBJECT
public:
    // Whose logs the panel may show. The pupil's own view never reads
    // another pupil's log.
    enum class Scope { PupilOnly, PupilOrClass };

    WordsToReviewPanel(const Services &services, const QString &pupil, const QString &className,
                       Scope scope, QWidget *parent = nullptr);

    ConfusionModel &model() { return *m_model; }
    QTableView &table() { return *m_table; }
    // The row of Imprimer and Exporter, for the window's own buttons.
    QHBoxLayout &buttons() { return *m_buttons; }

signals:
    // The table needs that many more pixels to show every text whole.
    void widthWanted(int more);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void readLogs();
    void refresh();
    void fitColumns();
    void print();
    void exportTable();
    bool classChosen() const;
    QString who() const;

    Services m_services;
    QString m_pupil;
    QString m_className;
    QVector<LoggedExercise> m_pupilExercises;
    QVector<PupilLog> m_classLogs;
    // The pupil's review of each level played, where each item stands.
    QMap<int, ReviewBoxes::Review> m_reviews;
    int m_pupilDamaged = 0;
    int m_classDamaged = 0;

    ConfusionModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QComboBox *m_qui = nullptr;
    QComboBox *m_levelChoice;
    QComboBox *m_periode;
    QDateEdit *m_depuis;
    QTableView *m_table;
    QLabel *m_abimees;
    QHBoxLayout *m_buttons;
};
