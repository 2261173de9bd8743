// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultsReader.h"
#include "core/store/Digits.h"
#include "core/results/ResultRecord.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "core/store/DataFiles.h"
#include <QSet>

namespace ResultsReader {
namespace {

const QString kRapide = QStringLiteral("rapide");
const QString kTresRapide = QStringLiteral("très rapide");
const QString kMs = QStringLiteral(" ms");

int levelOf(QStringView field)
{
    // Exactly the decimal text of a level: "04" or "+4" belong to none.
    if (field == u"10")
        return 10;
    // Only single digits 1 to 9 qualify. "0", "11" or any longer text give 0, which parse takes as
    // no record.
    if (field.size() == 1 && field[0] >= u'1' && field[0] <= u'9')
        return field[0].unicode() - u'0';
    return 0;
}

qsizetype skipSpaces(QStringView s, qsizetype i)
{
    while (i < s.size() && s[i] == u' ')
        ++i;
    return i;
}

qsizetype wordEnd(QStringView s, qsizetype i)
{
    while (i < s.size() && s[i] != u' ')
        ++i;
    return i;
}

// "420": the decimal text of a duration as the writer puts it, no zero
// first, five digits at most.
std::optional<int> milliseconds(QStringView digits)
{
    // A leading zero is refused before the value is read, so "0420" is not taken for 420.
    if (digits.startsWith(u'0'))
        return std::nullopt;
    const auto ms = Digits::value(digits, 5);
    if (!ms || *ms == 0)
        return std::nullopt;
    return ms;
}

// The speed field: one of the two standard words, or a text naming what was
// done; anything else is no speed.
bool readSpeed(QStringView speed, ScoreRecord &r)
{
    // The texts of the other speeds, as the writer makes them.
    static const QString kOwnPace = ResultRecord::speedText(2).trimmed() + u' ';
    // Both texts are derived from the writer's own. kOwnPace is the own-pace words with one space
    // after them, and kUntimed is "sans limite".
    static const QString kUntimed = ResultRecord::untimedText().trimmed();
    if (speed == kRapide) {
        r.criterion = ScoreRecord::Rapide;
        return true;
    }
    if (speed == kTresRapide) {
        r.criterion = ScoreRecord::TresRapide;
        return true;
    }
    if (speed == kUntimed) {
        r.criterion = ScoreRecord::Untimed;
        return true;
    }
    // The bare "à ma vitesse", written before a threshold is known, does not end in " ms" and is
    // refused here.
    if (!speed.endsWith(kMs))
        return false;
    QStringView digits = speed.chopped(kMs.size());
    // A duration counts as one the teacher set unless the own-pace words come before it. "1500 ms"
    // gives SetDuration 1500, and "à ma vitesse 420 ms" gives OwnPace 420.
    r.criterion = ScoreRecord::SetDuration;
    if (digits.startsWith(kOwnPace)) {
        digits = digits.mid(kOwnPace.size());
        r.criterion = ScoreRecord::OwnPace;
    }
    const auto ms = milliseconds(digits);
    // On failure r may already be partly set; parse then discards it.
    if (!ms)
        return false;
    r.ms = *ms;
    return true;
}

} // namespace

std::optional<ScoreRecord> parse(QStringView line)
{
    // A fourth leading space would leave the level field empty, so only three spaces lead to a
    // record.
    if (!line.startsWith(u"   "))
        return std::nullopt;
    const QString field = ResultRecord::levelField(line.toString());
    ScoreRecord r;
    r.level = levelOf(field);
    if (r.level == 0)
        return std::nullopt;

    // i is the column just after the level field. start equal to i means the line ends right after
    // the level.
    qsizetype i = 3 + field.size();
    qsizetype start = skipSpaces(line, i);
    if (start == i)
        return std::nullopt;
    qsizetype end = wordEnd(line, start);
    // The score may have at most three digits and may not exceed 100.
    const auto score = Digits::value(line.mid(start, end - start), 3);
    if (!score || *score > 100)
        return std::nullopt;
    r.score = *score;

    i = end;
    start = skipSpaces(line, i);
    if (start == i)
        return std::nullopt;
    end = wordEnd(line, start);
    // The date is one word; Digits::date decides whether it is a valid date.
    r.date = Digits::date(line.mid(start, end - start));
    if (!r.date.isValid())
        return std::nullopt;

    i = end;
    start = skipSpaces(line, i);
    if (start == i)
        return std::nullopt;
    static const QString kReview = ResultRecord::reviewSuffix();
    // The speed is the whole rest of the line, so it may hold spaces ("très rapide"). Trailing
    // spaces would make it match nothing.
    QStringView speed = line.mid(start);
    // The review suffix comes off first, so "rapide, révision" reads as Rapide with review set.
    if (speed.endsWith(kReview)) {
        r.review = true;
        speed.chop(kReview.size());
    }
    if (!readSpeed(speed, r))
        return std::nullopt;
    return r;
}

PupilScores parseLines(const QStringList &lines)
{
    PupilScores out;
    out.records.reserve(lines.size());
    for (const QString &line : lines) {
        // Every line that fails is counted as skipped, blank lines included.
        if (const auto r = parse(line))
            out.records.append(*r);
        else
            ++out.skipped;
    }
    return out;
}

PupilScores readPupil(const QString &pupil)
{
    const auto file = ResultsFiles::existingResultsFile(pupil);
    // No file gives no record and no skipped line.
    if (!file)
        return {};
    return parseLines(TextFile::readLines(*file));
}

QStringList classPupils(const QString &className)
{
    const auto list = DataFiles::pupilListFile(className);
    if (!list)
        return {};
    QStringList pupils;
    QSet<QString> seen;
    for (const QString &name : TextFile::readLines(*list)) {
        // Empty lines are skipped, and a repeated name keeps only its first place.
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        pupils.append(name);
    }
    return pupils;
}

QString speedWord(int criterion)
{
    // Only 1 gives "très rapide"; every other value gives "rapide".
    return criterion == 1 ? kTresRapide : kRapide;
}

QString speedWord(const ScoreRecord &record)
{
    const QString review = record.review ? ResultRecord::reviewSuffix() : QString();
    switch (record.criterion) {
    case ScoreRecord::OwnPace:
        // The writer's text without its 15 spaces, then the suffix. OwnPace 420 in a review gives
        // "à ma vitesse 420 ms, révision".
        return ResultRecord::ownPaceText(record.ms).trimmed() + review;
    case ScoreRecord::SetDuration:
        return ResultRecord::fixedText(record.ms).trimmed() + review;
    case ScoreRecord::Untimed:
        return ResultRecord::untimedText().trimmed() + review;
    default:
        return speedWord(record.criterion) + review;
    }
}

} // namespace ResultsReader
