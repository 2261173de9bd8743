// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// Results that could not reach the data folder (its share gone, its lock
// held too long), kept on this computer until they can: one file,
// "Clignomot/resultats-en-attente.txt" in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share). Each result is appended to its
// folder later, in the order kept, and once: a result is marked with the
// size its file had before the append, so a replay cut short by a crash
// can tell whether that append was done.
namespace PendingResults {

struct Entry
{
    QString folder; // absolute path of the data folder
    QString file;   // the results file, relative to that folder
    QString line;   // the record, without its line end
    qint64 sizeBefore = -1;
};

QString filePath();

QList<Entry> entries();
bool keep(const Entry &entry);
// How many results wait for this folder.
int count(const QString &folder);

struct Replay
{
    int appended = 0;
    int left = 0;
};
// Appends the results kept for this folder to their files there, oldest
// first, stopping at the first that fails. The caller holds the folder's
// lock.
Replay replay(const QString &folder);

} // namespace PendingResults
