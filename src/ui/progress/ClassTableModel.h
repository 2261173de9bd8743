// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ClassSummary.h"
#include <QAbstractTableModel>
#include <QSet>

// The class table: one row per pupil in the list's order, the pupil's name
// then one column per level, each cell "best (count)" on the colour of its
// band. Qt::UserRole gives the sort key of a cell: the name, or the best
// score with the never-played cells lowest.
class ClassTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ClassTableModel(QList<ClassSummary::Row> rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The pupils with items of their review due for more than a week: their
    // name is marked.
    void setLateReviews(const QSet<QString> &pupils);
    static QString lateReviewMark();

    QString pupil(int row) const;
    const QList<ClassSummary::Row> &rows() const { return m_rows; }
    int skippedLines() const;

    static QColor bandColor(ClassSummary::Band band);

private:
    QList<ClassSummary::Row> m_rows;
    QSet<QString> m_lateReviews;
};
