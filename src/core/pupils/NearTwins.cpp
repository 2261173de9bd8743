// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NearTwins.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/platform/Messages.h"
#include "core/share/LockedEdits.h"
#include <algorithm>

namespace NearTwins {
namespace {

// Decomposes each accented letter into its base letter and combining marks (NFD), drops the
// non-spacing marks, then recomposes what is left: "Léa" gives "Lea", "ç" gives "c", since a
// cedilla is such a mark too.
QString withoutAccents(const QString &text)
{
    QString parts = text.normalized(QString::NormalizationForm_D);
    parts.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return parts.normalized(QString::NormalizationForm_C);
}

// The name with what is set aside taken away; what is kept stays as typed.
QString key(const QString &name, bool keepCase, bool keepAccents, bool keepSpaces)
{
    // simplified() trims both ends and turns each inner run of whitespace into one space, so "Paul
    // Martin " and "Paul Martin" give the same key; with keepSpaces the name stays as typed.
    QString k = keepSpaces ? name : name.simplified();
    if (!keepAccents)
        k = withoutAccents(k);
    return keepCase ? k : k.toCaseFolded();
}

// A rename refuses any name equal but for case (ListChanges), the other
// changes only one name on this folder.
bool refused(const QString &name, const QString &other, Change change)
{
    // For a rename, any two names equal but for case count as one, on any folder; for Add and Move
    // it depends on the folder, through LockedEdits::sameName.
    return change == Change::Rename ? name.compare(other, Qt::CaseInsensitive) == 0
                                    : LockedEdits::sameName(name, other);
}

// When the change is refused anyway, no question is asked: the refusal is left to the code that
// makes the change.
bool anyRefused(const QString &name, const QStringList &names, Change change)
{
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString &n) { return refused(name, n, change); });
}

// Expects `twin` to be a near twin of `name`, since it dereferences between() without a check;
// callers pass only names that among() or inOtherClasses() found as near twins.
QString confusedSentence(const QString &name, const QString &twin)
{
    return QStringLiteral("« %1 » et « %2 » %3 : dans les listes et les résultats, on les "
                          "confondra facilement.")
        .arg(name, twin, reason(*between(name, twin)));
}

} // namespace

// Identical texts, one name on this folder, or names that still differ once case, accents and
// spaces are all set aside are not twins. Each flag then sets aside two traits and keeps the
// third: "Léa" against "lea" gives letterCase true ("Lea" vs "lea"), accents true ("léa" vs
// "lea"), spaces false.
std::optional<Difference> between(const QString &name, const QString &other)
{
    if (name == other || LockedEdits::sameName(name, other)
        || key(name, false, false, false) != key(other, false, false, false))
        return std::nullopt;
    Difference d;
    d.letterCase = key(name, true, false, false) != key(other, true, false, false);
    d.accents = key(name, false, true, false) != key(other, false, true, false);
    d.spaces = key(name, false, false, true) != key(other, false, false, true);
    return d;
}

// Case alone, or no flag set, gives the short sentence. Otherwise accents come first, then case,
// then spaces: all three give "sont le même nom, écrit avec d'autres accents et d'autres
// majuscules, et avec d'autres espaces"; spaces and case give "sont le même nom, avec d'autres
// espaces et d'autres majuscules".
QString reason(const Difference &d)
{
    if (!d.accents && !d.spaces)
        return QStringLiteral("ne diffèrent que par les majuscules");
    QString how = d.accents ? QStringLiteral("écrit avec d'autres accents")
                            : QStringLiteral("avec d'autres espaces");
    if (d.letterCase)
        how += QStringLiteral(" et d'autres majuscules");
    if (d.accents && d.spaces)
        how += (d.letterCase ? QStringLiteral(", et") : QStringLiteral(" et"))
               + QStringLiteral(" avec d'autres espaces");
    return QStringLiteral("sont le même nom, ") + how;
}

// Returns the first match in the list's own order, not the closest one.
std::optional<QString> among(const QString &name, const QStringList &names)
{
    for (const QString &n : names)
        if (between(name, n))
            return n;
    return std::nullopt;
}

// A pupil with the same name returns at once, even when a near twin was found in an earlier class.
// Otherwise only the first near twin found is kept and returned. The class itself is never
// searched.
std::optional<Listing> inOtherClasses(const QString &name, const QString &className)
{
    std::optional<Listing> near;
    const QStringList classes = NameLists::classNames();
    for (const QString &other : classes) {
        // On a folder that does not tell case apart, "cm1" is "CM1"; a
        // class name that cannot name a list (from an old file) has none.
        if (LockedEdits::sameName(other, className) || !NameRules::classNameProblem(other).isEmpty())
            continue;
        const QStringList pupils = NameLists::pupilNames(other);
        for (const QString &pupil : pupils) {
            if (LockedEdits::sameName(pupil, name))
                return Listing{other, pupil, true};
            if (!near && between(name, pupil))
                near = Listing{other, pupil, false};
        }
    }
    return near;
}

