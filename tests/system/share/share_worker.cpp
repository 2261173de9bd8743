// SPDX-License-Identifier: GPL-3.0-or-later
// One computer of the simulated computer room: started in the data folder
// (its own network mount of it), with its own host name, it changes the
// folder the way the program's windows do. Also checks a folder afterwards.
//
//   share_worker work ITERATIONS|--seconds S [--stale MS] [--wait MS]
//       each iteration adds a class "Classe <host> <i>" to CLASSES.txt and a
//       pupil "Élève <host> <i>" to ELEVESCM1.txt (re-read under the lock,
//       insert, rewrite), and appends one record to "<host>.txt" and one to
//       "Commun.txt"; prints one summary line:
//       "<host> iterations=… ops=… longest_wait_ms=… busy=… seconds=…"
//   share_worker hold MARKER
//       takes the lock, creates the file MARKER (outside the folder), and
//       waits to be killed
//   share_worker append SCORE
//       saves one result of score SCORE for "Paul" (its record in
//       "Paul.txt", its trial log in "Essais/Paul.txt") as an exercise's end
//       does; prints "ok replayed=N", "kept N CAUSE" (kept aside on this
//       computer, N waiting, CAUSE: gone, busy, readonly, lost, failed) or
//       "failed CAUSE"
//   share_worker append SCORE --waiting MARKER
//       the same, creating the file MARKER once it waits for the lock
//   share_worker rename [--stall MARKER] CLASS FROM TO
//       renames the pupil FROM of CLASS to TO as « Gérer les listes… »
//       does; prints "ok" or "failed PROBLEM". With --stall, takes the lock,
//       creates MARKER and waits until it is gone before renaming
//   share_worker add [--stall MARKER] NAME…
//       adds the class names to CLASSES.txt as the class dialog's OK does;
//       prints "ok" or "failed CAUSE". With --stall, creates the file
//       MARKER once the list is read under the lock and waits until MARKER
//       is gone before writing: the test stops it meanwhile (SIGSTOP)
//   share_worker session
//       one program's run: starts as the program does (results kept aside
//       are written; prints "start replayed=N waiting=N"), then reads
//       commands from its standard input, "append SCORE" or "add NAME", and
//       answers each as above, in one process whose working folder may die
//       with its share
//   share_worker rename-pupil CLASS FROM TO | rename-class FROM TO
//       renames a pupil of CLASS, or a class, as « Gérer les listes… » does;
//       prints "ok" or "refused PROBLEM"
//   share_worker start
//       takes the lock as the program's start does when a change was left
//       unfinished; prints "start KIND" (none, finished, undone, blocked,
//       stopped, busy) and the message told to the teacher, if any
//   share_worker check FOLDER HOST=ITERATIONS…
//       checks the folder as the server holds it: every name and record of
//       each computer there once, lists whole and sorted, no lock left.
#include "core/store/DataFolder.h"
#include "core/share/FolderLock.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/results/TrialLog.h"
#include "core/pupils/ListChanges.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "core/store/DataFiles.h"
#include "core/pupils/NameOrder.h"
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>
#include <csignal>
#include <memory>
#include <cstdio>
#include <unistd.h>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString className(const QString &host, int i)
{
    return QStringLiteral("Classe %1 %2").arg(host).arg(i);
}

QString pupilName(const QString &host, int i)
{
    return QStringLiteral("Élève %1 %2").arg(host).arg(i);
}

// Level and score follow the iteration, so a computer's own file shows
// whether its records are all there and in order.
QString record(int i)
{
    return ResultRecord::format(QString::number(i % 10 + 1), i % 101, QDate::currentDate(),
                                ResultRecord::speedText(i % 2));
}

const QString kClassOfPupils = QStringLiteral("CM1");
const QString kSharedPupil = QStringLiteral("Commun");

// Every name the workers use is a plain word: it always has a results file.
QString resultsFileOf(const QString &pupil)
{
    return DataFiles::resultsFile(pupil).value_or(QString());
}

struct Tally
{
    int ops = 0;
    int busy = 0;
    qint64 longestWaitMs = 0;
};

