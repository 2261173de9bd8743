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
//       appends one record of score SCORE to "Paul.txt"; prints "ok",
//       "kept N" (kept aside on this computer, N waiting) or "failed"
//   share_worker add NAME…
//       adds the class names to CLASSES.txt as the class dialog's OK does;
//       prints "ok" or "failed"
//   share_worker session
//       a program left open: reads "append SCORE" and "add NAME…" lines from
//       its standard input and does each as above, until the input ends
//   share_worker check FOLDER HOST=ITERATIONS…
//       checks the folder as the server holds it: every name and record of
//       each computer there once, lists whole and sorted, no lock left.
#include "data/FolderLock.h"
#include "data/LockedEdits.h"
#include "data/NameLists.h"
#include "data/ResultRecord.h"
#include "data/ResultsFiles.h"
#include "data/TextFile.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>
#include <csignal>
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
    return ResultsFiles::resultsFile(pupil).value_or(QString());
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
            until(tally, [&] { return LockedEdits::addNames(NameLists::classListFile(), {className(host, i)}); })
            && until(tally, [&] {
                   return LockedEdits::addNames(*NameLists::pupilListFile(kClassOfPupils),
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

int append(int score)
{
    const LockedEdits::Outcome outcome = LockedEdits::appendResult(
        resultsFileOf(QStringLiteral("Paul")), record(score));
    if (outcome.status == LockedEdits::Status::Ok)
        out() << "ok replayed=" << outcome.replayed << Qt::endl;
    else if (outcome.status == LockedEdits::Status::KeptAside)
        out() << "kept " << outcome.keptAside << Qt::endl;
    else
        out() << "failed" << Qt::endl;
    return outcome.status == LockedEdits::Status::Ok
                   || outcome.status == LockedEdits::Status::KeptAside
               ? 0
               : 1;
}

// Problems found are printed; the count of them is returned.
int expectList(const QString &file, QStringList expected)
{
    const QStringList lines = TextFile::readLines(file);
    expected = NameLists::sorted(expected);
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
    problems += expectList(NameLists::classListFile(), classes);
    problems += expectList(*NameLists::pupilListFile(kClassOfPupils), pupils);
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

int add(const QStringList &names)
{
    const bool ok = LockedEdits::addNames(NameLists::classListFile(), names).ok();
    out() << (ok ? "ok" : "failed") << Qt::endl;
    return ok ? 0 : 1;
}

int session()
{
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString command = words.takeFirst();
        if (command == QLatin1String("append"))
            append(words.value(0).toInt());
        else if (command == QLatin1String("add"))
            add(words);
        else
            out() << "unknown: " << line << Qt::endl;
    }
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

    if (mode == QLatin1String("work"))
        return work(args);
    if (mode == QLatin1String("hold"))
        return hold(args.value(0));
    if (mode == QLatin1String("append"))
        return append(args.value(0).toInt());
    if (mode == QLatin1String("add"))
        return add(args);
    if (mode == QLatin1String("check"))
        return check(args.value(0), args.mid(1));
    if (mode == QLatin1String("session"))
        return session();
    std::fprintf(stderr, "usage: share_worker work|hold|append|add|session|check …\n");
    return 2;
}
