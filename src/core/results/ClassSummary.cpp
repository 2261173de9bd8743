// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ClassSummary.h"

namespace ClassSummary {

Band band(const Cell &cell)
{
    // A best below 50 is red, 50 to 89 orange, and 90 or more green: 89 is orange.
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
    // Gives the best score, then the untimed mark when that best is untimed, then the number of
    // records: a timed best of 85 over 3 records gives "85 (3)".
    return QStringLiteral("%1%2 (%3)")
        .arg(cell.best)
        .arg(cell.bestUntimed ? QString(QChar(UntimedMark)) : QString())
        .arg(cell.count);
}

Row summarise(const QString &pupil, const PupilScores &scores)
{
    Row row;
    row.pupil = pupil;
    row.skipped = scores.skipped;
    for (const ScoreRecord &r : scores.records) {
        // A review's score is not the level's: it neither counts nor is best.
        if (r.review)
            continue;
        // Levels 1 to 10 map to cells 0 to 9.
        Cell &cell = row.levels[static_cast<size_t>(r.level - 1)];
        const bool untimed = r.criterion == ScoreRecord::OwnPace
                             || r.criterion == ScoreRecord::Untimed;
        // A timed record wins a tie: the best is then a timed one.
        if (r.score > cell.best || (r.score == cell.best && cell.bestUntimed && !untimed)) {
            cell.best = r.score;
            cell.bestUntimed = untimed;
            cell.bestCriterion = r.criterion;
        }
        // Every record that is not a review is counted, not just the best.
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
