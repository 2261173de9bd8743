// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// Saving a finished exercise: its record in the pupil's results file and the
// detail of its trials in the trial log, together under the folder's lock.
// A result that cannot reach the folder (a share gone away, a full disk) is
// kept on this computer with its detail and written later; what the pupil's
// screen then tells is in the answer.
namespace ExerciseSaving {

struct Finished
{
    QString pupil;
    QString level; // the record's level field
    int points = 0;
    QDate date;
    QString speed;
    QStringList logLines; // TrialLog::format
    QStringList frameLines{}; // FrameLog::line, one per trial
};

struct Saved
{
    QString replayed;      // results kept earlier that reached the folder now
    bool recorded = false; // the record is in the results file
    QString notice;        // then: the log kept aside, or the whole result
    QString error;         // the result is neither written nor kept
};

// A name that gives no results file (from an old default pupil file, say)
// gets no record, and the error says why.
Saved save(const Finished &exercise);

} // namespace ExerciseSaving
