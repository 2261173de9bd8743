// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ConfusionModel.h"
#include "core/results/DifferenceElision.h"
#include <QLocale>
#include <algorithm>
#include <QPoint>

namespace {

// Rounds the share to a whole percent and formats it the French way, with a space before the sign:
// a share of 0.375 gives qRound(37.5) = 38, so "38 %".
QString percent(double share)
{
    return QLocale(QLocale::French).toString(qRound(share * 100)) + QStringLiteral(" %");
}

QString seconds(const std::optional<double> &s)
{
    // With no answered trial there is no mean, and the cell shows a dash. Otherwise the value gets
    // one decimal with a French comma, so 2.46 gives "2,5 s".
    if (!s)
        return QStringLiteral("—");
    return QLocale(QLocale::French).toString(*s, 'f', 1) + QStringLiteral(" s");
}

} // namespace

// A full reset is needed, not a row change, because withPupils and the rows' boxes decide how many
// columns there are.
void ConfusionModel::setRows(const QVector<ConfusionRow> &rows, bool withPupils)
{
    beginResetModel();
    m_rows = rows;
    m_withPupils = withPupils;
    // The pupil's table gets its review column only when at least one row has a non-empty box.
    m_boxes = std::any_of(rows.cbegin(), rows.cend(), [](const ConfusionRow &r) { return !r.box.isEmpty(); });
    endResetModel();
}

int ConfusionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Box shares index 6 with Pupils. So a class's table has 8 columns, and a pupil's table has 6, or
// 7 when the last one is the review's box.
int ConfusionModel::columnCount(const QModelIndex &parent) const
{
    // The review's column only when some item is in a review.
    return parent.isValid() ? 0 : (m_withPupils ? ColumnCount : m_boxes ? Box + 1 : Box);
}

QVariant ConfusionModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index past the rows, for example one asked for by a view between two
    // resets.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ConfusionRow &r = m_rows.at(index.row());
    // In a pupil's table, column 6 is the box, so every role for it goes to boxData before the
    // switches below could read it as Pupils.
    if (!m_withPupils && index.column() == Box)
        return boxData(r, role);
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Item: return r.item;
        case Shown: return QString::number(r.shown);
        case Missed: return QString::number(r.missed);
        case Share: return percent(r.share());
        case MeanTime: return seconds(r.meanSeconds);
        case Confusions: return r.confusionText();
        case Pupils: return r.missedByText();
        case ClassShare: return r.classShareText();
        }
    } else if (role == Qt::ToolTipRole) {
        // The whole text, when the column shows it shortened.
        switch (index.column()) {
        case Item: return r.item;
        case Confusions: return r.confusionText();
        case Pupils: return r.missedByText();
        }
    } else if (role == KeptSpansRole) {
        // Asked of every column, but keptSpans gives an empty list except for Item and Confusions.
        return keptSpans(r, index.column());
    } else if (role == Qt::UserRole) {
        // Raw values for a sorting proxy, so that counts, shares and times compare as numbers
        // instead of French text.
        switch (index.column()) {
        case Item: return r.item;
        case Shown: return r.shown;
        case Missed: return r.missed;
        // Equal shares: the item missed more often weighs more.
        case Share: return r.share() * 1e6 + r.missed;
        // An item with no answered trial sorts as -1, below any real time.
        case MeanTime: return r.meanSeconds.value_or(-1.0);
        // Confusions are stored most frequent first, so this sorts by the count of the commonest
        // wrong click, and by 0 when there is none.
        case Confusions: return r.confusions.isEmpty() ? 0 : r.confusions.first().second;
        // The most pupils first when sorted down; then by name.
        case Pupils: return QStringLiteral("%1 %2").arg(r.missedBy.size(), 4, 10, QChar(u'0')).arg(r.missedByText());
        // The fraction of pupils who met the item and missed it, with 0 when nobody met it, so
        // that no division by zero happens.
        case ClassShare: return r.met > 0 ? double(r.missedBy.size()) / r.met : 0.0;
        }
    } else if (role == Qt::AccessibleTextRole && index.column() == Confusions) {
        // Read aloud the way a teacher would say it.
        return QStringLiteral("%1 pris pour %2").arg(r.item, r.confusionText());
    } else if (role == Qt::TextAlignmentRole && index.column() != Item && index.column() != Confusions) {
        // Only the number columns are aligned right. Item and Confusions get nothing here, which
        // leaves the view's default.
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

// The box's text, sorted by boxOrder rather than by text, and aligned left even though it sits
// among number columns.
QVariant ConfusionModel::boxData(const ConfusionRow &row, int role) const
{
    switch (role) {
    case Qt::DisplayRole: return row.box;
    case Qt::UserRole: return row.boxOrder;
    case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant ConfusionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are set here; vertical headers and other roles keep the base
    // class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In a pupil's table, index 6 is the review's column.
    if (!m_withPupils && section == Box)
        return QStringLiteral("Révision");
    switch (section) {
    case Item: return QStringLiteral("Mot");
    case Shown: return QStringLiteral("Présenté");
    case Missed: return QStringLiteral("Manqué");
    case Share: return QStringLiteral("Part manquée");
    case MeanTime: return QStringLiteral("Temps moyen");
    case Confusions: return QStringLiteral("Pris pour");
    case Pupils: return QStringLiteral("élèves (niveau)");
    case ClassShare: return QStringLiteral("Part de la classe");
    }
    return {};
}

// Positions are taken in the exact strings the display role returns: the item itself, or
// confusionText's "x (n), y (m)".
QVariantList ConfusionModel::keptSpans(const ConfusionRow &row, int column) const
{
    using DifferenceElision::differingSpan;
    QVariantList spans;
    // Empty spans are dropped, so an item equal to a confusion adds nothing.
    auto add = [&spans](int start, int end) {
        if (end > start)
            spans.append(QPoint(start, end));
    };
    if (column == Item) {
        for (const auto &c : row.confusions) {
            const auto span = differingSpan(row.item, c.first);
            add(span.first, span.second);
        }
    } else if (column == Confusions) {
        // "dain (3), pain (1)": each confusion's difference and its count.
        int at = 0;
        for (const auto &c : row.confusions) {
            const auto span = differingSpan(c.first, row.item);
            add(at + span.first, at + span.second);
            // Traced on "dain (3), pain (1)" for the item "pain": "dain" differs at [0,4), count =
            // 4, and at = 4 + len(" (3), ") = 10, so [4,8) keeps " (3)". The next confusion then
            // starts at 10. The last one also adds the length of ", " even though no comma
            // follows, but at - 2 still ends right after its ")".
            const int count = at + int(c.first.size());
            at = count + int(QStringLiteral(" (%1), ").arg(c.second).size());
            add(count, at - 2);
        }
    }
    return spans;
}

// Reads through the given model, which may be a sorting proxy, so the rows come in the order and
// with the text the view shows.
QList<QStringList> ConfusionModel::shownTable(const QAbstractItemModel &model)
{
    QList<QStringList> table;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    table.append(header);
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row.append(model.index(r, c).data(Qt::DisplayRole).toString());
        table.append(row);
    }
    return table;
}
