// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Services.h"
#include <QWidget>
#include <functional>
#include <memory>

class ClassTableModel;
class QSortFilterProxyModel;
class QLabel;
class QTableView;
class QThread;

// The teacher's overview of a class (frmTableauClasse): one row per pupil and
// one column per level, each cell the best score and the number of
// exercises on the colour of its band. Sorted by any column from its
// header; a click or Enter on a row opens that pupil's progress.
class ClassTableWindow : public QWidget
{
    Q_OBJECT
public:
    using OpenProgress = std::function<void(const QString &pupil)>;
    ClassTableWindow(const Services &services, const QString &className, OpenProgress openProgress,
                     QWidget *parent = nullptr);
    ~ClassTableWindow() override;

    ClassTableModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }

signals:
    // The names of the pupils whose review is late are marked.
    void lateReviewsMarked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void open(const QModelIndex &index);
    void findLateReviews(QLabel *legend);
    void stopLateReviews();

    Services m_services;
    QString m_className;
    OpenProgress m_openProgress;
    ClassTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_view = nullptr;
    std::unique_ptr<QThread> m_lateReviews;
};