// Like confusedSentence, `twin` must be a near twin of `name`.
QString line(const QString &name, const QString &twin, const QString &className)
{
    return QStringLiteral("« %1 » et « %2 » (classe « %3 ») %4")
        .arg(name, twin, className, reason(*between(name, twin)));
}

std::optional<Question> forPupil(const QString &name, const QString &className,
                                 const QStringList &inClass, Change change)
{
    // The order matters: refused names are handled first, so the questions below never concern a
    // name the change will turn down.
    if (anyRefused(name, inClass, change))
        return std::nullopt;
    // The rename is refused for a name equal but for case in any class.
    if (change == Change::Rename && NameLists::otherClassListing(name, className))
        return std::nullopt;
    // The class's own list is searched first. Other classes are searched only for Add and Rename,
    // so a Move is checked against its new class alone.
    std::optional<Listing> twin;
    if (const auto here = among(name, inClass))
        twin = Listing{className, *here, false};
    else if (change != Change::Move)
        twin = inOtherClasses(name, className);
    if (!twin)
        return std::nullopt;
    QString why;
    // Only inOtherClasses can give sameName; among() finds near twins only, because between()
    // rules out one name on this folder.
    if (twin->sameName)
        // A results file is named after the pupil alone, whatever the class.
        why = QStringLiteral("Si vous l'ajoutez aussi à cette classe, les deux élèves partageront "
                             "les mêmes résultats : chacun verra les scores de l'autre, et effacer "
                             "les résultats de l'un effacera ceux de l'autre.");
    else
        why = confusedSentence(name, twin->pupil);
    // The advice to pick the existing pupil is given only when a new pupil would join a class that
    // already holds the near twin.
    if (change == Change::Add && twin->className == className)
        why += QStringLiteral(" S'il s'agit du même élève, répondez Non et choisissez « %1 » dans "
                              "la liste.")
                   .arg(twin->pupil);
    const QString ask = change == Change::Add      ? QStringLiteral("Voulez-vous l'ajouter quand même ?")
                        : change == Change::Rename ? QStringLiteral("Voulez-vous lui donner ce nom "
                                                                    "quand même ?")
                                                   : QStringLiteral("Voulez-vous le déplacer quand "
                                                                    "même ?");
    // The suggested name is simplified, so "  Léa " is offered as "« Léa B »".
    return Question{
        twin->sameName ? QStringLiteral("Même nom dans une autre classe")
                       : QStringLiteral("Nom très proche d'un autre"),
        QStringLiteral("Un élève nommé « %1 » est déjà inscrit dans la classe « %2 ».\n\n%3 Mieux "
                       "vaut les distinguer par l'initiale du nom de famille (par exemple « %4 B »)."
                       "\n\n%5")
            .arg(twin->pupil, twin->className, why, name.simplified(), ask)};
}

// Only `classes` is searched: there is no "other class" case as there is for pupils, and a twin
// always gets the near-twin sentence.
std::optional<Question> forClass(const QString &name, const QStringList &classes, Change change)
{
    if (anyRefused(name, classes, change))
        return std::nullopt;
    const auto twin = among(name, classes);
    if (!twin)
        return std::nullopt;
    QString why = QStringLiteral("« %1 » et « %2 » %3 : on confondra facilement les deux classes, "
                                 "qui auront chacune sa liste d'élèves.")
                      .arg(name, *twin, reason(*between(name, *twin)));
    if (change == Change::Add)
        why += QStringLiteral(" S'il s'agit de la même classe, répondez Non et choisissez « %1 » "
                              "dans la liste.")
                   .arg(*twin);
    return Question{QStringLiteral("Nom de classe très proche d'un autre"),
                    QStringLiteral("Une classe nommée « %1 » est déjà dans la liste.\n\n%2\n\n%3")
                        .arg(*twin, why,
                             change == Change::Rename
                                 ? QStringLiteral("Voulez-vous renommer la classe ainsi quand même ?")
                                 : QStringLiteral("Voulez-vous ajouter cette classe quand même ?"))};
}

// Without a question, nothing is shown and the change goes ahead.
bool agreed(Messages &messages, QWidget *parent, const std::optional<Question> &question)
{
    return !question || messages.question(parent, question->title, question->text);
}

} // namespace NearTwins
