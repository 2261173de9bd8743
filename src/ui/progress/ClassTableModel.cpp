// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ClassTableModel.h"
#include "core/levels/LevelTable.h"
#include <QColor>

// The rows are moved in, and the table does not change them afterwards.
ClassTableModel::ClassTableModel(QList<ClassSummary::Row> rows, QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows))
{
}

int ClassTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    // Column 0 holds the pupil, and columns 1 to ClassSummary::Levels hold one level each.
    return parent.isValid() ? 0 : 1 + ClassSummary::Levels;
}

QColor ClassTableModel::bandColor(ClassSummary::Band band)
{
    // Light enough for black text to stay readable on each.
    switch (band) {
    case ClassSummary::Band::Red:
        return QColor(255, 140, 140);
    case ClassSummary::Band::Orange:
        return QColor(255, 196, 110);
    case ClassSummary::Band::Green:
        return QColor(130, 220, 130);
    case ClassSummary::Band::None:
        break;
    }
    // Band::None gives an invalid colour, which data() turns into an empty variant, so the view
    // keeps its own background.
    return QColor();
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ClassSummary::Row &row = m_rows[index.row()];
    if (index.column() == 0) {
        const bool late = m_lateReviews.contains(row.pupil);
        if (role == Qt::DisplayRole)
            return late ? row.pupil + lateReviewMark() : row.pupil;
        if (role == Qt::UserRole)
            return row.pupil;
        // The accessible text is always given, but the tooltip only when the pupil is late.
        if (role == Qt::AccessibleTextRole || (role == Qt::ToolTipRole && late))
            return late ? QStringLiteral("%1 : des mots attendent sa révision depuis plus d'une "
                                         "semaine")
                              .arg(row.pupil)
                        : row.pupil;
        return {};
    }
    const int level = index.column();
    // Column n reads levels[n − 1].
    const ClassSummary::Cell &cell = row.levels[size_t(level - 1)];
    switch (role) {
    case Qt::DisplayRole:
        return ClassSummary::cellText(cell);
    case Qt::UserRole:
        // This is the sort key: levels are ordered by best mark, and ties are broken by count
        // while count stays below 100000. A best of 18 over 3 exercises gives 1800003. A level not
        // yet played gives −1, which sorts below every played level.
        return cell.played() ? cell.best * 100000 + cell.count : -1;
    case Qt::BackgroundRole: {
        const QColor c = bandColor(ClassSummary::band(cell));
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        if (!cell.played())
            return QStringLiteral("%1, niveau %2 : pas encore fait").arg(row.pupil).arg(level);
        return QStringLiteral("%1, niveau %2 : meilleure note %3%4, %5 exercice%6")
            .arg(row.pupil)
            .arg(level)
            .arg(cell.best)
            .arg(!cell.bestUntimed ? QString()
                 : cell.bestCriterion == ScoreRecord::OwnPace
                     ? QStringLiteral(" (à ma vitesse)")
                     : QStringLiteral(" (sans limite de temps)"))
            .arg(cell.count)
            .arg(cell.count > 1 ? QStringLiteral("s") : QString());
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers fall back to the base class.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return QStringLiteral("Élève");
        return {};
    }
    // Sections outside 1 to ClassSummary::Levels have no header.
    if (section < 1 || section > ClassSummary::Levels)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("Niveau %1").arg(section);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        return QStringLiteral("Niveau %1 : %2").arg(section).arg(Levels::level(section).title);
    default:
        return {};
    }
}

void ClassTableModel::setLateReviews(const QSet<QString> &pupils)
{
    m_lateReviews = pupils;
    // Only column 0 depends on the late set, so only that column is reported as changed, and
    // nothing is emitted for an empty table.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0));
}

QString ClassTableModel::lateReviewMark()
{
    return QStringLiteral(" (à revoir)");
}

QString ClassTableModel::pupil(int row) const
{
    // An out-of-range row returns an empty string.
    return row >= 0 && row < m_rows.size() ? m_rows[row].pupil : QString();
}

int ClassTableModel::skippedLines() const
{
    int n = 0;
    for (const auto &r : m_rows)
        n += r.skipped;
    return n;
}
