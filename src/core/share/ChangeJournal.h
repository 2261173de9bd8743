// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/Trash.h"
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A change of several files (a pupil or a class renamed, a pupil moved) is
// written down in the data folder before its first step: each move, each
// copy into the Corbeille, each rewrite (its new content staged in a file
// of its own) and each file put into the Corbeille, with its source and its
// target, marked when done. A crash, a lost connection or a lock taken over
// mid-change leaves the journal behind, and the next computer to take the
// lock finishes the change, or undoes it when a file it would move onto has
// appeared meanwhile: the files never stay half old, half new unseen.
//
// Everything here runs under the folder lock.
namespace ChangeJournal {

// What became of a change found unfinished, for the teacher.
struct Recovery
{
    enum class Kind {
        None,     // no change was left unfinished
        Finished, // every step done: every file bears the new names
        Undone,   // every step put back: every file as before the change
        Blocked,  // neither: files to sort out by hand, the journal stays
        Stopped,  // the lock was lost while finishing; the next holder goes on
    };
    Kind kind = Kind::None;
    QString message;
};

// True when a journal is in the data folder.
bool pending();
// Finishes or undoes the change left in the data folder, if any, and
// removes staged files left by a change cut before its journal was written.
Recovery finishPending();

class Change
{
public:
    // `what` says what the change does, as a teacher would ("renommer
    // l'élève « Paul » en « Pierre »"); the Corbeille folder is that of `when`.
    Change(const QDateTime &when, const QString &what);

    // Steps, in order; nothing is touched before run(). A file that is not
    // there is not moved nor put into the Corbeille. Each says whether the
    // step could be planned: only a rewrite may not (problem() says why:
    // the file cannot be read), so that plans read as one condition.
    bool move(const QString &from, const QString &to);
    // Keeps a copy of the file in the Corbeille, then replaces it.
    bool rewrite(const QString &file, const QStringList &lines);
    bool discard(const QString &file);

    enum class Result {
        Done,
        Refused, // nothing was changed: the journal or a staged file could not be written
        Undone,  // a step failed and every file is back as it was
        Stopped, // the lock was lost: the journal stays for the next holder
    };
    // Stages the new contents, writes the journal, then runs each step.
    Result run();
    // Why the change was refused, undone or stopped, for the teacher.
    const QString &problem() const { return m_problem; }
    // The system's error behind the refusal or the undoing (ENOSPC…).
    int error() const { return m_error; }

    struct Step
    {
        enum class Kind { Move, Copy, Rewrite, Discard };
        Kind kind = Kind::Move;
        QString source; // a rewrite: the staged content
        QString target;
        QString kept; // a rewrite: the copy of the old file, or empty when it was missing
        bool done = false;
    };

private:
    bool fail(const QString &problem);

    Trash m_trash;
    QString m_what;
    QList<Step> m_steps;
    QList<QStringList> m_staged; // the new contents, one per rewrite in order
    QString m_problem;
    int m_error = 0;
};

} // namespace ChangeJournal
