// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStyledItemDelegate>

// Shows a cell too long for its column shortened in its middle, never
// inside the spans the model marks as kept (DifferenceElision): a long
// sentence keeps in view the words where it differs from what it was taken
// for. A column wide enough shows the whole text.
class DifferenceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // keptSpansRole: the model's role that gives a cell's kept spans, a list
    // of QPoint(start, end).
    DifferenceDelegate(int keptSpansRole, QObject *parent);

    // The text the cell shows in a column of that width.
    QString shownText(const QModelIndex &index, const QFont &font, int columnWidth) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int m_role;
};
