// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of the program against a minimal Qt Widgets
// program that shows one empty window, and against the same with a menu bar
// and one line of text (the honest floor: any window with text loads the
// fonts), all built by this project, all started in a working folder with the
// ten word lists, a 1,000-line CLASSES.txt and a default pupil. Then the
// freeze of the first sound and of the first print after a start, whose
// libraries are loaded only then.
//
// Two ways, each run several times (median after one warm-up run):
//  - from outside, the real executables under a private Xvfb: the X server
//    tells when the window is mapped, and reading the window back tells
//    when it was drawn; peak memory is VmHWM of the running process then;
//  - from inside, the same main() linked with a probe that stops the process
//    once the first window is painted and flushed (offscreen and xcb); peak
//    memory is ru_maxrss then.
// Budgets, against the window with a menu bar and text: start to window
// mapped and start to first paint within 1.2 times, peak memory within 1.15
// times (judged on the real executables under Xvfb, else on the offscreen
// probes); the first sound and the first print freeze the window for no more
// than 100 ms (median of the runs).
#include "BenchSupport.h"
#include "XWatch.h"
#include "core/pupils/DefaultPupil.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "core/store/DataFiles.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <cstdio>

namespace {

const QString kClass = QStringLiteral("CM1 Les Tilleuls");
const QString kPupil = QStringLiteral("Léa Martin");

void prepareFolder(Bench::WorkFolder &folder)
{
    folder.copyWordLists();
    QStringList classes;
    for (int i = 1; i <= 1000; ++i)
        classes.append(QStringLiteral("Classe %1").arg(i, 4, 10, QLatin1Char('0')));
    classes.append(kClass);
    classes.removeAt(0); // 1,000 lines, the default pupil's class among them
    NameLists::rewriteClasses(classes);
    QStringList pupils;
    for (int i = 1; i < 30; ++i)
        pupils.append(QStringLiteral("Élève %1").arg(i, 2, 10, QLatin1Char('0')));
    pupils.append(kPupil);
    NameLists::rewritePupils(kClass, pupils);
    DefaultPupil::write({kClass, kPupil});
    QStringList records;
    for (int i = 0; i < 100; ++i)
        records.append(ResultRecord::format(QString::number(i % 10 + 1), 60 + i % 40,
                                            QDate(2024, 1, 1).addDays(i), ResultRecord::speedText(i % 2)));
    TextFile::rewrite(*DataFiles::resultsFile(kPupil), records);
}

qint64 peakKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

struct Figures
{
    QVector<double> shownMs; // for the probes: the application object made
    QVector<double> paintedMs;
    QVector<double> peakMiB;
};

QProcessEnvironment environment(const QString &platform, const QString &display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

// The real executable, watched from the X server.
void outside(const QString &program, const QString &folder, const QString &display, XWatch &watch,
             Figures &into)
{
    QProcess p;
    p.setProcessEnvironment(environment(QStringLiteral("xcb"), display));
    p.setWorkingDirectory(folder);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    watch.listen();
    const qint64 start = Bench::monotonicNs();
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return;
    const XWatch::Times t = watch.wait(p.processId(), 20000, [&] { return p.state() == QProcess::Running; });
    const qint64 peak = peakKiB(p.processId());
    p.kill();
    p.waitForFinished(5000);
    if (t.shown < 0 || t.painted < 0)
        return;
    into.shownMs.append(double(t.shown - start) / 1e6);
    into.paintedMs.append(double(t.painted - start) / 1e6);
    into.peakMiB.append(double(peak) / 1024.0);
}

// The same main() with the probe linked in.
void inside(const QString &program, const QString &folder, const QString &platform,
            const QString &display, Figures &into)
{
    QProcess p;
    p.setProcessEnvironment(environment(platform, display));
    p.setWorkingDirectory(folder);
    p.setStandardErrorFile(QProcess::nullDevice());
    const qint64 start = Bench::monotonicNs();
    p.start(program, {});
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(5000);
        return;
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 4 && f[0] == "PROBE") {
            into.shownMs.append(double(f[1].toLongLong() - start) / 1e6);
            into.paintedMs.append(double(f[2].toLongLong() - start) / 1e6);
            into.peakMiB.append(double(f[3].toLongLong()) / 1024.0);
        }
    }
}

