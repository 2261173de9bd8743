// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;
struct Services;

// Every export of the teacher's windows goes the same way, under one name:
// the save dialog opens on a proposed file in the data folder, the file is
// written whole, and the teacher is told where it went (or why it did not).
namespace Export {

// "E&xporter pour un tableur…": the caption of every export button and item.
QString spreadsheetCaption();
// "Enregistré dans « <file> »."
QString savedText(const QString &path);

// Asks where, with proposedName in the data folder; writes what make gives.
// True when the file was written.
bool toSpreadsheet(QWidget *parent, const Services &services, const QString &proposedName,
                   const std::function<QByteArray()> &make);

} // namespace Export
