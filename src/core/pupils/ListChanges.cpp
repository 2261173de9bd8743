// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/ListChanges.h"
#include "core/pupils/NameRows.h"
#include "core/store/DataFolder.h"
#include "core/pupils/DefaultPupil.h"
#include "core/pupils/FlashDurations.h"
#include "core/pupils/ReadingAids.h"
#include "core/share/LockedEdits.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/pupils/NearTwins.h"
#include "core/share/PendingResults.h"
#include "core/share/PupilRenames.h"
#include "core/store/TextFile.h"
#include "core/share/ChangeJournal.h"
#include "core/store/DataFiles.h"
#include "core/pupils/NameOrder.h"
#include <algorithm>
#include <functional>

namespace ListChanges {
namespace {

using ChangeJournal::Change;

// The result of planning a change under the lock: a refusal, or the steps
// planned (failed when a file to rewrite cannot be read).
struct Work
{
    // A non-empty refusal is a message for the teacher, and no step is then run.
    QString refusal;
    // Set when a step could not be planned, for example when a file to rewrite could not be read.
    bool failed = false;
};

Work refuse(const QString &why)
{
    return {why, false};
}

// Plans a change under the folder's lock, then runs it through the journal:
// a step that fails puts back every file already changed; a lock lost
// mid-change leaves the journal for the next holder to finish.
Outcome locked(const QDateTime &when, const QString &what,
               const std::function<Work(Change &)> &plan)
{
    Change change(when, what);
    Work work;
    auto result = Change::Result::Done;
    // Everything inside runs with the folder's lock held: the plan reads the files and the change
    // is run in the same hold.
    const LockedEdits::Outcome run = LockedEdits::underLock([&](FolderLock &) {
        work = plan(change);
        // A refusal reports Ok to the lock, so that its own message, and not a lock failure,
        // reaches the teacher at the end.
        if (!work.refusal.isEmpty())
            return LockedEdits::Status::Ok;
        // run() is called only when every step was planned. `result` stays Done otherwise, so
        // Stopped can come only from run().
        if (!work.failed)
            result = change.run();
        return !work.failed && result == Change::Result::Done ? LockedEdits::Status::Ok
                                                               : LockedEdits::Status::Failed;
    });
    // Part of it is done, and will be finished: not "nothing changed".
    if (result == Change::Result::Stopped)
        return {change.problem()};
    // Here the lock could not be had, or a step failed to plan or to run.
    if (!run.ok()) {
        LockedEdits::Outcome told = run;
        // When the change itself failed and knows why, its error replaces the lock's. The text is
        // then the change's problem followed by "Rien n'a été changé.", or a generic sentence when
        // it has none.
        if (told.status == LockedEdits::Status::Failed && !change.problem().isEmpty())
            told.error = change.error();
        return {LockedEdits::message(
            told, (change.problem().isEmpty()
                       ? QStringLiteral("Rien n'a été changé : le dossier des données ne "
                                        "peut pas être modifié.")
                       : change.problem() + QStringLiteral(" Rien n'a été changé.")))};
    }
    // Empty when the change was done, or the refusal's text otherwise.
    return {work.refusal};
}

// A single false step makes the whole plan fail, so locked() runs nothing.
Work planned(bool allRead)
{
    return {QString(), !allRead};
}

// The first class of "CLASSES.txt" (and `also`) whose pupil list holds the
// name, in any case, but for the entry `except` of the class `exceptIn`.
std::optional<QString> classListing(const QString &name, const QString &also,
                                    const QString &exceptIn = QString(),
                                    const QString &except = QString())
{
    QStringList classes = NameLists::classNames();
    // `also` is prepended when the class list lacks it, so it is searched first.
    if (!also.isEmpty() && !classes.contains(also))
        classes.prepend(also);
    // The one listing skipped is the entry `except` of class `exceptIn`. A pupil being renamed
    // thus does not find themselves.
    const auto found = NameLists::firstListing(name, classes, [&](const NameLists::Listing &l) {
        return l.className == exceptIn && l.pupil == except;
    });
    return found ? std::optional(found->className) : std::nullopt;
}

// Every line exactly equal to `from` is replaced, then the list is sorted again by NameOrder.
QStringList replaced(const QStringList &lines, const QString &from, const QString &to)
{
    QStringList out = lines;
    for (QString &line : out)
        if (line == from)
            line = to;
    return NameOrder::sorted(out);
}

// Rewrites every default pupil file whose names `renamed` gives anew.
bool followDefaults(Change &change,
                    const std::function<std::optional<DefaultPupil::Names>(const DefaultPupil::Names &)>
                        &renamed)
{
    // Each default pupil file is read. `renamed` gives nothing for the files the change does not
    // touch, and those are left as they are. The first rewrite that fails stops the loop.
    const QStringList files = DefaultPupil::allFiles();
    for (const QString &file : files) {
        const QStringList lines = TextFile::readLines(file);
        const auto names = renamed({lines.value(0), lines.value(1)});
        if (names && !change.rewrite(file, {names->className, names->pupilName}))
            return false;
    }
    return true;
}

template <class Table>
bool followIn(Change &change, const QString &file, SettingScope scope, const QString &from,
              const QString &to)
{
    // When the table has nothing under the old name, rename() returns false and no rewrite is
    // planned; that still counts as success.
    Table table = ScopedSettingsFile::read<Table>(file);
    return !table.rename(scope, from, to) || change.rewrite(file, table.lines());
}

// The flash durations and the reading aids of a class or pupil follow the
// new name.
bool followSettings(Change &change, SettingScope scope, const QString &from, const QString &to)
{
    // The reading aids are planned only when the durations were.
    return followIn<FlashDurations::Table>(change, FlashDurations::fileName(), scope, from, to)
           && followIn<ReadingAids::Table>(change, ReadingAids::fileName(), scope, from, to);
}

// A settings file that is there but cannot be read would keep the old name
// unseen, and the aids or durations with it.
QString settingsProblem()
{
    // The first file with a problem is reported; empty when both can be read.
    for (const QString &file : {FlashDurations::fileName(), ReadingAids::fileName()})
        if (const QString problem = TextFile::problem(file); !problem.isEmpty())
            return problem
                   + QStringLiteral(" Rien n'a été changé : ce fichier doit suivre le nouveau nom.");
    return {};
}

// A name that has no results or trial log file name counts as not waiting for that file.
bool waiting(const QString &pupil)
{
    const auto results = DataFiles::resultsFile(pupil);
    const auto log = DataFiles::trialLogFile(pupil);
    const QString folder = DataFolder::path();
    return (results && PendingResults::waitsFor(folder, *results))
           || (log && PendingResults::waitsFor(folder, *log));
}

QString notListedMessage(const QString &name, const QString &list)
{
    return QStringLiteral("« %1 » n'est plus dans %2 : la liste a peut-être été changée sur un "
                          "autre ordinateur. Rien n'a été changé.")
        .arg(name, list);
}

QString ofClass(const QString &className)
{
    return QStringLiteral("la liste de la classe « %1 »").arg(className);
}

Work renamePupilNow(Change &change, const QString &className, const QString &from,
                    const QString &to)
{
    const auto listFile = DataFiles::pupilListFile(className);
    const TextFile::Lines list = NameLists::pupilList(className);
    if (!list.ok())
        return refuse(list.problem);
    // A name that has no list file, or a list that lacks the exact name, is refused. The list may
    // have changed elsewhere since the teacher saw it.
    if (!listFile || !list.lines.contains(from))
        return refuse(notListedMessage(from, ofClass(className)));
    // The new name is looked for in every class, the renamed entry aside. A change of case alone,
    // "lea" to "Lea", is therefore allowed unless another listing matches.
    if (const auto there = classListing(to, className, className, from))
        return refuse(QStringLiteral("Le nom « %1 » est déjà dans la classe « %2 ». Choisissez-en "
                                     "un autre (par exemple avec l'initiale du nom de famille).")
                          .arg(to, *there));
    // The old name also listed in another class means both share the same results files, which
    // would move with the rename.
    if (const auto there = classListing(from, QString(), className, from))
        return refuse(QStringLiteral("« %1 » est aussi inscrit dans la classe « %2 » : les deux "
                                     "partagent les mêmes résultats. Retirez-le d'abord de l'une "
                                     "des deux classes.")
                          .arg(from, *there));
    // A new name with no file names is refused together with names whose files already exist.
    const auto results = DataFiles::resultsFile(to);
    const auto log = DataFiles::trialLogFile(to);
    // Asked of the server: another computer may have just moved them.
    if (!results || !log || TextFile::existsNow(*results) || TextFile::existsNow(*log))
        return refuse(QStringLiteral("Des résultats sont déjà enregistrés au nom de « %1 » : ils "
                                     "se mêleraient à ceux de « %2 ». Choisissez un autre nom.")
                          .arg(to, from));
    // Both names are checked: results still waiting under either would land in the wrong file once
    // the files have moved.
    if (waiting(from) || waiting(to))
        return refuse(QStringLiteral("Des résultats de « %1 » attendent encore sur cet ordinateur "
                                     "d'être enregistrés dans le dossier des données : le nom "
                                     "pourra être changé quand ils y seront.")
                          .arg(waiting(from) ? from : to));
    if (const QString problem = settingsProblem(); !problem.isEmpty())
        return refuse(problem);
    // A name read from an old list may have no file of its own.
    const auto fromResults = DataFiles::resultsFile(from);
    const auto fromLog = DataFiles::trialLogFile(from);
    const auto fromFrames = DataFiles::frameLogFile(from);
    const auto frames = DataFiles::frameLogFile(to);
    // The results, the trial log and the frame log are moved first. An old name without a file
    // name skips that move, and the frame log is skipped when either of its names is missing. Then
    // the list, the settings and the default pupils follow.
    return planned((!fromResults || change.move(*fromResults, *results))
                && (!fromLog || change.move(*fromLog, *log))
                && (!fromFrames || !frames || change.move(*fromFrames, *frames))
                && change.rewrite(*listFile, replaced(list.lines, from, to))
                && followSettings(change, SettingScope::Pupil, from, to)
                && followDefaults(change, [&](const DefaultPupil::Names &n) {
                       // Only default files naming this class and the old pupil change; a pupil of
                       // the same name in another class is left.
                       return n.className == className && n.pupilName == from
                                  ? std::optional(DefaultPupil::Names{className, to})
                                  : std::nullopt;
                   }));
}

Work movePupilNow(Change &change, const QString &pupil, const QString &from, const QString &to)
{
    const auto fromFile = DataFiles::pupilListFile(from);
    const auto toFile = DataFiles::pupilListFile(to);
    const TextFile::Lines fromList = NameLists::pupilList(from);
    const TextFile::Lines toList = NameLists::pupilList(to);
    const TextFile::Lines classes = NameLists::classList();
    // All three lists must be readable before anything is planned.
    for (const TextFile::Lines *read : {&fromList, &toList, &classes})
        if (!read->ok())
            return refuse(read->problem);
    if (!fromFile || !fromList.lines.contains(pupil))
        return refuse(notListedMessage(pupil, ofClass(from)));
    if (!toFile || !classes.lines.contains(to))
        return refuse(notListedMessage(to, QStringLiteral("la liste des classes")));
    // The name already in the destination class, by sameName, is refused.
    if (std::any_of(toList.lines.cbegin(), toList.lines.cend(),
                    [&](const QString &n) { return LockedEdits::sameName(n, pupil); }))
        return refuse(QStringLiteral("« %1 » est déjà dans la classe « %2 ».").arg(pupil, to));
    QStringList left = fromList.lines;
    // removeAll drops every exact copy of the name from the old list.
    left.removeAll(pupil);
    // The destination list is written first, with the pupil added and the list sorted. Results are
    // not moved, as they go by the pupil's name alone. An old list left empty is discarded rather
    // than written empty.
    return planned(change.rewrite(*toFile, NameOrder::sorted(toList.lines + QStringList{pupil}))
                && followDefaults(change,
                                  [&](const DefaultPupil::Names &n) {
                                      return n.className == from && n.pupilName == pupil
                                                 ? std::optional(DefaultPupil::Names{to, pupil})
                                                 : std::nullopt;
                                  })
                && (left.isEmpty() ? change.discard(*fromFile) : change.rewrite(*fromFile, left)));
}

Work renameClassNow(Change &change, const QString &from, const QString &to)
{
    const TextFile::Lines classes = NameLists::classList();
    if (!classes.ok())
        return refuse(classes.problem);
    if (!classes.lines.contains(from))
        return refuse(notListedMessage(from, QStringLiteral("la liste des classes")));
    // A case-insensitive clash with another class is refused. The class itself is skipped, so "cp"
    // to "CP" is not refused here.
    for (const QString &other : classes.lines)
        if (other != from && other.compare(to, Qt::CaseInsensitive) == 0)
            return refuse(QStringLiteral("La classe « %1 » existe déjà.").arg(other));
    const auto fromFile = DataFiles::pupilListFile(from);
    const auto toFile = DataFiles::pupilListFile(to);
    // A target that has no list file name is refused as well; value_or shows the class name in the
    // message then.
    if (!toFile || TextFile::existsNow(*toFile))
        return refuse(QStringLiteral("Un fichier « %1 » existe déjà dans le dossier des données : "
                                     "choisissez un autre nom.")
                          .arg(toFile.value_or(to)));
    if (const QString problem = settingsProblem(); !problem.isEmpty())
        return refuse(problem);
    return planned((!fromFile || change.move(*fromFile, *toFile))
                && change.rewrite(DataFiles::classListFile(), replaced(classes.lines, from, to))
                && followSettings(change, SettingScope::Class, from, to)
                && followDefaults(change, [&](const DefaultPupil::Names &n) {
                       // Every default file of the old class gets the new class and keeps its
                       // pupil.
                       return n.className == from
                                  ? std::optional(DefaultPupil::Names{to, n.pupilName})
                                  : std::nullopt;
                   }));
}

Work removeEmptyClassNow(Change &change, const QString &className)
{
    const TextFile::Lines classes = NameLists::classList();
    const TextFile::Lines pupils = NameLists::pupilList(className);
    if (!classes.ok())
        return refuse(classes.problem);
    if (!pupils.ok())
        return refuse(pupils.problem);
    if (!classes.lines.contains(className))
        return refuse(notListedMessage(className, QStringLiteral("la liste des classes")));
    // Only a class with an empty or missing pupil list can be removed.
    if (!pupils.lines.isEmpty())
        return refuse(QStringLiteral("La classe « %1 » a des élèves : rien n'a été supprimé.")
                          .arg(className));
    QStringList left = classes.lines;
    left.removeAll(className);
    const auto listFile = DataFiles::pupilListFile(className);
    // Removing the last class discards the class list instead of writing it empty. The class's own
    // list file is discarded when it has a name.
    return planned((left.isEmpty() ? change.discard(DataFiles::classListFile())
                                : change.rewrite(DataFiles::classListFile(), left))
                && (!listFile || change.discard(*listFile)));
}

} // namespace

Outcome renamePupil(const QString &className, const QString &from, const QString &to,
                    const QDateTime &when)
{
    // The new name is checked before the lock is taken; the same name returns the empty outcome
    // without touching any file.
    if (const QString problem = NameRules::pupilNameProblem(to); !problem.isEmpty())
        return {problem};
    if (to == from)
        return {};
    return locked(when,
                  QStringLiteral("renommer l'élève « %1 » de la classe « %2 » en « %3 »")
                      .arg(from, className, to),
                  [&](Change &c) {
                      // A step of the same change: a result of the old name
                      // that reaches the folder next, from any computer,
                      // finds where it belongs.
                      const Work work = renamePupilNow(c, className, from, to);
                      // The rename is recorded in PupilRenames only once every other step was
                      // planned, as one more step of the same change.
                      return work.refusal.isEmpty() && !work.failed
                                 ? planned(c.rewrite(PupilRenames::fileName(),
                                                     PupilRenames::withRename(from, to, when.date())))
                                 : work;
                  });
}

Outcome movePupil(const QString &pupil, const QString &from, const QString &to,
                  const QDateTime &when)
{
    // The name does not change, so no name rule is checked; the same class returns at once.
    if (to == from)
        return {};
    return locked(when,
                  QStringLiteral("passer l'élève « %1 » de la classe « %2 » à la classe « %3 »")
                      .arg(pupil, from, to),
                  [&](Change &c) { return movePupilNow(c, pupil, from, to); });
}

Outcome renameClass(const QString &from, const QString &to, const QDateTime &when)
{
    if (const QString problem = NameRules::classNameProblem(to); !problem.isEmpty())
        return {problem};
    if (to == from)
        return {};
    return locked(when, QStringLiteral("renommer la classe « %1 » en « %2 »").arg(from, to),
                  [&](Change &c) { return renameClassNow(c, from, to); });
}

Outcome removeEmptyClass(const QString &className, const QDateTime &when)
{
    // No check runs before the lock; removeEmptyClassNow makes all of them.
    return locked(when, QStringLiteral("supprimer la classe vide « %1 »").arg(className),
                  [&](Change &c) { return removeEmptyClassNow(c, className); });
}

QStringList Pasted::reasons() const
{
    QStringList lines;
    // One line per refused name, with the proposed name appended when there is one.
    for (const Refused &r : refused)
        lines.append(QStringLiteral("« %1 » : %2").arg(r.name, r.reason)
                     + (r.proposed ? QStringLiteral(" Nom proposé : « %1 ».").arg(*r.proposed)
                                   : QString()));
    return lines;
}

QStringList Pasted::toCorrect() const
{
    QStringList names;
    // A name comes back when it has a proposal or is not marked as listed. Names refused as given
    // twice or as already in the class are marked listed and have no proposal, so they are left
    // out.
    for (const Refused &r : refused)
        if (r.proposed || !r.listed)
            names.append(r.proposed.value_or(r.name));
    return names;
}

Pasted sortPasted(const QString &text, const QString &className)
{
    const QStringList inClass = NameLists::pupilNames(className);
    const auto among = [](const QStringList &names, const QString &name) {
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString &n) { return LockedEdits::sameName(n, name); });
    };
    Pasted pasted;
    const QStringList given = NameRows::names(text);
    for (const QString &name : given) {
        // Repeats are checked against the names already accepted only. A name refused for another
        // reason and given again is therefore refused again for that reason.
        if (among(pasted.names, name)) {
            pasted.refused.append(
                {name, QStringLiteral("ce nom est donné deux fois : le second est laissé de côté."),
                 {}, true});
            continue;
        }
        // A spreadsheet's cells read as one: the teacher corrects the name.
        if (name.contains(u';')) {
            // A name holding a semicolon is refused without a proposal.
            pasted.refused.append({name, QStringLiteral("Le nom de l'élève ne peut pas contenir "
                                                        "« ; », qui sépare les colonnes d'un "
                                                        "tableur : écrivez le prénom et le nom "
                                                        "séparés par une espace."),
                                   {}});
            continue;
        }
        if (among(inClass, name)) {
            pasted.refused.append({name, QStringLiteral("ce nom est déjà dans la classe."), {}, true});
            continue;
        }
        if (const QString problem = NameRules::pupilNameProblem(name); !problem.isEmpty()) {
            // The proposal is dropped when it fails the name rules itself or is already in the
            // class.
            auto proposed = NameRules::nearestEncodable(name);
            if (proposed
                && (!NameRules::pupilNameProblem(*proposed).isEmpty() || among(inClass, *proposed)))
                proposed.reset();
            pasted.refused.append({name, problem, proposed});
            continue;
        }
        // The near twins are looked for before the name is appended, so it is not compared with
        // itself. The class and the names accepted earlier in the paste are both searched.
        const auto here = NearTwins::among(name, inClass + pasted.names);
        pasted.names.append(name);
        const auto other = NearTwins::inOtherClasses(name, className);
        // A pupil of the same name in another class is accepted but listed apart, in elsewhere.
        if (other && other->sameName) {
            pasted.elsewhere.append(QStringLiteral("%1 (classe « %2 »)").arg(name, other->className));
            pasted.elsewhereNames.append(name);
        }
        // A near twin in this class wins over one in another class. An other-class match of the
        // same name makes no near-twin line.
        if (here || (other && !other->sameName)) {
            pasted.nearTwins.append(here ? NearTwins::line(name, *here, className)
                                         : NearTwins::line(name, other->pupil, other->className));
            pasted.nearTwinNames.append(name);
        }
    }
    return pasted;
}

} // namespace ListChanges
