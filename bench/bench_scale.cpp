// SPDX-License-Identifier: GPL-3.0-or-later
// Large classes: each scenario runs the real program's window on data far
// larger than a class usually makes, and prints how long the action took
// until the window was painted, and how long the event loop stood still at
// most (a heartbeat timer ticks every 5 ms; the longest gap is the freeze
// the teacher sees). Beside each, the data layer alone.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "BenchSupport.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultRecord.h"
#include "core/results/ClassSummary.h"
#include "core/results/ProgressSeries.h"
#include "core/results/ResultsCsv.h"
#include "core/results/ResultsDeletion.h"
#include "core/results/ResultsFiles.h"
#include "core/results/ReviewBoxes.h"
#include "core/results/ReviewCache.h"
#include "core/results/TrialLog.h"
#include "core/levels/LevelTable.h"
#include "core/store/TextFile.h"
#include "core/platform/LazyCharts.h"
#include "ui/progress/ClassTableWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/pupils/Pupils.h"
#include "ui/shell/MainWindow.h"
#include "ui/results/ResultWindows.h"
#include "ui/shell/Program.h"
#include "core/store/DataFiles.h"
#include "core/pupils/NameOrder.h"
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

namespace {

// Any freeze longer than this is flagged in the printed line as more than half a second.
constexpr double kFreezeLimitMs = 500;

qint64 now()
{
    return Bench::monotonicNs();
}

double msSince(qint64 from, qint64 to)
{
    return double(to - from) / 1e6;
}

// Stamps the end of every repaint pass, with the window it painted.
class PassWatch : public QObject
{
public:
    // One stamp per paint pass: the objectName of the top-level widget that was painted, and the
    // monotonic time when painting ended.
    struct Pass
    {
        QString window;
        qint64 end;
    };
    QList<Pass> passes;
    // The update or expose event is delivered here, by calling the object's own event(), before
    // the time is taken, so the stamp marks the end of the pass. It then returns true so Qt does
    // not deliver the event a second time. Every other event passes through untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        const bool pass = (type == QEvent::UpdateRequest || type == QEvent::Expose)
                          && (watched->isWidgetType() || watched->isWindowType());
        if (!pass)
            return false;
        watched->event(event);
        passes.append({windowName(watched), now()});
        return true;
    }
    // The end of the first pass of that window after the moment given.
    qint64 firstAfter(const QString &window, qint64 after) const
    {
        // Passes are stored in the order they happened, so the first match is the earliest pass of
        // that window at or after the moment given; -1 means none was seen.
        for (const Pass &p : passes)
            if (p.window == window && p.end >= after)
                return p.end;
        return -1;
    }

private:
    // A widget is named after its top-level window. A bare QWindow is matched against each
    // top-level widget's window handle. Anything else gets an empty name, which no search matches.
    static QString windowName(QObject *watched)
    {
        if (watched->isWidgetType())
            return static_cast<QWidget *>(watched)->window()->objectName();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == watched)
                return w->objectName();
        return QString();
    }
};

// All times are milliseconds from the moment the action started, except freezeMs, which comes from
// the heartbeat; -1 in paintedMs means no paint of the window was seen.
struct Outcome
{
    double handlerMs = 0; // the click's handler, files included
    double paintedMs = 0; // until the last repaint it caused was flushed
    double freezeMs = 0;  // longest stand-still of the event loop
};

// Runs the action from the event loop, as a click would, and waits until the
// window it concerns has been painted after it.
Outcome measure(PassWatch &passes, Bench::Heartbeat &heartbeat, const char *window,
                const std::function<void()> &action)
{
    // Heartbeat and pass list are reset after this first run, so earlier work counts neither as
    // freeze nor as a paint of this action.
    Bench::runEvents(100); // let earlier work settle
    Outcome o;
    qint64 start = 0, handled = 0;
    heartbeat.reset();
    passes.passes.clear();
    // A zero-delay timer runs the action from inside the event loop, as a click handler would run,
    // instead of from this function's own stack.
    QTimer::singleShot(0, [&] {
        start = now();
        action();
        handled = now();
    });
    // The action, its repaints and the heartbeat ticks all happen inside this run; a paint
    // arriving after it is not counted.
    Bench::runEvents(700);
    o.handlerMs = msSince(start, handled);
    // Only a pass that ended after the handler returned counts, so a repaint started before or
    // during the action is ignored.
    const qint64 painted = passes.firstAfter(QString::fromUtf8(window), handled);
    o.paintedMs = painted > 0 ? msSince(start, painted) : -1;
    o.freezeMs = heartbeat.longestMs();
    return o;
}

