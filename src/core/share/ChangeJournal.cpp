// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/ChangeJournal.h"
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>
#include <cerrno>

namespace ChangeJournal {
namespace {

using Step = Change::Step;

// load() accepts a journal only when its first line is exactly this header, so changing it makes
// every journal already written unreadable.
const QString kHeader = QStringLiteral("Clignomot : changement en cours");
const QString kWhat = QStringLiteral("quoi");
const QString kDone = QStringLiteral("fait");
// kDone and kToDo are the only marks load() accepts in a step's first field; any other value
// rejects the whole journal.
const QString kToDo = QStringLiteral("à faire");

// Staged contents are lists of names and settings lines, never this long.
constexpr qsizetype kLongestStagedLine = 4096;

// Gives the name written for each kind. load() maps a name back by comparing it with this
// function's result for every kind, so the names must stay distinct and contain no tab.
QString kindName(Step::Kind kind)
{
    switch (kind) {
    case Step::Kind::Move:
        return QStringLiteral("déplacer");
    case Step::Kind::Copy:
        return QStringLiteral("copier dans la corbeille");
    case Step::Kind::Rewrite:
        return QStringLiteral("réécrire");
    case Step::Kind::Discard:
        return QStringLiteral("mettre dans la corbeille");
    }
    return QString();
}

// The journal as written: what the change does, then one line per step.
struct Written
{
    QString what;
    QList<Step> steps;
};

// Writes the header, the "quoi" line, then one line per step with five tab-separated fields: mark,
// kind name, source, target and kept. A field holding a tab or a line end would break load()'s
// split into five fields. Returns true only when the rewrite reports Ok.
bool save(const Written &journal)
{
    QStringList lines{kHeader, kWhat + u'\t' + journal.what};
    for (const Step &step : journal.steps)
        lines.append(QStringList{step.done ? kDone : kToDo, kindName(step.kind), step.source,
                                 step.target, step.kept}
                         .join(u'\t'));
    return TextFile::rewrite(DataFiles::journalFile(), lines) == TextFile::WriteStatus::Ok;
}

// Returns nothing when the read fails, the header or the "quoi" line is wrong, or any step line
// lacks exactly five fields, a known mark or a known kind name; one bad line rejects the whole
// journal. For example, "fait\tdéplacer\ta\tb\t" gives a done Move from a to b with an empty kept.
std::optional<Written> load()
{
    const TextFile::Lines read = TextFile::read(DataFiles::journalFile(), kLongestStagedLine);
    if (!read.ok() || read.lines.value(0) != kHeader
        || !read.lines.value(1).startsWith(kWhat + u'\t'))
        return std::nullopt;
    Written journal;
    // Takes everything after "quoi" and its tab, as it stands.
    journal.what = read.lines.at(1).mid(kWhat.size() + 1);
    for (qsizetype i = 2; i < read.lines.size(); ++i) {
        const QStringList fields = read.lines.at(i).split(u'\t');
        if (fields.size() != 5 || (fields.at(0) != kDone && fields.at(0) != kToDo))
            return std::nullopt;
        Step step;
        const auto kinds = {Step::Kind::Move, Step::Kind::Copy, Step::Kind::Rewrite,
                            Step::Kind::Discard};
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](Step::Kind k) { return kindName(k) == fields.at(1); });
        if (kind == kinds.end())
            return std::nullopt;
        step.kind = *kind;
        step.done = fields.at(0) == kDone;
        step.source = fields.at(2);
        step.target = fields.at(3);
        step.kept = fields.at(4);
        journal.steps.append(step);
    }
    return journal;
}

// Staged files go from the first number up, and are removed from the last
// down: those a cut left behind always start at the first.
void removeStaged(int from = 1)
{
    // Counts up from `from` to the first missing staged file. With 1, 2 and 3 present and 4
    // absent, last becomes 4 and then 3, 2 and 1 are removed. A gap stops the count, so files
    // beyond it stay.
    int last = from;
    while (TextFile::existsNow(DataFiles::stagedFile(last)))
        ++last;
    for (int n = last - 1; n >= from; --n)
        TextFile::remove(DataFiles::stagedFile(n));
}

bool sameBytes(const QString &a, const QString &b)
{
    // Two missing files do not count as the same.
    return TextFile::existsNow(a) && TextFile::existsNow(b) && TextFile::readRaw(a) == TextFile::readRaw(b);
}

