// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Messages;
class QWidget;

// Names a reader takes for one another: "Lea", "léa" and "LÉA" beside
// "Léa", "Paul  Martin" (two spaces) beside "Paul Martin". They make two
// files and two lines in a list, yet in the lists and the results tables
// they are easily confused, or look the same. The teacher is asked before
// such a name joins the lists, whichever window it comes through (the class
// and pupil dialogs, "Gérer les listes…"). Names that are one name on this
// folder (LockedEdits::sameName) are no near twins: those are refused.
namespace NearTwins {

// What sets two near twins apart.
struct Difference
{
    bool letterCase = false;
    bool accents = false;
    bool spaces = false;
};

// How `name` differs from `other` when the two are near twins: not the same
// text, not one name on this folder, but equal once case, accents (and
// cedillas) and runs of spaces (those at the ends included) are set aside.
// Nothing otherwise.
std::optional<Difference> between(const QString &name, const QString &other);

// What follows "« Lea » et « Léa »": "ne diffèrent que par les majuscules",
// "sont le même nom, écrit avec d'autres accents"…
QString reason(const Difference &difference);

// The first of `names` that is a near twin of `name`.
std::optional<QString> among(const QString &name, const QStringList &names);

// A pupil of another class whose name is `name` on this folder (sameName,
// the two would share one results file) or, when none is, a near twin.
struct Listing
{
    QString className;
    QString pupil; // as that class's list holds it
    bool sameName = false;
};
std::optional<Listing> inOtherClasses(const QString &name, const QString &className);

// "« Lea » et « Léa » (classe « CM1 ») sont le même nom, écrit avec
// d'autres accents": a line of a list of such names.
QString line(const QString &name, const QString &twin, const QString &className);

// How a name comes to stand beside the others.
enum class Change { Add, Rename, Move };

struct Question
{
    QString title;
    QString text;
};

// What to ask the teacher before the pupil `name` joins the list of
// `className`, whose names are `inClass` (without the pupil renamed or
// moved): a near twin there; for a new pupil, a pupil of the same name in
// another class (they share one results file); for a new or renamed pupil,
// a near twin in another class. Nothing when there is none, and nothing
// when the name is refused anyway: one name on this folder with one of the
// class, and for a rename one equal but for case in any class
// (ListChanges::renamePupil).
std::optional<Question> forPupil(const QString &name, const QString &className,
                                 const QStringList &inClass, Change change);

// The same before a class name joins `classes` (without the class
// renamed); a rename refuses a name equal but for case
// (ListChanges::renameClass).
std::optional<Question> forClass(const QString &name, const QStringList &classes, Change change);

// True when there is nothing to ask, or when the teacher answers Oui.
bool agreed(Messages &messages, QWidget *parent, const std::optional<Question> &question);

} // namespace NearTwins