void print(const char *what, const Outcome &o)
{
    // Widths are fixed so the lines of all scenarios line up in columns.
    std::printf("  %-62s handler %7.1f ms, painted after %7.1f ms, longest freeze %7.1f ms %s\n",
                what, o.handlerMs, o.paintedMs, o.freezeMs,
                o.freezeMs <= kFreezeLimitMs ? "(<= 0.5 s)" : "(MORE THAN 0.5 s)");
    std::fflush(stdout);
}

template<typename F>
double timed(F &&f)
{
    // Times one direct call, with no event loop running, for the data-layer figures.
    const qint64 start = now();
    f();
    return msSince(start, now());
}

void printData(const char *what, double ms)
{
    std::printf("      data layer: %-56s %8.1f ms\n", what, ms);
    std::fflush(stdout);
}

QString pupilName(const char *prefix, int i)
{
    // The number is zero-padded to four digits, so pupilName("Élève", 7) gives "Élève 0007".
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(prefix)).arg(i, 4, 10, QLatin1Char('0'));
}

QStringList records(int count, int onlyLevel)
{
    QStringList lines;
    lines.reserve(count);
    const QDate first(2020, 9, 1);
    for (int i = 0; i < count; ++i) {
        // With onlyLevel 0 the levels cycle 1, 2, …, 10; otherwise every record is of that level.
        const int level = onlyLevel ? onlyLevel : i % 10 + 1;
        // The score (i*37) % 101 stays in 0..100 and scatters (i = 3 gives 10). Dates walk up to
        // 1999 days from the first one, and the speed alternates between the two texts.
        lines.append(ResultRecord::format(QString::number(level), (i * 37) % 101,
                                          first.addDays(i % 2000), ResultRecord::speedText(i % 2)));
    }
    return lines;
}

// A class list of `pupils` names, each with a results file of `perPupil`
// records (all of one level when `onlyLevel` is set).
void writeClass(const QString &className, const char *prefix, int pupils, int perPupil, int onlyLevel)
{
    QStringList names;
    // The records are built once and the same lines are written to every pupil's file.
    const QStringList lines = records(perPupil, onlyLevel);
    for (int i = 1; i <= pupils; ++i) {
        names.append(pupilName(prefix, i));
        TextFile::rewrite(*DataFiles::resultsFile(names.last()), lines);
    }
    // The class list is written only after all the results files exist.
    NameLists::rewritePupils(className, names);
}

// A trial log of `exercises` exercises on every level, one a day back from
// `today`, each trial on an entry of the level's delivered list, one in ten
// missed: the log a pupil would leave after `records` records.
QStringList trialLog(int exercises, const QDate &today)
{
    QMap<int, QStringList> entries = ReviewBoxes::allListEntries();
    QStringList lines;
    for (int n = 0; n < exercises; ++n) {
        LoggedExercise e;
        // Levels cycle through all Levels::Count levels. The dates run from `exercises` days
        // before today up to the day before today.
        e.level = 1 + n % Levels::Count;
        e.when = QDateTime(today.addDays(n - exercises), QTime(9, 0));
        // Every seventh exercise (n % 7 == 6) uses the review speed; all others are plain
        // "rapide".
        e.speed = n % 7 == 6 ? ReviewBoxes::reviewSpeed(QStringLiteral("rapide")) : QStringLiteral("rapide");
        e.score = 90;
        const QStringList &items = entries[e.level];
        for (int t = 1; t <= 20; ++t) {
            // The index steps by 13 per trial and by 7 per exercise. max(1, size) keeps the modulo
            // defined on an empty list, and value() then yields an empty entry. For example, n = 0
            // and t = 1 pick entry 13 % size.
            const QString item = items.value((n * 7 + t * 13) % std::max<qsizetype>(1, items.size()));
            TrialOutcome o{t, item, item, {}, 3, 4};
            // (n + t) % 10 == 0 holds for two of the twenty trials, one in ten, and those get a
            // wrong answer.
            if ((n + t) % 10 == 0)
                o.wrong = {QStringLiteral("autre")};
            e.trials.append(o);
        }
        lines += TrialLog::format(e);
    }
    return lines;
}

QWidget *topLevel(const char *name)
{
    // Only a visible window counts, so a window that has been closed but not yet deleted is not
    // found.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
            return w;
    return nullptr;
}

template<typename T>
T *childOf(const char *window, const char *name)
{
    QWidget *w = topLevel(window);
    return w ? w->findChild<T *>(QString::fromUtf8(name)) : nullptr;
}