// Runs one change until it is made, as a user would try again after the
// "another computer" message. False when the folder is lost.
bool until(Tally &tally, const std::function<LockedEdits::Outcome()> &change)
{
    for (;;) {
        const LockedEdits::Outcome outcome = change();
        tally.longestWaitMs = qMax(tally.longestWaitMs, outcome.waitedMs);
        if (outcome.status == LockedEdits::Status::Ok) {
            ++tally.ops;
            return true;
        }
        // A result kept aside is written, first, by the next change made.
        if (outcome.status == LockedEdits::Status::KeptAside) {
            ++tally.ops;
            ++tally.busy;
            return true;
        }
        if (outcome.status != LockedEdits::Status::Busy) {
            out() << "failed: status " << int(outcome.status) << Qt::endl;
            return false;
        }
        ++tally.busy;
    }
}

int work(const QStringList &args)
{
    const QString host = QSysInfo::machineHostName();
    const bool timed = args.value(0) == QLatin1String("--seconds");
    const qint64 limit = (timed ? args.value(1) : args.value(0)).toLongLong();
    QElapsedTimer clock;
    clock.start();
    Tally tally;
    int i = 0;
    for (; timed ? clock.elapsed() < limit * 1000 : i < limit; ++i) {
        const bool done =
            until(tally, [&] { return NameLists::addNames(DataFiles::classListFile(), {className(host, i)}); })
            && until(tally, [&] {
                   return NameLists::addNames(*DataFiles::pupilListFile(kClassOfPupils),
                                                {pupilName(host, i)});
               })
            && until(tally, [&] { return LockedEdits::appendResult(resultsFileOf(host), record(i)); })
            && until(tally, [&] {
                   return LockedEdits::appendResult(resultsFileOf(kSharedPupil), record(i));
               });
        if (!done)
            return 1;
    }
    // Results still kept aside go in before the computer stops.
    while (LockedEdits::underLock([](FolderLock &) { return LockedEdits::Status::Ok; }).keptAside > 0)
        ;
    out() << host << " iterations=" << i << " ops=" << tally.ops
          << " longest_wait_ms=" << tally.longestWaitMs << " busy=" << tally.busy
          << " seconds=" << QString::number(clock.elapsed() / 1000.0, 'f', 2) << Qt::endl;
    return 0;
}

int hold(const QString &marker)
{
    FolderLock lock;
    if (lock.acquire() != FolderLock::Status::Acquired)
        return 1;
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.close();
    for (;;)
        ::pause();
}

QString causeName(LockedEdits::Status status)
{
    switch (status) {
    case LockedEdits::Status::FolderGone:
        return QStringLiteral("gone");
    case LockedEdits::Status::Busy:
        return QStringLiteral("busy");
    case LockedEdits::Status::ReadOnly:
        return QStringLiteral("readonly");
    case LockedEdits::Status::LockLost:
        return QStringLiteral("lost");
    default:
        return QStringLiteral("failed");
    }
}

// A whole exercise of one trial per point of score, for its log.
QStringList trialLog(int score)
{
    LoggedExercise exercise;
    exercise.level = 1;
    exercise.when = QDateTime::currentDateTime();
    exercise.speed = QStringLiteral("rapide");
    exercise.score = score;
    exercise.trials.append(TrialOutcome{1, QStringLiteral("lune"), QStringLiteral("lune"), {}, 3, 5});
    return TrialLog::format(exercise);
}

// Creates a file once the lock is waited for: the test then knows that the
// save is held up.
class MarkingWaiter : public FolderLock::Waiter
{
public:
    explicit MarkingWaiter(const QString &marker) : m_marker(marker) {}
    void pause(const LockHolder &, qint64, int pauseMs) override
    {
        if (!QFile::exists(m_marker))
            QFile(m_marker).open(QIODevice::WriteOnly);
        ::usleep(pauseMs * 1000);
    }
    void done() override {}

private:
    QString m_marker;
};

// Waits until the test removes the marker it is told to create.
void stallOn(const QString &marker)
{
    QFile(marker).open(QIODevice::WriteOnly);
    while (QFile::exists(marker))
        ::usleep(10000);
}

// The marker of "--stall MARKER" at the front of the arguments, taken off
// them; empty without one.
QString stallMarker(QStringList &args)
{
    if (args.value(0) != QLatin1String("--stall"))
        return QString();
    const QString marker = args.value(1);
    args = args.mid(2);
    return marker;
}

