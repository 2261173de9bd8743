// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/FolderCheck.h"
#include "core/classroom/PasswordStore.h"
#include "core/store/DataFolder.h"
#include "core/share/ChangeJournal.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/share/SharedFolder.h"
#include "core/store/TextFile.h"
#include "core/platform/Messages.h"
#include <QDir>

namespace FolderCheck {
namespace {

// The title given to every message box this file opens.
const QString kTitle = QStringLiteral("Clignomot");

// Gives "?" when no mount is known, otherwise the mount's source and type. The move prompt uses it
// for both the current mount and the remembered one.
QString describe(const std::optional<FolderShare::Mount> &mount)
{
    if (!mount)
        return QStringLiteral("?");
    return QStringLiteral("« %1 » (%2)").arg(mount->source, mount->type);
}

// Asks in two steps, a confirmation and then the teacher's password. Only a password that matches
// leads to SharedFolder::acceptMove. Cancelling either step, or typing a wrong password, leaves
// the remembered mount as it was, so the check that atStart runs next still reports Moved.
void askForMove(QWidget *parent, Messages &messages, PasswordHasher *hasher,
                const SharedFolder::Check &check)
{
    const QString text =
        QStringLiteral("Le dossier partagé n'est plus accessible : le dossier des données se "
                       "trouve maintenant sur %1 et non plus sur %2, où il était lors du dernier "
                       "enregistrement. Tant que ce n'est pas réglé, rien n'est enregistré dans ce "
                       "dossier.\n\nSi le dossier a vraiment été déplacé, l'enseignant peut le "
                       "confirmer : cliquez sur OK puis tapez le mot de passe. Sinon, cliquez sur "
                       "Annuler et vérifiez le partage.")
            .arg(describe(check.now), describe(check.remembered));
    if (!messages.confirm(parent, kTitle, text))
        return;
    // ok stays false when the input box is cancelled, and then the password is never checked.
    bool ok = false;
    QString typed = messages.input(parent, kTitle, QStringLiteral("Mot de passe de l'enseignant :"),
                                   &ok, true);
    // With no hasher, no password can match, so a move can never be confirmed.
    const bool right = ok && hasher && PasswordStore::matches(*hasher, typed);
    // The typed password is forgotten right after the check, before any message, whatever the
    // outcome.
    PasswordStore::forget(typed);
    if (!right) {
        messages.error(parent, QStringLiteral("Le déplacement du dossier n'est pas confirmé : rien "
                                              "ne sera enregistré dans ce dossier."));
        return;
    }
    // The notice appears only when acceptMove reports success. atStart's fresh check decides
    // whether the start goes on.
    if (SharedFolder::acceptMove())
        messages.notice(parent, kTitle,
                        QStringLiteral("Le nouvel emplacement du dossier des données est retenu."));
}

// Results kept on this computer for a data folder this program no longer
// works in: never dropped, and shown, so that the teacher can copy them.
void tellResultsForAnotherFolder(QWidget *parent, Messages &messages, const QString &folder)
{
    // Only entries that carry a record are listed, each as its file, its line with spaces folded,
    // and the folder it waits for.
    const QList<PendingResults::Entry> kept = PendingResults::elsewhere(folder);
    QStringList lines;
    for (const PendingResults::Entry &entry : kept)
        if (entry.hasRecord())
            lines.append(QStringLiteral("%1 : %2 (dossier « %3 »)")
                             .arg(entry.file, entry.line.simplified(), entry.folder));
    // With nothing to list, no notice is shown.
    if (lines.isEmpty())
        return;
    messages.notice(parent, kTitle,
                    QStringLiteral("Des résultats gardés sur cet ordinateur attendent un autre "
                                   "dossier des données que celui-ci. Ils y seront enregistrés "
                                   "quand le logiciel s'ouvrira de nouveau sur ce dossier :\n\n")
                        + lines.join(u'\n'));
}

} // namespace

// Returns false to stop the start: when the teacher gives up waiting, when the share is gone, or
// when a move is not accepted. Otherwise it returns whether the start must read the lists again.
bool atStart(QWidget *parent, Messages &messages, PasswordHasher *hasher)
{
    SharedFolder::Check check = SharedFolder::check();
    bool waited = false;
    // Each Réessayer checks again, and Annuler ends the start at once. waited records that at
    // least one retry happened.
    while (check.state == SharedFolder::State::NotYetMounted) {
        if (!messages.retry(parent, kTitle, SharedFolder::notYetMessage()))
            return false;
        waited = true;
        check = SharedFolder::check();
    }
    switch (check.state) {
    case SharedFolder::State::Unreachable:
        messages.error(parent, SharedFolder::goneMessage());
        return false;
    case SharedFolder::State::Moved:
        askForMove(parent, messages, hasher, check);
        // The state is checked again rather than trusting askForMove. Only a confirmed and
        // accepted move gives Ready here.
        if (SharedFolder::check().state != SharedFolder::State::Ready)
            return false;
        break;
    // Cannot be reached, since the loop above only ends on another state. It is listed so the
    // switch covers every state.
    case SharedFolder::State::NotYetMounted: // waited for above
    case SharedFolder::State::Ready:
        break;
    }
    const QString folder = DataFolder::path();
    tellResultsForAnotherFolder(parent, messages, folder);
    // A change cut short on any computer is finished before this one shows
    // the lists; taking the lock does it.
    const bool unfinished = ChangeJournal::pending();
    // With no result waiting for this folder and no journal entry pending, no lock is taken at
    // all.
    if (PendingResults::count(folder) == 0 && !unfinished)
        return waited;
    // The edit under the lock changes nothing. Taking the lock is what replays the journal and
    // appends the results kept here, and outcome.replayed counts what was replayed.
    const LockedEdits::Outcome outcome =
        LockedEdits::underLock([](FolderLock &) { return LockedEdits::Status::Ok; });
    // Replayed results are reported only when there are any.
    if (outcome.replayed > 0)
        messages.notice(parent, kTitle, LockedEdits::replayedMessage(outcome.replayed));
    // Also when the lock or the folder refused the attempt.
    if (const int waiting = PendingResults::count(folder); waiting > 0)
        messages.notice(parent, kTitle, LockedEdits::stillWaitingMessage(waiting));
    // The lists may have changed: the default pupil is read again.
    return waited || unfinished;
}

// Says nothing when the folder is not Ready, because atStart has already dealt with that case. The
// path shown is the process's current directory, with the platform's own separators.
void announceReadOnly(QWidget *parent, Messages &messages)
{
    if (SharedFolder::check().state != SharedFolder::State::Ready || TextFile::folderTakesFiles())
        return;
    messages.error(parent,
                   QStringLiteral("Le dossier des données « %1 » est en lecture seule : les classes, "
                                  "les élèves et les résultats ne pourront pas y être enregistrés.\n\n"
                                  "Demandez à la personne qui s'occupe de cet ordinateur de vous "
                                  "donner le droit d'écrire dans ce dossier.")
                       .arg(QDir::toNativeSeparators(QDir::currentPath())));
}

} // namespace FolderCheck
