// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/TextFile.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// One trial as the pupil played it.
struct TrialOutcome
{
    int number = 0;    // 1 to 20
    QString flashed;   // what was flashed ("?????" on level 6)
    QString answer;    // the text a right click matched
    QStringList wrong; // the wrong boxes clicked, in the order clicked
    int ticks = 0;     // display ticks at the right click; 0 when none came
    int points = 0;

    bool missed() const { return !wrong.isEmpty(); }
    bool answered() const { return ticks > 0; }
    bool operator==(const TrialOutcome &) const = default;
};

// One finished exercise and its trials.
struct LoggedExercise
{
    int level = 0;
    QDateTime when;
    QString speed; // the speed text without its leading spaces ("rapide")
    int score = 0;
    QVector<TrialOutcome> trials;
    bool operator==(const LoggedExercise &) const = default;
};

// The trial log of a pupil, "Essais/<pupil>.txt" beside the results file:
// for each finished exercise a header line (level, date and time, speed,
// score) and one line per trial, fields separated by a tab since items hold
// spaces. The results file itself is never touched by it.
namespace TrialLog {

// Its file is DataFiles::trialLogFile.

// The lines of one exercise, without their line ends.
QStringList format(const LoggedExercise &exercise);
// An exercise's date and time as its header line writes it.
QString whenText(const QDateTime &when);
// Appends the whole exercise at once: all of its lines or none.
TextFile::WriteStatus append(const QString &pupil, const LoggedExercise &exercise);

struct Contents
{
    QVector<LoggedExercise> exercises;
    int damaged = 0; // lines skipped because they could not be read as written
};
// A line that is not exactly what format() writes, or a trial line that does
// not follow its exercise's previous line, is skipped and counted.
Contents parse(const QStringList &lines);
Contents read(const QString &pupil);

} // namespace TrialLog
