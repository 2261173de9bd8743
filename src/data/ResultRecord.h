// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/TextFile.h"
#include <QDate>
#include <QString>

// The results file of a pupil: one fixed-width line per finished exercise,
// appended to "<pupil>.txt".
namespace ResultRecord {

// The speed texts that end the window title and every record.
QString speedText(int criterion); // 0 "rapide", 1 "très rapide", 15 spaces first

QString fileName(const QString &pupil);

// The line without its line end.
QString format(const QString &level, int score, const QDate &date, const QString &speed);

// The text from column 4 up to the next space.
QString levelField(const QString &line);

// Appends the record to the pupil's file.
TextFile::WriteStatus append(const QString &pupil, const QString &level, int score,
                             const QDate &date, const QString &speed);

} // namespace ResultRecord
