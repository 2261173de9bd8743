// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/TextFile.h"
#include <QDate>
#include <QString>
#include <optional>

// The results file of a pupil: one fixed-width line per finished exercise,
// appended to "<pupil>.txt".
namespace ResultRecord {

// The speed texts that end the window title and every record.
// 0 "rapide", 1 "très rapide", 2 "à ma vitesse" (until the threshold is
// known), 15 spaces first.
QString speedText(int criterion);
// The speeds beyond the two standard ones name what was done, in the same
// field: "à ma vitesse 420 ms" (the threshold found), "1500 ms" (a duration
// the teacher set), "sans limite" (no time limit).
QString ownPaceText(int thresholdMs);
QString fixedText(int ms);
QString untimedText();
// What follows the speed of a review exercise: "rapide, révision". A
// review's record is never the start of the next "à ma vitesse" (its line
// does not end with a threshold).
QString reviewSuffix();
// The threshold a record of an exercise "à ma vitesse" ends with.
std::optional<int> ownPaceMs(const QString &line);

// The line without its line end.
QString format(const QString &level, int score, const QDate &date, const QString &speed);

// The text from column 4 up to the next space.
QString levelField(const QString &line);

// Appends the record to the pupil's file (DataFiles::resultsFile); fails,
// writing nothing, for a name that gives no file.
TextFile::WriteStatus append(const QString &pupil, const QString &level, int score,
                             const QDate &date, const QString &speed);

} // namespace ResultRecord
