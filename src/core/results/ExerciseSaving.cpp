// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ExerciseSaving.h"
#include "core/results/ResultRecord.h"
#include "core/share/LockedEdits.h"
#include "core/store/DataFiles.h"

namespace ExerciseSaving {

Saved save(const Finished &exercise)
{
    Saved saved;
    const auto file = DataFiles::resultsFile(exercise.pupil);
    // A name that gives no file path stops everything: neither the record nor the trial detail is
    // written or kept.
    if (!file) {
        saved.error = QStringLiteral("Le résultat n'a pas été enregistré : le nom « %1 » ne peut "
                                     "pas servir de nom de fichier.")
                          .arg(exercise.pupil);
        return saved;
    }
    const auto log = DataFiles::trialLogFile(exercise.pupil);
    // One call carries the record, the trial lines and the frame lines, so they are saved
    // together. A log path that cannot be made is passed as an empty string.
    const LockedEdits::Outcome outcome = LockedEdits::saveResult(
        {*file, ResultRecord::format(exercise.level, exercise.points, exercise.date, exercise.speed),
         log.value_or(QString()), exercise.logLines,
         DataFiles::frameLogFile(exercise.pupil).value_or(QString()), exercise.frameLines});
    // This reports earlier kept results that reached the folder, whatever becomes of this one.
    if (outcome.replayed > 0)
        saved.replayed = LockedEdits::replayedMessage(outcome.replayed);
    if (outcome.ok()) {
        saved.recorded = true;
        if (outcome.logKeptAside)
            saved.notice = QStringLiteral("Le détail des essais n'a pas pu être enregistré dans le "
                                          "fichier « %1 » : il est gardé sur cet ordinateur et y "
                                          "sera ajouté dès que possible.")
                               .arg(log.value_or(QString()));
    } else if (outcome.status == LockedEdits::Status::KeptAside) {
        saved.notice = LockedEdits::keptAsideMessage(outcome);
    } else {
        saved.error = LockedEdits::message(
            outcome, QStringLiteral("Le résultat n'a pas pu être enregistré dans le fichier « %1 ».")
                         .arg(*file));
    }
    return saved;
}

} // namespace ExerciseSaving