void line(const char *what, const Figures *kinds, QVector<double> Figures::*field, int decimals)
{
    const QVector<double> &minimal = kinds[0].*field, &text = kinds[1].*field, &ours = kinds[2].*field;
    if (minimal.isEmpty() || ours.isEmpty())
        return;
    const double m = Bench::median(minimal), t = Bench::median(text), o = Bench::median(ours);
    std::printf("  %-44s %9s %9s %9s %7s %7s\n", what, qPrintable(Bench::ms(m, decimals)),
                qPrintable(Bench::ms(t, decimals)), qPrintable(Bench::ms(o, decimals)),
                qPrintable(Bench::ratio(o, m)), qPrintable(Bench::ratio(o, t)));
}

void budget(const char *what, const QVector<double> &floor, const QVector<double> &ours,
            double factor, int &met, int &judged)
{
    if (floor.isEmpty() || ours.isEmpty()) {
        std::printf("  %-34s not measured\n", what);
        return;
    }
    const double f = Bench::median(floor), o = Bench::median(ours);
    const bool ok = o <= factor * f;
    ++judged;
    met += ok ? 1 : 0;
    std::printf("  %-34s %5.2f x (budget %.2f x): %s\n", what, o / f, factor, ok ? "met" : "NOT met");
}

// The first sound or print of a fresh program (bench_first_use): the
// longest freeze of each run.
struct FirstUse
{
    QVector<double> freezeMs;
};

void firstUse(const QString &program, const QString &what, const QString &folder,
              const QString &platform, const QString &display, FirstUse &into)
{
    QProcess p;
    QProcessEnvironment env = environment(platform, display);
    // No print server answers: the report is kept as a PDF, never sent to a
    // real printer of the machine running the bench.
    env.insert(QStringLiteral("CUPS_SERVER"), folder + QStringLiteral("/no-cupsd.sock"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, {what});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return;
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2 && f[0] == "FIRST_USE")
            into.freezeMs.append(f[1].toDouble());
    }
}

constexpr double kFirstUseFreezeMs = 100;

