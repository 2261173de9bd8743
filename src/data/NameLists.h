// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/LockedEdits.h"
#include "data/TextFile.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The class list "CLASSES.txt" and the pupil list of each class,
// "ELEVES<class>.txt": one name per line, every line an entry (empty lines
// and duplicates included), rewritten whole in the order of the dialog's list.
namespace NameLists {

QString classListFile();
// The class name goes into the file name unchanged: "CM1 " and "CM1" have
// two lists. No file for a name that could leave the working folder
// (NameRules::staysInFolder): nothing is read or written through it.
std::optional<QString> pupilListFile(const QString &className);

// The lines of a list, or why a list file that is there cannot be used:
// not a regular file, unreadable, or with a line longer than any name
// (TextFile::read). A missing file is an empty list.
TextFile::Lines classList();
TextFile::Lines pupilList(const QString &className);
// Their lines alone: a missing, unusable or empty file gives an empty list.
QStringList ChargerClasses();
QStringList ChargerEleves(const QString &className);

TextFile::WriteStatus EnregistrerClasses(const QStringList &classes);
// Failed, writing nothing, for a class name NameRules refuses.
TextFile::WriteStatus EnregistrerEleves(const QString &className, const QStringList &pupils);

// What the dialogs save: the names added in them, put into the list as it
// stands now on disk (another computer may have changed it), under the
// folder's lock; `now` receives the list as it stands afterwards. Nothing
// is written when every name is there already, nor over a list that cannot
// be read (Failed). ajouterEleves fails, writing nothing, for a class name
// NameRules refuses.
LockedEdits::Outcome ajouterClasses(const QStringList &added, QStringList *now = nullptr);
LockedEdits::Outcome ajouterEleves(const QString &className, const QStringList &added,
                                   QStringList *now = nullptr);

// A pupil of another class whose name is the one typed but for case.
struct Listing
{
    QString className;
    QString pupil; // as that class's list holds it
};
// The first class of "CLASSES.txt", other than `className`, whose pupil
// list holds `pupil`, the same name but for case included: "paul" is
// easily taken for "Paul", and on a folder that does not tell case apart
// they share one results file. Nothing when there is none.
std::optional<Listing> otherClassListing(const QString &pupil, const QString &className);
// The first of `classes` (those that can name a list) whose pupil list
// holds `pupil`, the same name but for case included, leaving out the
// entries `skip` says.
std::optional<Listing> firstListing(const QString &pupil, const QStringList &classes,
                                    const std::function<bool(const Listing &)> &skip);

// The order the dialogs keep their lists in: ascending, French collation,
// without regard to case. Names equal but for case are ordered lower case
// first, so the order never depends on the order of the lines in a file.
bool lessThan(const QString &a, const QString &b);
// Where a new entry goes in a list kept in that order: after its equals.
qsizetype insertPosition(const QStringList &sorted, const QString &entry);
QStringList sorted(QStringList names);

} // namespace NameLists