// Where a step stands, from its mark and from the files themselves: a cut
// between a step and its mark leaves the step done but unmarked.
enum class State { Done, ToDo, Blocked };

// A marked step is done without looking at the files. For Move and Discard, a missing source means
// the move happened; a file or folder at the target blocks it. A Copy is done once its target
// exists or its source is gone. A Rewrite is done when the target already holds the staged bytes,
// and blocked when the staged file is gone.
State forwardState(const Step &step)
{
    if (step.done)
        return State::Done;
    switch (step.kind) {
    case Step::Kind::Move:
    case Step::Kind::Discard:
        if (!TextFile::existsNow(step.source))
            return State::Done;
        return TextFile::existsNow(step.target) || TextFile::isFolder(step.target) ? State::Blocked
                                                                                : State::ToDo;
    case Step::Kind::Copy:
        return TextFile::existsNow(step.target) || !TextFile::existsNow(step.source) ? State::Done
                                                                               : State::ToDo;
    case Step::Kind::Rewrite:
        if (sameBytes(step.source, step.target))
            return State::Done;
        return TextFile::existsNow(step.source) ? State::ToDo : State::Blocked;
    }
    // Reached only for a value outside the enum, which counts as blocked.
    return State::Blocked;
}

// Can a done step be put back? A file that took its old place since keeps it.
bool undoBlocked(const Step &step)
{
    // A Move or Discard cannot go back when both the moved file (at the target) and a new file at
    // its old place exist. A Rewrite cannot go back when it had a kept copy that is now gone.
    // Undoing a Copy only removes the copy, so nothing blocks it.
    switch (step.kind) {
    case Step::Kind::Move:
    case Step::Kind::Discard:
        return TextFile::existsNow(step.target) && TextFile::existsNow(step.source);
    case Step::Kind::Copy:
        return false;
    case Step::Kind::Rewrite:
        return !step.kept.isEmpty() && !TextFile::existsNow(step.kept);
    }
    return true;
}

bool inFolderOf(const QString &file)
{
    // A bare file name has the path ".", which needs no folder.
    const QString folder = QFileInfo(file).path();
    return folder == QLatin1String(".") || TextFile::makeFolder(folder);
}

bool rewriteFrom(const QString &file, const QString &content)
{
    // Reads the lines of `content` (a staged file or a kept copy) and writes them to `file`. A
    // missing content file fails, so the target is never rewritten empty.
    const TextFile::Lines lines = TextFile::read(content, kLongestStagedLine);
    return lines.ok() && !lines.missing
           && TextFile::rewrite(file, lines.lines) == TextFile::WriteStatus::Ok;
}

bool doStep(const Step &step)
{
    switch (step.kind) {
    case Step::Kind::Move:
    case Step::Kind::Discard:
        // The parent folder of the target is made first, since a Corbeille path may not exist yet.
        return inFolderOf(step.target) && TextFile::moveTo(step.source, step.target);
    case Step::Kind::Copy:
        // The Copy refuses to replace a file already at its target.
        return inFolderOf(step.target) && !TextFile::existsNow(step.target)
               && TextFile::rewriteBytes(step.target, TextFile::readRaw(step.source))
                      == TextFile::WriteStatus::Ok;
    case Step::Kind::Rewrite:
        return rewriteFrom(step.target, step.source);
    }
    return false;
}

bool undoStep(const Step &step)
{
    switch (step.kind) {
    case Step::Kind::Move:
    case Step::Kind::Discard:
        // Each undo succeeds at once when there is nothing to put back: no moved file at the
        // target, or no copy.
        return !TextFile::existsNow(step.target) || TextFile::moveTo(step.target, step.source);
    case Step::Kind::Copy:
        return !TextFile::existsNow(step.target) || TextFile::remove(step.target);
    case Step::Kind::Rewrite:
        // An empty kept means the file did not exist before the change, so undoing removes it.
        // Otherwise its old lines come back from the copy in the Corbeille.
        if (step.kept.isEmpty())
            return !TextFile::existsNow(step.target) || TextFile::remove(step.target);
        return rewriteFrom(step.target, step.kept);
    }
    return false;
}

// "a, b et c".
QString listed(const QStringList &items)
{
    // Zero or one item is returned as is: an empty list gives "" and ["a"] gives "a". For a, b and
    // c, "a, b" is joined to "c" with " et ".
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
           + items.last();
}

// "« a », « b » et « c »".
QString quotedList(const QStringList &files)
{
    QStringList quoted;
    for (const QString &file : files)
        quoted.append(QStringLiteral("« %1 »").arg(file));
    return listed(quoted);
}

