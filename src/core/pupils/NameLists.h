// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/share/LockedEdits.h"
#include "core/store/TextFile.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The class list "CLASSES.txt" and the pupil list of each class,
// "ELEVES<class>.txt": one name per line, every line an entry (empty lines
// and duplicates included), rewritten whole in the order of the dialog's list.
namespace NameLists {

// The files are named in store/DataFiles.h: no list is read or written for
// a class name that could leave the working folder.

// The lines of a list, or why a list file that is there cannot be used:
// not a regular file, unreadable, or with a line longer than any name
// (TextFile::read). A missing file is an empty list.
TextFile::Lines classList();
TextFile::Lines pupilList(const QString &className);
// Their lines alone: a missing, unusable or empty file gives an empty list.
QStringList classNames();
QStringList pupilNames(const QString &className);

TextFile::WriteStatus rewriteClasses(const QStringList &classes);
// Failed, writing nothing, for a class name NameRules refuses.
TextFile::WriteStatus rewritePupils(const QString &className, const QStringList &pupils);

// Re-reads the list file under the lock and adds the names it does not
// hold now, each at its place in the lists' order (NameOrder); on a folder
// that does not tell case apart, a name equal but for case is already
// there. Writes nothing when no name is new, nor over a list it cannot read
// (Failed). `now` receives the list as it stands afterwards.
LockedEdits::Outcome addNames(const QString &file, const QStringList &names,
                              QStringList *now = nullptr);

// What the dialogs save: the names added in them, put into the list as it
// stands now on disk (another computer may have changed it), under the
// folder's lock; `now` receives the list as it stands afterwards. Nothing
// is written when every name is there already, nor over a list that cannot
// be read (Failed). addPupils fails, writing nothing, for a class name
// NameRules refuses.
LockedEdits::Outcome addClasses(const QStringList &added, QStringList *now = nullptr);
LockedEdits::Outcome addPupils(const QString &className, const QStringList &added,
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

} // namespace NameLists
