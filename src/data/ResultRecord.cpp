// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ResultRecord.h"

namespace ResultRecord {

QString speedText(int criterion)
{
    // Criterion 1 gives "très rapide" and any other value gives "rapide", each after 15 spaces.
    const QString pad(15, u' ');
    return pad + (criterion == 1 ? QStringLiteral("très rapide") : QStringLiteral("rapide"));
}

QString fileName(const QString &pupil)
{
    return pupil + QStringLiteral(".txt");
}

QString format(const QString &level, int score, const QDate &date, const QString &speed)
{
    // Columns are three spaces, the level, then eight spaces.
    QString line = QStringLiteral("   ") + level + QString(8, u' ');
    // A score below 100 gets one extra space, so 85 gives " 85" and 100 gives "100". A score below
    // 10 still takes only two columns.
    if (score < 100)
        line += u' ';
    line += QString::number(score) + QString(9, u' ');
    line += QStringLiteral("%1/%2/%3")
                .arg(date.day(), 2, 10, QChar(u'0'))
                .arg(date.month(), 2, 10, QChar(u'0'))
                .arg(date.year());
    return line + speed;
}

QString levelField(const QString &line)
{
    // The level field starts at index 3, after the three leading spaces, so a shorter line has
    // none.
    if (line.size() < 4)
        return QString();
    const qsizetype space = line.indexOf(u' ', 3);
    // The field runs up to the next space, or to the end of the line. "   4        85 …" gives
    // "4".
    return line.mid(3, space < 0 ? -1 : space - 3);
}

TextFile::WriteStatus append(const QString &pupil, const QString &level, int score,
                             const QDate &date, const QString &speed)
{
    // No score is ever kept under no name (a hidden file ".txt").
    if (pupil.isEmpty())
        return TextFile::WriteStatus::Failed;
    return TextFile::appendLine(fileName(pupil), format(level, score, date, speed));
}

} // namespace ResultRecord