// The step's file, as the teacher knows it.
QString described(const Step &step)
{
    // Names the file the teacher knows: a move shows both names, a rewrite shows its real file
    // rather than the staged one, and a copy or discard shows its source.
    switch (step.kind) {
    case Step::Kind::Move:
        return QStringLiteral("« %1 » (devenu « %2 »)").arg(step.source, step.target);
    case Step::Kind::Rewrite:
        return QStringLiteral("« %1 »").arg(step.target);
    case Step::Kind::Copy:
    case Step::Kind::Discard:
        break;
    }
    return QStringLiteral("« %1 »").arg(step.source);
}

// What a failed step says.
QString failure(const Step &step)
{
    switch (step.kind) {
    case Step::Kind::Move:
        return QStringLiteral("Le fichier « %1 » n'a pas pu être renommé en « %2 ».")
            .arg(step.source, step.target);
    case Step::Kind::Copy:
        // A Copy names its source, because its target is a Corbeille name.
        return QStringLiteral("Le fichier « %1 » n'a pas pu être modifié.").arg(step.source);
    case Step::Kind::Rewrite:
        return QStringLiteral("Le fichier « %1 » n'a pas pu être modifié.").arg(step.target);
    case Step::Kind::Discard:
        return QStringLiteral("Le fichier « %1 » n'a pas pu être mis dans la corbeille.")
            .arg(step.source);
    }
    return QString();
}

// The files changed so far and those not yet, for a change cut short.
QString stateOf(const QList<Step> &steps)
{
    QStringList done, left;
    // Copies are left out because they only add a file to the Corbeille. A Move not yet done is
    // listed by its old name alone.
    for (const Step &step : steps) {
        if (step.kind == Step::Kind::Copy)
            continue;
        const bool isDone = forwardState(step) == State::Done;
        (isDone ? done : left)
            .append(isDone || step.kind != Step::Kind::Move ? described(step)
                                                             : QStringLiteral("« %1 »").arg(step.source));
    }
    QString text;
    if (!done.isEmpty())
        text += QStringLiteral(" Déjà changés : %1.").arg(listed(done));
    if (!left.isEmpty())
        text += QStringLiteral(" Pas encore changés : %1.").arg(listed(left));
    return text;
}

enum class Run { Ok, Failed, LockLost };

Run failedRun()
{
    // Must run right after the failing TextFile call, before another call replaces its last error.
    // ENOLCK marks the lock as lost.
    return TextFile::lastError() == ENOLCK ? Run::LockLost : Run::Failed;
}

// Every step not done yet, each marked once done.
Run forward(Written &journal, QString *problem = nullptr)
{
    // A step found done, by its mark or by the files, is only marked. Each step that runs is saved
    // right away, so a cut leaves at most one unmarked step for forwardState to judge. The run
    // stops at the first failure and leaves later steps untouched.
    for (Step &step : journal.steps) {
        if (forwardState(step) == State::Done) {
            step.done = true;
            continue;
        }
        if (!doStep(step)) {
            if (problem)
                *problem = failure(step);
            return failedRun();
        }
        step.done = true;
        save(journal);
    }
    return Run::Ok;
}

// Every step done so far put back, the last first.
Run back(Written &journal)
{
    // Last step first: the Rewrite is restored from its kept copy before the earlier Copy removes
    // that copy.
    for (auto it = journal.steps.rbegin(); it != journal.steps.rend(); ++it) {
        if (forwardState(*it) != State::Done)
            continue;
        if (!undoStep(*it))
            return failedRun();
        it->done = false;
        save(journal);
    }
    return Run::Ok;
}

void closeJournal()
{
    // Staged files are removed before the journal, so a cut in between leaves no journal, and
    // finishPending's branch for no journal removes what is left.
    removeStaged();
    TextFile::remove(DataFiles::journalFile());
}

QString interrupted(const QString &what)
{
    return QStringLiteral("Un changement des listes (%1) avait été interrompu : un ordinateur "
                          "s'est arrêté ou a été coupé du dossier des données pendant qu'il "
                          "l'enregistrait")
        .arg(what);
}

QString stoppedMessage(const QString &what)
{
    return interrupted(what)
           + QStringLiteral(". Un autre ordinateur a pris la main sur le dossier des données "
                            "avant qu'il soit réglé : il le terminera.");
}

} // namespace