void closeWindow(const char *name)
{
    // Nothing is clicked when the window or its button is missing, but events are still run so
    // deletions and repaints can settle.
    if (auto *fermer = childOf<QPushButton>(name, "cmdFermer"))
        fermer->click();
    Bench::runEvents(50);
}

// The save dialog answered with one path.
class SavingMessages : public Bench::PrintedMessages
{
public:
    // Every save dialog is answered with the same path, whatever its arguments; the path stays
    // empty until it is set.
    QString saveFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return path;
    }
    QString path;
};

// The progress window, the class table and the export on the big files.
void progressViews(PassWatch &passes, Bench::Heartbeat &heartbeat, const Services &base,
                   const QString &bigPupil)
{
    SavingMessages saving;
    Services services = base;
    // A copy of the services with only the messages replaced, so the export below writes to the
    // chosen path without a real dialog.
    services.messages = &saving;

    std::printf("\nfrmProgrèsElève, a results file of 100,000 records\n");
    print("open the window (read, lines, chart painted)",
          measure(passes, heartbeat, "frmProgrèsElève", [&] {
              (new ProgressWindow(services, QStringLiteral("CM2"), bigPupil))->show();
          }));
    closeWindow("frmProgrèsElève");
    PupilScores scores;
    printData("ResultsReader::readPupil", timed([&] { scores = ResultsReader::readPupil(bigPupil); }));
    printData("ProgressSeries::build, all levels",
              timed([&] { ProgressSeries::build(scores.records, 0, ProgressWindow::MaxPointsPerLine); }));

    std::printf("\nfrmTableauClasse, 200 pupils x 500 records\n");
    print("open the table", measure(passes, heartbeat, "frmTableauClasse", [&] {
              (new ClassTableWindow(services, QStringLiteral("CM2"), {}))->show();
          }));
    printData("ClassSummary::forClass", timed([&] { ClassSummary::forClass(QStringLiteral("CM2")); }));
    closeWindow("frmTableauClasse");

    // The names marked where a review is late: every trial log of the class
    // is read beside the window.
    std::printf("\nfrmTableauClasse, the same with a trial log of 500 exercises per pupil\n");
    const QStringList log = trialLog(500, services.clock->today());
    // The folder is made before any log is written into it, and every pupil of CM2 gets the same
    // log.
    TextFile::makeFolder(DataFiles::trialLogFolder());
    for (const QString &pupil : NameLists::pupilNames(QStringLiteral("CM2")))
        TextFile::rewrite(*DataFiles::trialLogFile(pupil), log);
    std::printf("      each log: %lld lines, %.1f MB\n", static_cast<long long>(log.size()),
                double(log.join(QStringLiteral("\r\n")).size()) / 1e6);
    // The table paints before the late reviews are known. The signal is connected before show() so
    // its moment can be stamped, and it is then awaited for up to 60 s after the click.
    const auto openMarked = [&](const char *what) {
        qint64 marked = 0, clicked = 0;
        const Outcome table = measure(passes, heartbeat, "frmTableauClasse", [&] {
            clicked = now();
            auto *w = new ClassTableWindow(services, QStringLiteral("CM2"), {});
            QObject::connect(w, &ClassTableWindow::lateReviewsMarked, [&marked] { marked = now(); });
            w->show();
        });
        print(what, table);
        while (marked == 0 && msSince(clicked, now()) < 60000)
            Bench::runEvents(50);
        // -1.0 is printed when the signal never came within the wait.
        std::printf("  %-62s %7.1f ms after the click\n", "  the late reviews marked",
                    marked > 0 ? msSince(clicked, marked) : -1.0);
    };
    // This computer has not read the logs yet, then has.
    QFile::remove(ReviewCache::filePath());
    openMarked("open the table, the logs read for the first time");
    closeWindow("frmTableauClasse");
    openMarked("open the table again, no log changed");
    int late = 0;
    const auto firstDue = [&] {
        // Each pass restarts the count, so only the last timed pass is printed below.
        late = 0;
        const auto due = ReviewCache::firstDue(NameLists::pupilNames(QStringLiteral("CM2")));
        for (const ReviewCache::Due &d : due)
            late += ReviewCache::late(d, services.clock->today());
    };
    printData("ReviewCache::firstDue, every log kept", timed(firstDue));
    // The cache is removed again so this second timing reads all 200 logs.
    QFile::remove(ReviewCache::filePath());
    printData("ReviewCache::firstDue, no log kept (200 logs read)", timed(firstDue));
    std::printf("      %d pupils marked\n", late);

    std::printf("\nExport of that class for a spreadsheet\n");
    // The export goes to the current folder under a name with a space in it.
    saving.path = QDir::current().filePath(QStringLiteral("export CM2.csv"));
    print("Exporter (tableur), the file written",
          measure(passes, heartbeat, "frmTableauClasse", [&] {
              // The click happens only if the table window is open and has its export button.
              if (auto *b = childOf<QPushButton>("frmTableauClasse", "cmdExporter"))
                  b->click();
          }));
    closeWindow("frmTableauClasse");
    ResultsCsv::Document doc;
    printData("ResultsCsv::forClass", timed([&] { doc = ResultsCsv::forClass(QStringLiteral("CM2")); }));
    printData("ResultsCsv::save", timed([&] { ResultsCsv::save(saving.path, doc.bytes); }));
    // Lines are counted by their CRLF ends, so the count includes the heading line.
    std::printf("      the file: %.1f MB, %d records, %lld lines with the heading\n",
                double(doc.bytes.size()) / 1e6, doc.records,
                static_cast<long long>(doc.bytes.count("\r\n")));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PassWatch passes;
    // Installed on the application, the filter sees the paint passes of every window the scenarios
    // open.
    app.installEventFilter(&passes);
    Bench::Heartbeat heartbeat;

    Bench::WorkFolder folder;
    folder.copyWordLists();
    std::printf("Scale benchmarks (%s platform), working folder %s\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(folder.path()));
    std::printf("Preparing the files...\n");
    std::fflush(stdout);

    QStringList classes;
    // A thousand padded class names, plus the three classes the scenarios use.
    for (int i = 1; i <= 1000; ++i)
        classes.append(QStringLiteral("Classe %1").arg(i, 4, 10, QLatin1Char('0')));
    classes.append({QStringLiteral("CM2"), QStringLiteral("CM2B"), QStringLiteral("Grande")});
    NameLists::rewriteClasses(classes);
    const QString bigPupil = QStringLiteral("Banc");
    // One pupil, outside any class list, with 100,000 records of all ten levels.
    TextFile::rewrite(*DataFiles::resultsFile(bigPupil), records(100000, 0));
    writeClass(QStringLiteral("CM2"), "Élève", 200, 500, 0);
    // CM2 holds records of all ten levels; CM2B holds records of level 4 only, so a level-4
    // display lists every one of its records.
    writeClass(QStringLiteral("CM2B"), "Enfant", 200, 500, 4);
    QStringList many;
    for (int i = 1; i <= 2000; ++i)
        many.append(pupilName(i % 2 ? "prénom" : "Prénom", 2001 - i));
    NameLists::rewritePupils(QStringLiteral("Grande"), many);

    Bench::PrintedMessages messages;
    LazyCharts charts(&messages);
    // Charts are created lazily, and both charts and messages are handed to the program run.
    Bench::ProgramRun run({.messages = &messages, .charts = &charts});
    run.start();
    Program &program = run.program();
    Classroom &classroom = program.classroom();
    Bench::runEvents(200);

    // 1. The chosen pupil's results: one file of 100,000 records.
    std::printf("\nfrmLecRésElCh, a results file of 100,000 records (%.1f MB)\n",
                double(TextFile::readAll(*DataFiles::resultsFile(bigPupil)).size()) / 1e6);
    // The results window reads the class and pupil currently set in the classroom, so both are set
    // first.
    classroom.setClassName(QStringLiteral("CM2"));
    classroom.setPupilName(bigPupil);
    print("open the window", measure(passes, heartbeat, "frmLecRésElCh", [&] { program.resultWindows().openPupilResults(); }));
    closeWindow("frmLecRésElCh");
    printData("TextFile::readAll of the file", timed([&] { TextFile::readAll(*DataFiles::resultsFile(bigPupil)); }));
    printData("ResultsFiles::pupilText", timed([&] { ResultsFiles::pupilText(bigPupil); }));

    // 2. All pupils of a class for one level: 200 pupils, 500 records each.
    std::printf("\nfrmLectRésultElèves, 200 pupils x 500 records\n");
    classroom.setPupilName(QString());
    print("open the window", measure(passes, heartbeat, "frmLectRésultElèves", [&] { program.resultWindows().openClassResults(); }));
    const auto afficher = [&](const char *className, const char *what, bool uniform) {
        classroom.setClassName(QString::fromUtf8(className));
        auto *niveau = childOf<QLineEdit>("frmLectRésultElèves", "txtNiveau");
        auto *button = childOf<QPushButton>("frmLectRésultElèves", "cmdAfficher");
        auto *effacer = childOf<QPushButton>("frmLectRésultElèves", "cmdEffacer");
        auto *list = childOf<QListWidget>("frmLectRésultElèves", "lstRésultElèves");
        // A missing control aborts only this display; the other scenarios still run.
        if (!niveau || !button || !effacer || !list) {
            std::printf("  (the window's controls were not found)\n");
            return;
        }
        // The list is cleared before each display, so the item count printed is only that
        // display's.
        effacer->click();
        // Every item of the list is one line of the same font: telling the
        // view so spares it measuring each item before the first paint.
        if (uniform)
            list->setUniformItemSizes(true);
        niveau->setText(QStringLiteral("4"));
        const Outcome o = measure(passes, heartbeat, "frmLectRésultElèves", [&] { button->click(); });
        print(qPrintable(QStringLiteral("Afficher level 4, %1: %2 items").arg(QLatin1String(what)).arg(list->count())), o);
        print("Effacer", measure(passes, heartbeat, "frmLectRésultElèves", [&] { effacer->click(); }));
    };
    afficher("CM2", "records of all ten levels", false);
    afficher("CM2B", "every record of level 4", false);
    // Uniform item sizes are set only on this third run, so the two CM2B lines compare the same
    // data with and without it.
    afficher("CM2B", "same, list told its items are alike", true);
    closeWindow("frmLectRésultElèves");
    printData("ResultsFiles::levelBlocks, records of all levels",
              timed([&] { ResultsFiles::levelBlocks(QStringLiteral("CM2"), QStringLiteral("4")); }));
    printData("ResultsFiles::levelBlocks, every record of the level",
              timed([&] { ResultsFiles::levelBlocks(QStringLiteral("CM2B"), QStringLiteral("4")); }));

    progressViews(passes, heartbeat, program.services(), bigPupil);

    // 3. The pupil dialog over 2,000 names.
    std::printf("\nfrmEntréeChoixElève, a class of 2,000 pupils\n");
    classroom.setClassName(QStringLiteral("Grande"));
    classroom.setPupilName(QString());
    print("open the dialog",
          measure(passes, heartbeat, "frmEntréeChoixElève", [&] { program.openPupilDialog(); }));
    const auto dialogChild = [&](const char *name) { return childOf<QWidget>("frmEntréeChoixElève", name); };
    if (auto *box = qobject_cast<QLineEdit *>(dialogChild("Combo1"))) {
        // A name not yet on the list, so Ajouter adds it.
        box->setText(QStringLiteral("Nouvel élève"));
        print("Ajouter a name", measure(passes, heartbeat, "frmEntréeChoixElève", [&] {
                  if (auto *b = qobject_cast<QPushButton *>(dialogChild("cmdAjouter")))
                      b->click();
              }));
        // "prénom 2000" is on the list (i = 1). OK closes the dialog and saves the list, so the
        // paint awaited is that of frmDébut.
        box->setText(pupilName("prénom", 2000));
        print("OK on a listed name (the list of 2,001 is saved)", measure(passes, heartbeat, "frmDébut", [&] {
                  if (auto *b = qobject_cast<QPushButton *>(dialogChild("cmdOK")))
                      b->click();
              }));
    }
    Bench::runEvents(100);
    classroom.setPupilName(QString());
    // The dialog now opens over the saved list of 2,001 names.
    print("open the dialog again", measure(passes, heartbeat, "frmEntréeChoixElève", [&] { program.openPupilDialog(); }));
    if (auto *box = qobject_cast<QLineEdit *>(dialogChild("Combo1"))) {
        box->setText(pupilName("prénom", 2000));
        if (auto *b = qobject_cast<QPushButton *>(dialogChild("cmdOK")))
            b->click();
    }
    Bench::runEvents(100);
    // Times reading the names together with sorting them, as the dialog has to do.
    printData("NameLists::pupilNames + sorted",
              timed([&] { NameOrder::sorted(NameLists::pupilNames(QStringLiteral("Grande"))); }));

    // 4. Deleting the results of a class of 200 pupils.
    std::printf("\nDeleting the results of all pupils of a class of 200 (500 records each)\n");
    classroom.setClassName(QStringLiteral("CM2"));
    classroom.setPupilName(QString());
    // Timed until frmDébut repaints after the deletion.
    print("mnuSuppRésultatsElèves, confirmed", measure(passes, heartbeat, "frmDébut", [&] { program.resultWindows().deleteClassResults(); }));
    // The other class is deleted directly, with the run's clock, so the data layer is timed
    // without any window.
    printData("ResultsDeletion::deleteClass (the other class of 200)",
              timed([&] { ResultsDeletion::deleteClass(QStringLiteral("CM2B"), run.services().clock->now()); }));
    // The load average is printed so figures from a busy machine can be told apart.
    std::printf("\n(load average %s)\n", qPrintable(Bench::loadAverage()));
    return 0;
}
