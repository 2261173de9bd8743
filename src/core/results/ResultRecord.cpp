// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultRecord.h"
#include "core/store/DataFiles.h"

namespace ResultRecord {

namespace {
const QString kOwnPace = QStringLiteral("à ma vitesse ");
const QString kMs = QStringLiteral(" ms");

QString padded(const QString &speed)
{
    // Every speed field begins with 15 spaces; the readers take them off with trimmed() before
    // comparing.
    return QString(15, u' ') + speed;
}
} // namespace

QString speedText(int criterion)
{
    // Criterion 2 writes the bare words, without the trailing space that kOwnPace carries. A value
    // of 1 gives "très rapide" and any other value gives "rapide".
    if (criterion == 2)
        return padded(kOwnPace.trimmed());
    return padded(criterion == 1 ? QStringLiteral("très rapide") : QStringLiteral("rapide"));
}

QString ownPaceText(int thresholdMs)
{
    return padded(kOwnPace + QString::number(thresholdMs) + kMs);
}

QString fixedText(int ms)
{
    return padded(QString::number(ms) + kMs);
}

QString untimedText()
{
    return padded(QStringLiteral("sans limite"));
}

QString reviewSuffix()
{
    return QStringLiteral(", révision");
}

std::optional<int> ownPaceMs(const QString &line)
{
    // The threshold sits between the padded "à ma vitesse " (its space included) and the closing "
    // ms". A review line ends with ", révision", so it gives no threshold.
    const QString tail = padded(kOwnPace);
    const qsizetype at = line.lastIndexOf(tail);
    if (at < 0 || !line.endsWith(kMs))
        return std::nullopt;
    const qsizetype from = at + tail.size();
    const QString digits = line.mid(from, line.size() - kMs.size() - from);
    bool ok = false;
    const int ms = digits.toInt(&ok);
    // The digits must be exactly the number's own text: "420" gives 420, while "0420", "+420" or
    // "0" give no threshold.
    if (!ok || ms <= 0 || QString::number(ms) != digits)
        return std::nullopt;
    return ms;
}

QString format(const QString &level, int score, const QDate &date, const QString &speed)
{
    QString line = QStringLiteral("   ") + level + QString(8, u' ');
    // A score below 100 takes one more space, so that a two-digit score ends in the same column as
    // 100.
    if (score < 100)
        line += u' ';
    line += QString::number(score) + QString(9, u' ');
    // Day and month are zero-padded to two digits, giving dd/mm/yyyy.
    line += QStringLiteral("%1/%2/%3")
                .arg(date.day(), 2, 10, QChar(u'0'))
                .arg(date.month(), 2, 10, QChar(u'0'))
                .arg(date.year());
    return line + speed;
}

QString levelField(const QString &line)
{
    // A line of fewer than 4 characters has no level field. A line with no space after column 4
    // gives all the rest of the line.
    if (line.size() < 4)
        return QString();
    const qsizetype space = line.indexOf(u' ', 3);
    return line.mid(3, space < 0 ? -1 : space - 3);
}

TextFile::WriteStatus append(const QString &pupil, const QString &level, int score,
                             const QDate &date, const QString &speed)
{
    // No score is ever kept under no name (a hidden file ".txt"), nor
    // outside the working folder or in one of the program's own files.
    const auto file = DataFiles::resultsFile(pupil);
    if (!file)
        return TextFile::WriteStatus::Failed;
    return TextFile::appendLine(*file, format(level, score, date, speed));
}

} // namespace ResultRecord
