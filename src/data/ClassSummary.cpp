// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ClassSummary.h"

namespace ClassSummary {

// Unplayed cells get no band; a best below 50 is Red, 50 to 89 Orange, and 90 or more Green, so a
// best of 89 is Orange and 90 is Green.
Band band(const Cell &cell)
{
    if (!cell.played())
        return Band::None;
    if (cell.best < 50)
        return Band::Red;
    return cell.best > 89 ? Band::Green : Band::Orange;
}

QString cellText(const Cell &cell)
{
    if (!cell.played())
        return QString();
    // Best score, then the number of records in brackets: a best of 72 over 3 plays reads "72
    // (3)".
    return QStringLiteral("%1 (%2)").arg(cell.best).arg(cell.count);
}

Row summarise(const QString &pupil, const PupilScores &scores)
{
    Row row;
    row.pupil = pupil;
    row.skipped = scores.skipped;
    for (const ScoreRecord &r : scores.records) {
        // Level numbers start at 1, so level 1 goes into the first cell.
        Cell &cell = row.levels[static_cast<size_t>(r.level - 1)];
        // Best keeps the highest score, and count grows with every record, repeats included.
        cell.best = std::max(cell.best, r.score);
        ++cell.count;
    }
    return row;
}

QList<Row> forClass(const QString &className)
{
    QList<Row> rows;
    const QStringList pupils = ResultsReader::classPupils(className);
    rows.reserve(pupils.size());
    for (const QString &pupil : pupils)
        rows.append(summarise(pupil, ResultsReader::readPupil(pupil)));
    return rows;
}

} // namespace ClassSummary
