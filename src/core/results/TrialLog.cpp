// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/TrialLog.h"
#include "core/results/ResultsFiles.h"
#include "core/store/DataFiles.h"
#include "core/store/Digits.h"

namespace TrialLog {
namespace {

const QChar kTab = u'\t';
const QString kHeader = QStringLiteral("Exercice");
const QString kWhen = QStringLiteral("dd/MM/yyyy HH:mm:ss");
constexpr int kTrials = 20;
constexpr int kMaxPoints = 5;
constexpr int kFirstAnswerTick = 2; // the candidates come with the second tick

// A tab inside an item would split its field; a word list edited by hand
// could hold one.
QString field(const QString &text)
{
    QString out = text;
    out.replace(kTab, u' ');
    return out;
}

// The decimal text of a number in [min, max], exactly as written by
// QString::number: no sign, no leading zero, no space.
std::optional<int> number(QStringView text, int min, int max)
{
    if (text.size() > 1 && text.front() == u'0')
        return std::nullopt;
    const auto value = Digits::value(text, 9);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}

// "dd/MM/yyyy HH:mm:ss", every field of its width, as whenText writes it;
// invalid when the text is anything else.
QDateTime when(QStringView text)
{
    if (text.size() != 19 || text[10] != u' ' || text[13] != u':' || text[16] != u':')
        return {};
    const QDate day = Digits::date(text.left(10));
    const auto hours = Digits::value(text.mid(11, 2), 2);
    const auto minutes = Digits::value(text.mid(14, 2), 2);
    const auto seconds = Digits::value(text.mid(17, 2), 2);
    if (!day.isValid() || !hours || !minutes || !seconds)
        return {};
    const QTime time(*hours, *minutes, *seconds);
    return time.isValid() ? QDateTime(day, time) : QDateTime();
}

std::optional<LoggedExercise> header(const QStringList &f)
{
    if (f.size() != 5 || f.at(0) != kHeader || f.at(3).isEmpty())
        return std::nullopt;
    const auto level = number(f.at(1), 1, 10);
    const QDateTime at = when(f.at(2));
    const auto score = number(f.at(4), 0, kTrials * kMaxPoints);
    // A time the clock skipped (the spring change) reads as another: not
    // what was written.
    if (!level || !score || !at.isValid() || at.toString(kWhen) != f.at(2))
        return std::nullopt;
    LoggedExercise e;
    e.level = *level;
    e.when = at;
    e.speed = f.at(3);
    e.score = *score;
    return e;
}

std::optional<TrialOutcome> trial(const QStringList &f, int expected)
{
    if (f.size() < 5 || f.size() > 7)
        return std::nullopt;
    const auto n = number(f.at(0), 1, kTrials);
    const auto points = number(f.at(f.size() - 1), 0, kMaxPoints);
    const QString &ticksText = f.at(f.size() - 2);
    std::optional<int> ticks = 0;
    if (!ticksText.isEmpty())
        ticks = number(ticksText, kFirstAnswerTick, 1000000);
    if (!n || *n != expected || !points || !ticks || (*ticks == 0 && *points != 0))
        return std::nullopt;
    TrialOutcome t;
    t.number = *n;
    t.flashed = f.at(1);
    t.answer = f.at(2);
    t.wrong = f.mid(3, f.size() - 5);
    t.ticks = *ticks;
    t.points = *points;
    // A second wrong click ends the trial.
    if (t.answered() ? t.wrong.size() > 1 : t.wrong.size() != 2)
        return std::nullopt;
    return t;
}

} // namespace

QString whenText(const QDateTime &when)
{
    return when.toString(kWhen);
}

QStringList format(const LoggedExercise &exercise)
{
    QStringList lines;
    lines.append(QStringList{kHeader, QString::number(exercise.level),
                             exercise.when.toString(kWhen), field(exercise.speed),
                             QString::number(exercise.score)}
                     .join(kTab));
    for (const TrialOutcome &t : exercise.trials) {
        QStringList f{QString::number(t.number), field(t.flashed), field(t.answer)};
        for (const QString &w : t.wrong)
            f.append(field(w));
        f.append(t.answered() ? QString::number(t.ticks) : QString());
        f.append(QString::number(t.points));
        lines.append(f.join(kTab));
    }
    return lines;
}

TextFile::WriteStatus append(const QString &pupil, const LoggedExercise &exercise)
{
    const auto name = DataFiles::trialLogFile(pupil);
    if (!name || !TextFile::makeFolder(DataFiles::trialLogFolder()))
        return TextFile::WriteStatus::Failed;
    return TextFile::appendLines(*name, format(exercise));
}

Contents parse(const QStringList &lines)
{
    Contents c;
    // The exercise that trial lines may still join; none after a damaged
    // header, so that its trials are not credited to the exercise before.
    LoggedExercise *open = nullptr;
    for (const QString &line : lines) {
        const QStringList f = line.split(kTab);
        if (f.at(0) == kHeader) {
            if (const auto e = header(f)) {
                c.exercises.append(*e);
                open = &c.exercises.last();
            } else {
                ++c.damaged;
                open = nullptr;
            }
            continue;
        }
        const auto t = open ? trial(f, open->trials.size() + 1) : std::nullopt;
        if (t)
            open->trials.append(*t);
        else
            ++c.damaged;
    }
    return c;
}

Contents read(const QString &pupil)
{
    const auto name = DataFiles::trialLogFile(pupil);
    if (!name || !TextFile::exists(*name))
        return {};
    return parse(TextFile::readLines(*name));
}

} // namespace TrialLog
