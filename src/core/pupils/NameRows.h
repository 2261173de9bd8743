// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

// The names in text a teacher pasted or imported: a column of names, rows
// copied from a spreadsheet (cells between tabs), or a spreadsheet saved as
// CSV (cells between ";" in French, quoted as spreadsheets quote them). A
// school's export names its columns: under a first row naming "Nom" and
// "Prénom" each name is "Prénom Nom", as the pupil dialog asks for it.
namespace NameRows {

// What separates the cells: the first of ";", tab and "," that the first
// line holds outside quotes; tab when it holds none.
QChar separator(const QString &text);

// The cells of each row, quotes taken off ("" is one quote, and a quoted
// cell may hold separators and line ends).
QList<QStringList> rows(const QString &text);

// One name per row that holds one, in order: "Prénom Nom" under such a
// header (which is no name), else the row's cells joined by a space. Spaces
// at the ends of the cells go, and rows without a name.
QStringList names(const QString &text);

} // namespace NameRows