int renamePupil(QStringList args)
{
    const QString stall = stallMarker(args);
    ListChanges::Outcome outcome;
    const auto renamed = [&] {
        outcome = ListChanges::renamePupil(args.value(0), args.value(1), args.value(2),
                                           QDateTime::currentDateTime());
    };
    if (stall.isEmpty()) {
        renamed();
    } else {
        // The lock nests: the rename runs under the lock taken here.
        LockedEdits::underLock([&](FolderLock &) {
            stallOn(stall);
            renamed();
            return LockedEdits::Status::Ok;
        });
    }
    if (outcome.ok())
        out() << "ok" << Qt::endl;
    else
        out() << "failed " << outcome.problem << Qt::endl;
    return outcome.ok() ? 0 : 1;
}

int append(int score)
{
    const QString pupil = QStringLiteral("Paul");
    const LockedEdits::Outcome outcome = LockedEdits::saveResult(
        {resultsFileOf(pupil), record(score), *DataFiles::trialLogFile(pupil), trialLog(score)});
    if (outcome.status == LockedEdits::Status::Ok)
        out() << "ok replayed=" << outcome.replayed << Qt::endl;
    else if (outcome.status == LockedEdits::Status::KeptAside)
        out() << "kept " << outcome.keptAside << ' ' << causeName(outcome.cause) << Qt::endl;
    else
        out() << "failed " << causeName(outcome.status) << Qt::endl;
    return outcome.status == LockedEdits::Status::Ok
                   || outcome.status == LockedEdits::Status::KeptAside
               ? 0
               : 1;
}

// Problems found are printed; the count of them is returned.
int expectList(const QString &file, QStringList expected)
{
    const QStringList lines = TextFile::readLines(file);
    expected = NameOrder::sorted(expected);
    if (lines == expected)
        return 0;
    QStringList missing;
    for (const QString &name : expected)
        if (!lines.contains(name))
            missing.append(name);
    out() << file << ": " << lines.size() << " lines, " << expected.size() << " expected, "
          << missing.size() << " lost" << (missing.isEmpty() ? ", order or copies wrong" : "")
          << Qt::endl;
    return 1;
}

bool wholeRecord(const QString &line)
{
    static const QRegularExpression shape(QStringLiteral(
        "^   ([1-9]|10)        ( \\d{1,2}|100)         \\d\\d/\\d\\d/\\d{4}               (rapide|très rapide)$"));
    return shape.match(line).hasMatch();
}

int check(const QString &folder, const QStringList &computers)
{
    QDir::setCurrent(folder);
    QStringList classes, pupils;
    int problems = 0;
    int allRecords = 0;
    for (const QString &computer : computers) {
        const QString host = computer.section(u'=', 0, 0);
        const int iterations = computer.section(u'=', 1).toInt();
        allRecords += iterations;
        QStringList own;
        for (int i = 0; i < iterations; ++i) {
            classes.append(className(host, i));
            pupils.append(pupilName(host, i));
            own.append(record(i));
        }
        const QStringList lines = TextFile::readLines(resultsFileOf(host));
        // The date may have changed during the run: compare all but the date.
        auto undated = [](QStringList l) {
            static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d{4}"));
            for (QString &line : l)
                line.remove(date);
            return l;
        };
        if (undated(lines) != undated(own)) {
            out() << host << ".txt: " << lines.size() << " records, " << iterations << " expected"
                  << Qt::endl;
            ++problems;
        }
    }
    problems += expectList(DataFiles::classListFile(), classes);
    problems += expectList(*DataFiles::pupilListFile(kClassOfPupils), pupils);
    const QStringList shared = TextFile::readLines(resultsFileOf(kSharedPupil));
    const auto broken = std::count_if(shared.cbegin(), shared.cend(),
                                      [](const QString &l) { return !wholeRecord(l); });
    if (shared.size() != allRecords || broken > 0) {
        out() << kSharedPupil << ".txt: " << shared.size() << " records, " << allRecords
              << " expected, " << broken << " broken" << Qt::endl;
        ++problems;
    }
    const QStringList left = QDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : left) {
        if (name.startsWith(FolderLock::fileName())) {
            out() << "lock left behind: " << name << Qt::endl;
            ++problems;
        }
    }
    out() << (problems ? "LOST OR BROKEN" : "all names and records there") << Qt::endl;
    return problems ? 1 : 0;
}

