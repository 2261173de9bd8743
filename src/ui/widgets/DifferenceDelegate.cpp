// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/DifferenceDelegate.h"
#include "core/results/DifferenceElision.h"
#include <QApplication>
#include <QFontMetrics>
#include <QPoint>
#include <QStyle>

namespace {

constexpr int kSpare = 4;

// The room the style leaves for the text of a cell that wide.
int textRoom(int cellWidth)
{
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // and a few pixels more for the grid and the rounding of the metrics
    return cellWidth - 2 * margin - kSpare;
}

} // namespace

DifferenceDelegate::DifferenceDelegate(int keptSpansRole, QObject *parent)
    : QStyledItemDelegate(parent), m_role(keptSpansRole)
{
}

QString DifferenceDelegate::shownText(const QModelIndex &index, const QFont &font,
                                      int columnWidth) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    QList<DifferenceElision::Span> kept;
    for (const QVariant &v : index.data(m_role).toList()) {
        const QPoint p = v.toPoint();
        kept.append({p.x(), p.y()});
    }
    const QFontMetrics metrics(font);
    const int room = textRoom(columnWidth);
    return DifferenceElision::elide(text, kept, [&](const QString &s) {
        return metrics.horizontalAdvance(s) <= room;
    });
}

// A column fitted to its contents shows them whole.
QSize DifferenceDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(kSpare, 0);
}

// Only the painting shortens: the size a cell asks for stays that of its
// whole text.
void DifferenceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    if (shown.features.testFlag(QStyleOptionViewItem::HasDisplay))
        shown.text = shownText(index, shown.font, shown.rect.width());
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}