bool pending()
{
    return TextFile::existsNow(DataFiles::journalFile());
}

Recovery finishPending()
{
    Recovery recovery;
    if (!pending()) {
        // A change cut before its journal was written changed nothing.
        removeStaged();
        return recovery;
    }
    // An unreadable journal is left in place, and no file is touched.
    auto journal = load();
    if (!journal) {
        recovery.kind = Recovery::Kind::Blocked;
        recovery.message = QStringLiteral(
            "Un changement des listes a été interrompu, mais son journal, le fichier « %1 » du "
            "dossier des données, ne peut pas être lu : vérifiez à la main les listes et les "
            "fichiers des élèves (les anciennes versions sont dans la Corbeille), puis supprimez "
            "ce fichier.")
                               .arg(DataFiles::journalFile());
        return recovery;
    }
    const QString &what = journal->what;
    // Why it cannot go forward: files that stand where a step would put one.
    QStringList taken;
    // A blocked Rewrite is reported by its missing staged file; any other blocked step by the file
    // standing at its target.
    for (const Step &step : std::as_const(journal->steps))
        if (forwardState(step) == State::Blocked)
            taken.append(step.kind == Step::Kind::Rewrite ? step.source : step.target);
    QString why;
    if (taken.isEmpty()) {
        // A plain failure, not a lost lock, falls through to undoing, with `why` holding the
        // failed step's message.
        const Run ran = forward(*journal, &why);
        if (ran == Run::Ok) {
            closeJournal();
            recovery.kind = Recovery::Kind::Finished;
            recovery.message = interrupted(what)
                               + QStringLiteral(". Il vient d'être terminé : tous les fichiers "
                                                "qu'il touchait ont maintenant les nouveaux noms.");
            return recovery;
        }
        if (ran == Run::LockLost) {
            recovery.kind = Recovery::Kind::Stopped;
            recovery.message = stoppedMessage(what);
            return recovery;
        }
    } else {
        why = QStringLiteral("%1 a été créé entre-temps.")
                  .arg(taken.size() == 1 ? QStringLiteral("le fichier ") + quotedList(taken)
                                         : QStringLiteral("chacun des fichiers ") + quotedList(taken));
    }
    QStringList kept; // old places taken since
    // Any done step whose old place is now taken, or whose kept copy is gone, means the change can
    // be neither finished nor undone; the journal then stays for the teacher.
    for (const Step &step : std::as_const(journal->steps))
        if (forwardState(step) == State::Done && undoBlocked(step))
            kept.append(step.kind == Step::Kind::Rewrite ? step.kept : step.source);
    if (!kept.isEmpty()) {
        recovery.kind = Recovery::Kind::Blocked;
        recovery.message =
            interrupted(what)
            + QStringLiteral(", et il ne peut être ni terminé ni annulé : des fichiers ont été "
                             "créés entre-temps sous les noms qu'il utilise (%1).%2 Rangez ces "
                             "fichiers à la main (les anciennes versions des listes sont dans la "
                             "Corbeille), puis supprimez le fichier « %3 » du dossier des "
                             "données.")
                  .arg(quotedList(taken + kept), stateOf(journal->steps), DataFiles::journalFile());
        return recovery;
    }
    const Run undone = back(*journal);
    if (undone != Run::Ok) {
        recovery.kind = Recovery::Kind::Stopped;
        recovery.message = undone == Run::LockLost
                               ? stoppedMessage(what)
                               : interrupted(what)
                                     + QStringLiteral(". Il n'a pu être ni terminé ni annulé pour "
                                                      "l'instant : %1 Ce sera réessayé au "
                                                      "prochain enregistrement.")
                                           .arg(why);
        return recovery;
    }
    closeJournal();
    recovery.kind = Recovery::Kind::Undone;
    recovery.message = interrupted(what)
                       + QStringLiteral(". Il vient d'être annulé, car %1 Tous les fichiers qu'il "
                                        "touchait sont revenus comme avant ; vous pouvez le "
                                        "refaire.")
                             .arg(why.isEmpty() ? why : why.at(0).toLower() + why.mid(1));
    return recovery;
}

// The Trash made from `when` hands out the Corbeille names that reserve() gives to copies and
// discards.
Change::Change(const QDateTime &when, const QString &what) : m_trash(when), m_what(what) {}

bool Change::move(const QString &from, const QString &to)
{
    // A source absent at planning time adds no step.
    if (TextFile::existsNow(from))
        m_steps.append({Step::Kind::Move, from, to, QString(), false});
    return true;
}

