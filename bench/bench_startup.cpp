// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of the program against a minimal Qt Widgets
// program that shows one empty window (and the same with one line of text),
// all built by this project, all started in a working folder with the ten word lists, a 1,000-line
// CLASSES.txt and a default pupil.
//
// Two ways, each run several times (median after one warm-up run):
//  - from outside, the real executables under a private Xvfb: the X server
//    tells when the window is mapped, and reading the window back tells
//    when it was drawn; peak memory is VmHWM of the running process then;
//  - from inside, the same main() linked with a probe that stops the process
//    once the first window is painted and flushed (offscreen and xcb); peak
//    memory is ru_maxrss then.
#include "BenchSupport.h"
#include "XWatch.h"
#include "data/DefaultPupil.h"
#include "data/NameLists.h"
#include "data/ResultRecord.h"
#include "data/TextFile.h"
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
    NameLists::EnregistrerClasses(classes);
    QStringList pupils;
    for (int i = 1; i < 30; ++i)
        pupils.append(QStringLiteral("Élève %1").arg(i, 2, 10, QLatin1Char('0')));
    pupils.append(kPupil);
    NameLists::EnregistrerEleves(kClass, pupils);
    DefaultPupil::write({kClass, kPupil});
    QStringList records;
    for (int i = 0; i < 100; ++i)
        records.append(ResultRecord::format(QString::number(i % 10 + 1), 60 + i % 40,
                                            QDate(2024, 1, 1).addDays(i), ResultRecord::speedText(i % 2)));
    TextFile::rewrite(ResultRecord::fileName(kPupil), records);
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

bool within(const QVector<double> &minimal, const QVector<double> &ours, double factor)
{
    return !minimal.isEmpty() && !ours.isEmpty()
           && Bench::median(ours) <= factor * Bench::median(minimal);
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
    }

    std::printf("Start-up, median of %d runs after a warm-up (load average %s)\n", runs,
                qPrintable(Bench::loadAverage()));
    std::printf("Working folder: ten word lists, a 1,000-line CLASSES.txt, a default pupil.\n");
    std::printf("  %-44s %9s %9s %9s %7s %7s\n", "", "minimal", "+ text", "Clignomot", "ratio",
                "/ text");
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
    std::printf("target (time and memory within 1.3 x the minimal program, %s): time %s, memory %s\n",
                outsideOk ? "real executables" : "offscreen probes",
                within(judged[0].paintedMs, judged[2].paintedMs, 1.3) ? "met" : "NOT met",
                within(judged[0].peakMiB, judged[2].peakMiB, 1.3) ? "met" : "NOT met");
    return 0;
}