bool firstUseLine(const char *what, const FirstUse &f)
{
    if (f.freezeMs.isEmpty()) {
        std::printf("  %-34s not measured\n", what);
        return false;
    }
    const Bench::Stats z = Bench::stats(f.freezeMs);
    const bool ok = z.median <= kFirstUseFreezeMs;
    std::printf("  %-34s longest freeze median %6.1f ms, max %6.1f ms (budget %.0f ms): %s\n",
                what, z.median, z.max, kFirstUseFreezeMs, ok ? "met" : "NOT met");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Start-up time and peak memory."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Measured runs of each kind."),
                      QStringLiteral("n"), QStringLiteral("10")});
    parser.process(app);
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    Bench::WorkFolder folder;
    prepareFolder(folder);

    Bench::XServer xserver;
    const bool x = xserver.start();
    std::unique_ptr<XWatch> watch;
    if (x)
        watch = std::make_unique<XWatch>(xserver.display());
    const bool outsideOk = watch && watch->ok();

    const QString bin = QCoreApplication::applicationDirPath();
    // 0: the minimal window, 1: the same with one line of text, 2: Clignomot.
    const QString programs[3] = {bin + QStringLiteral("/bench_minimal_window"),
                                 bin + QStringLiteral("/bench_minimal_text"),
                                 QStringLiteral(CLIGNOMOT_EXECUTABLE)};
    const QString probes[3] = {bin + QStringLiteral("/bench_probe_minimal"),
                               bin + QStringLiteral("/bench_probe_minimal_text"),
                               bin + QStringLiteral("/bench_probe_clignomot")};

    const QString firstUseProgram = bin + QStringLiteral("/bench_first_use");
    FirstUse soundOff, printOff, soundX, printX;

    Figures outsideX[3], insideOff[3], insideX[3];
    for (int run = 0; run <= runs; ++run) {
        Figures discard[3];
        const bool warmUp = run == 0;
        for (int k = 0; k < 3; ++k) {
            const int which = (run + k) % 3; // each program goes first in turn
            if (outsideOk)
                outside(programs[which], folder.path(), xserver.display(), *watch,
                        warmUp ? discard[which] : outsideX[which]);
            inside(probes[which], folder.path(), QStringLiteral("offscreen"), QString(),
                   warmUp ? discard[which] : insideOff[which]);
            if (x)
                inside(probes[which], folder.path(), QStringLiteral("xcb"), xserver.display(),
                       warmUp ? discard[which] : insideX[which]);
        }
        if (warmUp)
            continue;
        firstUse(firstUseProgram, QStringLiteral("sound"), folder.path(), QStringLiteral("offscreen"),
                 QString(), soundOff);
        firstUse(firstUseProgram, QStringLiteral("print"), folder.path(), QStringLiteral("offscreen"),
                 QString(), printOff);
        if (x) {
            firstUse(firstUseProgram, QStringLiteral("sound"), folder.path(), QStringLiteral("xcb"),
                     xserver.display(), soundX);
            firstUse(firstUseProgram, QStringLiteral("print"), folder.path(), QStringLiteral("xcb"),
                     xserver.display(), printX);
        }
    }

    std::printf("Start-up, median of %d runs after a warm-up (load average %s)\n", runs,
                qPrintable(Bench::loadAverage()));
    std::printf("Working folder: ten word lists, a 1,000-line CLASSES.txt, a default pupil.\n");
    std::printf("  %-44s %9s %9s %9s %7s %7s\n", "", "minimal", "+ text", "Clignomot", "ratio",
                "/ text");
    std::printf("  (minimal: one empty window; + text: a menu bar and one line of text)\n");
    if (outsideOk) {
        std::printf(" real executables under Xvfb, seen from the X server:\n");
        line("process start -> window shown, ms", outsideX, &Figures::shownMs, 1);
        line("process start -> window painted, ms", outsideX, &Figures::paintedMs, 1);
        line("peak memory then (VmHWM), MiB", outsideX, &Figures::peakMiB, 1);
    } else {
        std::printf(" (no Xvfb: the real executables were not measured from outside)\n");
    }
    std::printf(" same main() with the probe linked in, offscreen:\n");
    line("process start -> application object made, ms", insideOff, &Figures::shownMs, 1);
    line("process start -> first paint flushed, ms", insideOff, &Figures::paintedMs, 1);
    line("peak memory then (ru_maxrss), MiB", insideOff, &Figures::peakMiB, 1);
    if (x) {
        std::printf(" same main() with the probe linked in, xcb:\n");
        line("process start -> application object made, ms", insideX, &Figures::shownMs, 1);
        line("process start -> first paint flushed, ms", insideX, &Figures::paintedMs, 1);
        line("peak memory then (ru_maxrss), MiB", insideX, &Figures::peakMiB, 1);
    }

    const Figures *judged = outsideOk ? outsideX : insideOff;
    std::printf("Budgets against the window with a menu bar and text (%s):\n",
                outsideOk ? "real executables under Xvfb" : "offscreen probes");
    int met = 0, counted = 0;
    // The probes have no "mapped" moment: the offscreen window is painted
    // as soon as it is shown.
    budget(outsideOk ? "start -> window mapped" : "start -> application object", judged[1].shownMs,
           judged[2].shownMs, 1.2, met, counted);
    budget("start -> first paint", judged[1].paintedMs, judged[2].paintedMs, 1.2, met, counted);
    budget("peak memory", judged[1].peakMiB, judged[2].peakMiB, 1.15, met, counted);
    std::printf("First use after a start, %d fresh processes each:\n", runs);
    int firstMet = 0;
    firstMet += firstUseLine("first sound, offscreen", soundOff);
    firstMet += firstUseLine("first print, offscreen", printOff);
    int firstCounted = 2;
    if (x) {
        firstMet += firstUseLine("first sound, xcb", soundX);
        firstMet += firstUseLine("first print, xcb", printX);
        firstCounted += 2;
    }
    std::printf("%d of %d start-up budgets met, %d of %d first-use budgets met\n", met, counted,
                firstMet, firstCounted);
    return 0;
}