int add(QStringList names)
{
    const QString stall = stallMarker(names);
    LockedEdits::Outcome outcome;
    if (stall.isEmpty()) {
        outcome = NameLists::addNames(DataFiles::classListFile(), names);
    } else {
        outcome = LockedEdits::underLock([&](FolderLock &) {
            QStringList list = TextFile::readLines(DataFiles::classListFile());
            stallOn(stall);
            for (const QString &name : names)
                list.insert(NameOrder::insertPosition(list, name), name);
            return LockedEdits::fromWrite(TextFile::rewrite(DataFiles::classListFile(), list));
        });
    }
    if (outcome.ok())
        out() << "ok" << Qt::endl;
    else
        out() << "failed " << causeName(outcome.status) << Qt::endl;
    return outcome.ok() ? 0 : 1;
}

// One program's run, across whatever happens to its share meanwhile.
int session()
{
    const QString folder = DataFolder::path();
    const int waiting = PendingResults::count(folder);
    const LockedEdits::Outcome start =
        waiting ? LockedEdits::underLock([](FolderLock &) { return LockedEdits::Status::Ok; })
                : LockedEdits::Outcome{};
    out() << "start replayed=" << start.replayed << " waiting=" << PendingResults::count(folder)
          << Qt::endl;
    // Line by line as the commands come: a buffered reader would wait for more.
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        const QString line = QString::fromUtf8(buffer).trimmed();
        const QString command = line.section(u' ', 0, 0);
        const QString argument = line.section(u' ', 1);
        if (command == QLatin1String("append"))
            append(argument.toInt());
        else if (command == QLatin1String("add"))
            add({argument});
        else
            out() << "unknown command " << command << Qt::endl;
    }
    return 0;
}

int renameIn(const QString &what, const QStringList &args)
{
    const QDateTime now = QDateTime::currentDateTime();
    const ListChanges::Outcome outcome =
        what == QLatin1String("rename-pupil")
            ? ListChanges::renamePupil(args.value(0), args.value(1), args.value(2), now)
            : ListChanges::renameClass(args.value(0), args.value(1), now);
    if (outcome.ok())
        out() << "ok" << Qt::endl;
    else
        out() << "refused " << outcome.problem << Qt::endl;
    return 0;
}

int startHere()
{
    const LockedEdits::Outcome outcome =
        LockedEdits::underLock([](FolderLock &) { return LockedEdits::Status::Ok; });
    static const char *const kinds[] = {"none", "finished", "undone", "blocked", "stopped"};
    out() << "start "
          << (outcome.status == LockedEdits::Status::Busy ? "busy"
                                                           : kinds[int(outcome.recovered.kind)])
          << Qt::endl;
    if (!outcome.recovered.message.isEmpty())
        out() << outcome.recovered.message << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    args.removeFirst();
    FolderLock::Timing timing = FolderLock::timing();
    for (qsizetype i = 0; i + 1 < args.size();) {
        if (args.at(i) == QLatin1String("--stale"))
            timing.staleMs = args.at(i + 1).toLongLong();
        else if (args.at(i) == QLatin1String("--wait"))
            timing.waitMs = args.at(i + 1).toLongLong();
        else {
            ++i;
            continue;
        }
        args.remove(i, 2);
    }
    FolderLock::setTiming(timing);
    DataFolder::setFromWorkingFolder();

    if (mode == QLatin1String("session"))
        return session();
    if (mode == QLatin1String("work"))
        return work(args);
    if (mode == QLatin1String("hold"))
        return hold(args.value(0));
    std::unique_ptr<MarkingWaiter> waiter;
    if (mode == QLatin1String("append") && args.value(1) == QLatin1String("--waiting")) {
        waiter = std::make_unique<MarkingWaiter>(args.value(2));
        FolderLock::setWaiter(waiter.get());
    }
    if (mode == QLatin1String("append"))
        return append(args.value(0).toInt());
    if (mode == QLatin1String("rename"))
        return renamePupil(args);
    if (mode == QLatin1String("add"))
        return add(args);
    if (mode == QLatin1String("rename-pupil") || mode == QLatin1String("rename-class"))
        return renameIn(mode, args);
    if (mode == QLatin1String("start"))
        return startHere();
    if (mode == QLatin1String("check"))
        return check(args.value(0), args.mid(1));
    std::fprintf(stderr, "usage: share_worker work|hold|append|rename|add|session|rename-pupil|rename-class|start|check …\n");
    return 2;
}
