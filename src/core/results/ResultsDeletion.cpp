// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultsDeletion.h"
#include "core/share/LockedEdits.h"
#include <functional>
#include "core/pupils/NameLists.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "core/store/Trash.h"
#include "core/results/TrialLog.h"
#include "core/store/DataFiles.h"

namespace ResultsDeletion {
namespace {

enum class LineRemoval {
    NotListed, // the name is not in the file (or there is no file): nothing changed
    Rewritten, // the other lines remain, in their order
    Emptied,   // the name was the only one left: the file is deleted
    Failed,    // the file could not be rewritten or deleted; it is as it was
};

bool removeFile(const QString &name, Trash &trash, Outcome &outcome)
{
    if (!TextFile::exists(name) || trash.take(name))
        return true;
    outcome.failed.append(name);
    return false;
}

// Takes every line equal to `name` out of a list file. A file that does not
// hold the name is left exactly as it is, even an empty one.
LineRemoval removeLine(const QString &file, const QString &name, Trash &trash,
                       Outcome &outcome)
{
    if (!TextFile::exists(file))
        return LineRemoval::NotListed;
    const QStringList lines = TextFile::readLines(file);
    QStringList kept;
    kept.reserve(lines.size());
    for (const QString &line : lines)
        if (line != name)
            kept.append(line);
    if (kept.size() == lines.size())
        return LineRemoval::NotListed;
    if (kept.isEmpty())
        return removeFile(file, trash, outcome) ? LineRemoval::Emptied : LineRemoval::Failed;
    if (TextFile::rewrite(file, kept) != TextFile::WriteStatus::Ok) {
        outcome.failed.append(file);
        return LineRemoval::Failed;
    }
    return LineRemoval::Rewritten;
}

void deleteResultsFile(const QString &pupil, Trash &trash, Outcome &outcome)
{
    if (const auto file = DataFiles::resultsFile(pupil))
        removeFile(*file, trash, outcome);
    // The trial log details those results: it goes with them.
    if (const auto log = DataFiles::trialLogFile(pupil))
        removeFile(*log, trash, outcome);
    if (const auto frames = DataFiles::frameLogFile(pupil))
        removeFile(*frames, trash, outcome);
}

} // namespace

// Under the folder's lock: the lists are read as they are now.
static Outcome deletePupilNow(const QString &pupil, const QString &className, const QDateTime &when)
{
    Outcome outcome;
    Trash trash(when);
    deleteResultsFile(pupil, trash, outcome);

    const auto list = DataFiles::pupilListFile(className);
    if (!list || !TextFile::exists(*list))
        return outcome;
    outcome.listFound = true;
    if (removeLine(*list, pupil, trash, outcome) != LineRemoval::Emptied)
        return outcome;

    // The pupil was the last of the class: the class goes with its list.
    outcome.classRemoved = true;
    removeLine(DataFiles::classListFile(), className, trash, outcome);
    return outcome;
}

static Outcome deleteClassNow(const QString &className, const QDateTime &when)
{
    Outcome outcome;
    Trash trash(when);
    const auto list = DataFiles::pupilListFile(className);
    if (!list || !TextFile::exists(*list))
        return outcome;
    outcome.listFound = true;

    const QStringList pupils = TextFile::readLines(*list);
    for (const QString &pupil : pupils)
        deleteResultsFile(pupil, trash, outcome);
    // A class whose list cannot be deleted stays listed, so that the teacher
    // can still reach it.
    if (!removeFile(*list, trash, outcome))
        return outcome;
    outcome.classRemoved = true;
    removeLine(DataFiles::classListFile(), className, trash, outcome);
    return outcome;
}

// The whole deletion under the folder's lock, so that no other computer
// changes a list between its reading and its rewriting.
static Outcome locked(const std::function<Outcome()> &deletion)
{
    Outcome outcome;
    const LockedEdits::Outcome run = LockedEdits::underLock([&](FolderLock &) {
        outcome = deletion();
        return LockedEdits::Status::Ok;
    });
    if (!run.ok())
        outcome.problem = LockedEdits::message(
            run, QStringLiteral("Rien n'a été effacé : le dossier des données ne peut pas être "
                                "modifié (disque plein ou protégé en écriture)."));
    return outcome;
}

Outcome deletePupil(const QString &pupil, const QString &className, const QDateTime &when)
{
    return locked([&] { return deletePupilNow(pupil, className, when); });
}

Outcome deleteClass(const QString &className, const QDateTime &when)
{
    return locked([&] { return deleteClassNow(className, when); });
}

} // namespace ResultsDeletion
