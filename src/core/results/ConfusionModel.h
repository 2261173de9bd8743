// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/Confusions.h"
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The table of "Mots à retravailler": one row per item missed at least once.
// Each cell shows French text and sorts by its value (Qt::UserRole), so
// that a sorting proxy orders shares and times as numbers.
class ConfusionModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // A whole class's table adds who missed each item, and how many of the
    // pupils who met it, marked when that makes it the class's difficulty.
    // A pupil's own table ends with the item's box in the pupil's review,
    // where the class's names its pupils, when some item is in the review.
    enum Column { Item, Shown, Missed, Share, MeanTime, Confusions, Pupils, ClassShare, ColumnCount,
                  Box = Pupils };
    // The spans of a cell's text that a shortened text keeps whole: where
    // an item and what it was taken for differ, and the counts. A list of
    // QPoint(start, end).
    static constexpr int KeptSpansRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // withPupils: a whole class's rows, with the column of who missed them.
    void setRows(const QVector<ConfusionRow> &rows, bool withPupils = false);
    const QVector<ConfusionRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The headers, then every row of `model` in its order, as displayed:
    // what is printed and exported is the table as the teacher sees it.
    static QList<QStringList> shownTable(const QAbstractItemModel &model);

private:
    QVariantList keptSpans(const ConfusionRow &row, int column) const;
    QVariant boxData(const ConfusionRow &row, int role) const;

    QVector<ConfusionRow> m_rows;
    bool m_withPupils = false;
    bool m_boxes = false; // some row is in the pupil's review
};
