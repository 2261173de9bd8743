// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The teacher's changes to the class and pupil lists beyond adding a name:
// renaming a pupil or a class, moving a pupil to another class, removing a
// class without pupils, and sorting the names of a whole class pasted at
// once. Each change is one step under the data folder's lock, the lists read
// as they are now: every file it touches is rewritten whole or moved, and
// when one of them fails those already changed are put back as they were.
// Its steps are written down first (ChangeJournal): a change cut short by a
// crash or by the lock taken over is finished, or undone, by the next
// computer to take the lock. The versions a change replaces are kept in the
// Corbeille folder of its minute, so that the teacher can undo it by hand.
namespace ListChanges {

struct Outcome
{
    // Why nothing was changed, for the teacher, or, for a change the lock's
    // loss cut short, what is changed already and that it will be finished;
    // empty when the change was made.
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// The pupil's results file and trial log, their line in the class's list,
// their own line of the flash durations, their own reading aids and every
// default pupil file naming them in that class follow the new name.
// Refused while the new name is in any class or has results, while the old
// name is listed in another class too (the two share one results file), or
// while results of either name wait on this computer to reach the folder.
Outcome renamePupil(const QString &className, const QString &from, const QString &to,
                    const QDateTime &when);

// The pupil leaves the list of `from` and joins that of `to`; the default
// pupil files naming them in `from` follow. Their results, kept under their
// name alone, stay as they are. A list left without a name goes to the
// Corbeille; the class stays listed.
Outcome movePupil(const QString &pupil, const QString &from, const QString &to,
                  const QDateTime &when);

// The class's pupil list file, its line in "CLASSES.txt", its line of the
// flash durations, its reading aids and the default pupil files follow the
// new name. Refused
// when the new name is listed already or has a pupil list file.
Outcome renameClass(const QString &from, const QString &to, const QDateTime &when);

// Takes a class without pupils out of "CLASSES.txt", its empty list file
// (if any) to the Corbeille. Refused when its list holds a name: a class
// with pupils goes with their results (ResultsDeletion::deleteClass).
Outcome removeEmptyClass(const QString &className, const QDateTime &when);

// The names of a class pasted or imported at once, sorted out.
struct Refused
{
    QString name;
    QString reason;
    // The nearest name the files can hold, for a name refused only for its
    // letters (NameRules::nearestEncodable).
    std::optional<QString> proposed;
    // Already in the class, or given twice: nothing to correct.
    bool listed = false;
};
struct Pasted
{
    QStringList names; // to add, in the order given
    QList<Refused> refused;
    // Of `names`, those listed in another class, as "Léa (CE2)".
    QStringList elsewhere;
    QStringList elsewhereNames;
    // Of `names`, the near twins of a name of the class, of a name given
    // before them or of a pupil of another class, each told as
    // NearTwins::line, and the names alone.
    QStringList nearTwins;
    QStringList nearTwinNames;

    // For the teacher, a line per refused name: the name, why, and the
    // name proposed in its place if any.
    QStringList reasons() const;
    // What is left to correct, for a second try: the refused names but
    // those already listed, the name proposed in place of one it replaces.
    QStringList toCorrect() const;
};
// One name per line, or per row of a spreadsheet (NameRows: "Léa<TAB>Martin"
// or a CSV file, its "Nom" and "Prénom" columns read as "Prénom Nom"); spaces
// at the ends and empty lines go. A name the rules refuse, one holding ";",
// one already in the class or given twice is refused with its reason; a near
// twin (NearTwins) is added, and named apart.
Pasted sortPasted(const QString &text, const QString &className);

} // namespace ListChanges
