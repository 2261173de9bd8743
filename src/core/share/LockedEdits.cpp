// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/LockedEdits.h"
#include "core/store/DataFolder.h"
#include "core/share/PendingResults.h"
#include "core/share/PupilRenames.h"
#include "core/share/SharedFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace LockedEdits {

Status fromWrite(TextFile::WriteStatus status)
{
    switch (status) {
    case TextFile::WriteStatus::Ok:
        return Status::Ok;
    case TextFile::WriteStatus::Unencodable:
        return Status::Unencodable;
    case TextFile::WriteStatus::Failed:
        break;
    }
    return Status::Failed;
}

namespace {

// A folder where no file can be made: mounted read-only, or without the
// right to write.
bool readOnly(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct statvfs fs {};
    if (::statvfs(name.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY))
        return true;
    return ::access(name.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

std::function<void(const QString &)> &recoveryReporter()
{
    static std::function<void(const QString &)> report;
    return report;
}

// Locks nest: only the outermost finishes another run's change.
int &lockDepth()
{
    static int depth = 0;
    return depth;
}

Outcome runLocked(const std::function<Status(FolderLock &lock)> &work)
{
    Outcome outcome;
    // A share dropped and mounted again is a new folder under the same path.
    DataFolder::enter();
    const QString folder = DataFolder::path();
    if (SharedFolder::check(folder).state != SharedFolder::State::Ready) {
        outcome.status = Status::FolderGone;
        return outcome;
    }
    FolderLock lock(folder);
    switch (lock.acquire()) {
    case FolderLock::Status::Acquired:
        break;
    case FolderLock::Status::Busy:
        outcome.status = Status::Busy;
        outcome.holder = lock.holder();
        outcome.waitedMs = lock.waitedMs();
        return outcome;
    case FolderLock::Status::Failed:
        // The folder is there (checked above) but takes no file.
        outcome.status = readOnly(folder) ? Status::ReadOnly : Status::Failed;
        outcome.error = ENOSPC;
        return outcome;
    }
    outcome.waitedMs = lock.waitedMs();
    // Every write lands only while the lock is still the one this program
    // wrote: a holder that stalled past the stale time has lost it.
    // A stamp that fails on a full disk leaves the lock ours all the same:
    // the write itself then says the disk is full.
    const TextFile::CommitCheck stillOurs([&lock] { return lock.refresh() || lock.holds(); });
    ++lockDepth();
    struct Leave { ~Leave() { --lockDepth(); } } leave;
    // Another run's change first: the lists this work reads are whole.
    if (lockDepth() == 1)
        outcome.recovered = ChangeJournal::finishPending();
    if (PendingResults::count(folder) > 0)
        outcome.replayed = PendingResults::replay(folder).appended;
    outcome.status = work(lock);
    if (outcome.status == Status::Failed) {
        outcome.error = TextFile::lastError();
        if (outcome.error == ENOLCK)
            outcome.status = Status::LockLost;
        else if (outcome.error == EROFS || outcome.error == EACCES)
            outcome.status = Status::ReadOnly;
    }
    outcome.keptAside = PendingResults::count(folder);
    return outcome;
}

} // namespace

void setRecoveryReporter(std::function<void(const QString &message)> report)
{
    recoveryReporter() = std::move(report);
}

Outcome underLock(const std::function<Status(FolderLock &lock)> &work)
{
    const Outcome outcome = runLocked(work);
    // Told once the lock is free: the teacher may take a while to read it.
    if (!outcome.recovered.message.isEmpty() && recoveryReporter())
        recoveryReporter()(outcome.recovered.message);
    return outcome;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, SharedFolder::isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive)
           == 0;
}

Outcome rewrite(const QString &file, const QStringList &lines)
{
    return underLock([&](FolderLock &) { return fromWrite(TextFile::rewrite(file, lines)); });
}

Outcome saveResult(const ResultToSave &result)
{
    // A file beside the record, in a subfolder made when missing.
    const auto appendBeside = [](const QString &file, const QStringList &lines) {
        return TextFile::makeFolder(QFileInfo(file).path())
               && TextFile::appendLines(file, lines) == TextFile::WriteStatus::Ok;
    };
    bool logWritten = true;
    PupilRenames::Owner owner;
    Outcome outcome = underLock([&](FolderLock &) {
        // The pupil may have been renamed on another computer while the
        // exercise ran.
        const QDate today = QDate::currentDate();
        owner = PupilRenames::ownerOf(result.file, today);
        const Status status = fromWrite(TextFile::appendLine(owner.file(result.file), result.line));
        if (status == Status::Ok && !result.logFile.isEmpty())
            logWritten = appendBeside(owner.file(result.logFile), result.logLines);
        if (status == Status::Ok && !result.frameFile.isEmpty() && !result.frameLines.isEmpty()
            && !appendBeside(owner.file(result.frameFile), result.frameLines))
            qWarning("Les images des essais n'ont pas pu être enregistrées dans « %s ».",
                     qPrintable(owner.file(result.frameFile)));
        if (status == Status::Ok)
            PupilRenames::noteSaved(owner, today);
        return status;
    });
    if (outcome.status == Status::Unencodable || (outcome.ok() && logWritten))
        return outcome;
    const QString folder = DataFolder::path();
    PendingResults::Entry entry{folder, result.file, result.line};
    if (const auto mount = SharedFolder::rememberedMount(folder)) {
        entry.mountType = mount->type;
        entry.mountSource = mount->source;
    }
    entry.logFile = result.logFile;
    entry.logLines = result.logLines;
    if (outcome.ok()) {
        entry.logFile = owner.file(result.logFile);
        // The record is in; its log waits alone.
        entry.file.clear();
        entry.line.clear();
        outcome.logKeptAside = PendingResults::keep(entry);
        return outcome;
    }
    if (PendingResults::keep(entry)) {
        outcome.cause = outcome.status;
        outcome.status = Status::KeptAside;
    }
    outcome.keptAside = PendingResults::count(folder);
    return outcome;
}

Outcome appendResult(const QString &file, const QString &line)
{
    return saveResult({file, line, {}, {}});
}

namespace {

// Who keeps the lock, as a sentence's subject; never this computer as
// "another computer": a lock of this very system is another program of it
// (another session of a terminal server, say).
QString whoSaves(const LockHolder &holder)
{
    if (!holder.isKnown())
        return QStringLiteral("Un enregistrement est en cours dans le dossier des données");
    if (holder.sameSystem(LockHolder::thisProcess()))
        return QStringLiteral("Clignomot enregistre en ce moment dans le dossier des données "
                              "depuis une autre session de cet ordinateur");
    const QString who = holder.host.isEmpty()
                            ? QString()
                            : QStringLiteral(" (l'ordinateur « %1 »)").arg(holder.host);
    return QStringLiteral("Un autre ordinateur enregistre en ce moment dans le dossier des "
                          "données%1")
        .arg(who);
}

} // namespace

QString busyMessage(const LockHolder &holder)
{
    return whoSaves(holder)
           + QStringLiteral(". Rien n'a été changé : attendez un instant, puis recommencez.");
}

QString waitingMessage(const LockHolder &holder)
{
    return whoSaves(holder) + QStringLiteral(" : patientez un instant…");
}

namespace {

QString readOnlyMessage()
{
    return QStringLiteral("Le dossier des données est en lecture seule : rien ne peut y être "
                          "enregistré. Demandez à la personne qui s'occupe des ordinateurs de "
                          "vous donner le droit d'y écrire.");
}

QString lockLostMessage()
{
    return QStringLiteral("L'enregistrement a été trop long : un autre ordinateur a pris la main "
                          "sur le dossier des données entre-temps. Rien n'a été changé : "
                          "recommencez.");
}

// The system's reason for a failed write, as a sentence; empty when it says
// nothing a teacher can act on.
QString causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Le disque est plein.");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("Le dossier des données est en lecture seule.");
    default:
        return QString();
    }
}

