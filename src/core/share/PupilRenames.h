// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The pupils renamed this school year, kept in the data folder
// ("RENOMMAGES.log", one line per rename: date, old name, new name, tab
// between them). Another computer may still be running an exercise, or
// keeping a result aside, under the old name when the teacher renames the
// pupil: that result belongs to the new name. It goes there while the old
// name is in no class list; a pupil given the old name later keeps their own
// results. A result that went to a new name is counted on its line (a
// fourth field) until the teacher has been told.
//
// Everything here runs under the folder's lock.
namespace PupilRenames {

struct Entry
{
    QDate date;
    QString from;
    QString to;
    int untold = 0; // results of `from` saved under the new name, not yet told
};

// 1 September of the school year `day` belongs to: a French school year
// runs from 1 September to 31 August.
QDate schoolYearStart(const QDate &day);

// The entries of this school year, oldest first; lines of an earlier school
// year or that are not entries are left out.
QList<Entry> entries(const QDate &today);

QString fileName();

// The lines of the file once a finished rename is noted. Entries of an
// earlier school year go, and so do those whose old name is listed again:
// `from` was listed until now, `to` is from now on.
// The rename writes them, with its other files.
QStringList withRename(const QString &from, const QString &to, const QDate &today);

// Where a result made for `pupil` goes: `to` differs from `from` when the
// pupil was renamed (through every later rename) and the old name is in no
// class list.
struct Owner
{
    QString from;
    QString to;
    bool moved() const { return from != to; }
    // The results file, trial log or frames file of `from` made that of
    // `to`; any other file as it is.
    QString file(const QString &file) const;
};
// From any file of the pupil's (results, trial log, frames); an entry whose
// old name is listed again is dropped on the way, for good.
Owner ownerOf(const QString &file, const QDate &today);
// A result of `owner.from` has been saved under `owner.to`: counted for the
// teacher.
void noteSaved(const Owner &owner, const QDate &today);

// For the teacher, once: the results saved under a new name since last
// told, or nothing. Takes the folder's lock only when there is something to
// tell, and counts them as told.
QString tellTeacher(const QDate &today);

} // namespace PupilRenames