bool Change::rewrite(const QString &file, const QStringList &lines)
{
    // A file that cannot be read, or a line that TextFile::encodable refuses, fails the plan and
    // records the problem.
    const TextFile::Lines old = TextFile::read(file);
    if (!old.ok())
        return fail(old.problem);
    if (!std::all_of(lines.cbegin(), lines.cend(), TextFile::encodable))
        return fail(QStringLiteral("Le fichier « %1 » n'a pas pu être modifié.").arg(file));
    QString kept;
    // An existing file gets a Copy into the Corbeille before its Rewrite, so undoing has old
    // content to restore.
    if (!old.missing) {
        kept = m_trash.reserve(file);
        m_steps.append({Step::Kind::Copy, file, kept, QString(), false});
    }
    m_staged.append(lines);
    // The staged file's number is the count of rewrites so far, 1 for the first. This matches
    // removeStaged's start at 1 and the order in which run() writes them.
    m_steps.append({Step::Kind::Rewrite, DataFiles::stagedFile(int(m_staged.size())), file, kept,
                    false});
    return true;
}

bool Change::discard(const QString &file)
{
    if (TextFile::existsNow(file))
        m_steps.append({Step::Kind::Discard, file, m_trash.reserve(file), QString(), false});
    return true;
}

bool Change::fail(const QString &problem)
{
    m_problem = problem;
    // The system error is taken at the moment of failure, so error() explains this problem.
    m_error = TextFile::lastError();
    return false;
}

Change::Result Change::run()
{
    // A change with no steps writes no journal.
    if (m_steps.isEmpty())
        return Result::Done;
    // An unresolved earlier journal would be overwritten, so nothing new starts over it.
    if (pending()) {
        fail(QStringLiteral("Un changement précédent, interrompu, attend d'être réglé à la main "
                            "(le fichier « %1 » du dossier des données).")
                 .arg(DataFiles::journalFile()));
        return Result::Refused;
    }
    // The new contents first, then the journal that names them: a cut
    // before the journal is whole leaves only staged files, which the next
    // holder removes.
    int staged = 0;
    // `staged` walks m_staged in the order rewrite() appended to it, so the k-th Rewrite step
    // writes the k-th content.
    for (const Step &step : std::as_const(m_steps)) {
        if (step.kind != Step::Kind::Rewrite)
            continue;
        if (TextFile::rewrite(step.source, m_staged.at(staged)) != TextFile::WriteStatus::Ok) {
            fail(failure(step));
            removeStaged();
            return Result::Refused;
        }
        ++staged;
    }
    Written journal{m_what, m_steps};
    if (!save(journal)) {
        fail(QStringLiteral("Le changement n'a pas pu être noté dans le dossier des données "
                            "(fichier « %1 »).")
                 .arg(DataFiles::journalFile()));
        // A journal that is half written is removed along with the staged files, so finishPending
        // does not find it unreadable.
        TextFile::remove(DataFiles::journalFile());
        removeStaged();
        return Result::Refused;
    }
    QString failed;
    const Run ran = forward(journal, &failed);
    if (ran == Run::Ok) {
        closeJournal();
        return Result::Done;
    }
    // Taken before back() runs, because later calls can change the last error.
    m_error = TextFile::lastError();
    const QString later =
        QStringLiteral(" Le changement sera terminé ou annulé par le prochain enregistrement "
                       "dans le dossier des données, sur cet ordinateur ou sur un autre, et "
                       "vous en serez averti.");
    const QString lockLost =
        QStringLiteral("L'enregistrement a été trop long : un autre ordinateur a pris la main "
                       "sur le dossier des données au milieu du changement.");
    // Once the lock is lost, nothing more is touched; the journal stays for the next holder.
    if (ran == Run::LockLost) {
        m_problem = lockLost + stateOf(journal.steps) + later;
        return Result::Stopped;
    }
    m_problem = failed;
    // After a plain failure, every step done is put back. If that also fails, the journal stays
    // and the message lists what changed.
    if (const Run undone = back(journal); undone != Run::Ok) {
        m_problem = (undone == Run::LockLost
                         ? lockLost
                         : failed + QStringLiteral(" Le changement n'a pas pu être défait non plus."))
                    + stateOf(journal.steps) + later;
        return Result::Stopped;
    }
    closeJournal();
    return Result::Undone;
}

} // namespace ChangeJournal