// Why a result did not reach the folder, for the teacher.
QString whyNotSaved(const Outcome &outcome)
{
    switch (outcome.cause) {
    case Status::Busy:
        return QStringLiteral("Le résultat n'a pas pu être enregistré : un autre ordinateur%1 "
                              "enregistrait dans le dossier des données.")
            .arg(outcome.holder.host.isEmpty()
                     ? QString()
                     : QStringLiteral(" (« %1 »)").arg(outcome.holder.host));
    case Status::FolderGone:
        return SharedFolder::goneMessage();
    case Status::ReadOnly:
        return QStringLiteral("Le résultat n'a pas pu être enregistré : le dossier des données "
                              "est en lecture seule.");
    case Status::LockLost:
        return QStringLiteral("Le résultat n'a pas pu être enregistré : un autre ordinateur a "
                              "pris la main sur le dossier des données.");
    default: {
        const QString cause = causeOf(outcome.error);
        return QStringLiteral("Le résultat n'a pas pu être enregistré dans le dossier des "
                              "données.")
               + (cause.isEmpty() ? QString() : u' ' + cause);
    }
    }
}

} // namespace

QString keptAsideMessage(const Outcome &outcome)
{
    const int count = outcome.keptAside;
    const QString what = count == 1 ? QStringLiteral("1 résultat attend")
                                    : QStringLiteral("%1 résultats attendent").arg(count);
    return whyNotSaved(outcome)
           + QStringLiteral("\n\nLes résultats ne sont pas perdus : %1 sur cet ordinateur d'être "
                            "enregistré%2 dans le dossier des données, dès qu'il sera de nouveau "
                            "accessible. Vous en serez averti.")
                 .arg(what, count == 1 ? QString() : QStringLiteral("s"));
}

QString replayedMessage(int count)
{
    if (count == 1)
        return QStringLiteral("1 résultat gardé sur cet ordinateur pendant que le dossier des "
                              "données n'était pas accessible vient d'y être enregistré.");
    return QStringLiteral("%1 résultats gardés sur cet ordinateur pendant que le dossier des "
                          "données n'était pas accessible viennent d'y être enregistrés.")
        .arg(count);
}

QString stillWaitingMessage(int count)
{
    if (count == 1)
        return QStringLiteral("1 résultat gardé sur cet ordinateur attend encore d'être enregistré "
                              "dans le dossier des données : il y sera ajouté dès que le dossier "
                              "sera accessible.");
    return QStringLiteral("%1 résultats gardés sur cet ordinateur attendent encore d'être "
                          "enregistrés dans le dossier des données : ils y seront ajoutés dès "
                          "que le dossier sera accessible.")
        .arg(count);
}

QString message(const Outcome &outcome, const QString &failed)
{
    switch (outcome.status) {
    case Status::Busy:
        return busyMessage(outcome.holder);
    case Status::FolderGone:
        return SharedFolder::goneMessage();
    case Status::ReadOnly:
        return readOnlyMessage();
    case Status::LockLost:
        return lockLostMessage();
    default: {
        const QString cause = causeOf(outcome.error);
        return cause.isEmpty() || failed.isEmpty() ? failed : failed + u' ' + cause;
    }
    }
}

QString messageFor(const Outcome &outcome, const QString &file, const QString &failed)
{
    const QString problem = TextFile::problem(file);
    return message(outcome, problem.isEmpty() ? failed : failed + u' ' + problem);
}

} // namespace LockedEdits
