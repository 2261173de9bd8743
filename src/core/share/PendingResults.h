// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Results that could not reach the data folder (its share gone, its lock
// held too long, its disk full), kept on this computer until they can: one
// file, "Clignomot/resultats-en-attente.txt" in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share). Each result is kept with its trial
// log and with the data folder it belongs to, by path and by file system, and
// is appended there later, in the order kept, and once: a result is marked
// with the size its file had before the append, so a replay cut short by a
// crash can tell whether that append was done.
namespace PendingResults {

struct Entry
{
    QString folder; // absolute path of the data folder
    QString file;   // the results file, relative to that folder; empty when
                    // only the trial log waits
    QString line;   // the record, without its line end
    qint64 sizeBefore = -1;
    QString mountType{};   // the file system the folder was on when the result
    QString mountSource{}; // was kept; empty when unknown
    QString logFile{};     // the trial log, relative to that folder; empty for none
    QStringList logLines{};
    qint64 logSizeBefore = -1;

    bool hasRecord() const { return !file.isEmpty(); }
};

QString filePath();

QList<Entry> entries();
bool keep(const Entry &entry);
// How many results (records) wait for this folder.
int count(const QString &folder);
// True when something kept for this folder waits to be appended to that
// file (a results file or a trial log), compared as the folder compares names.
bool waitsFor(const QString &folder, const QString &file);
// The results kept for another data folder than this one: never dropped,
// shown to the teacher.
QList<Entry> elsewhere(const QString &folder);

struct Replay
{
    int appended = 0; // records written
    int left = 0;
};
// Appends the results kept for this folder to their files there, oldest
// first, each with its trial log, stopping at the first that fails. The
// caller holds the folder's lock.
Replay replay(const QString &folder);

} // namespace PendingResults
