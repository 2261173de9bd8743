// SPDX-License-Identifier: GPL-3.0-or-later
// The word editors' hints on a whole delivered list: the rules of the level,
// the fit of every entry in the exercise's fonts and the French spelling, as
// the editor computes them after the teacher stops typing. The dictionary is
// read once, on the editor's first question; its load is shown apart.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "BenchSupport.h"
#include "core/platform/Speller.h"
#include "core/store/TextFile.h"
#include "core/editing/ListHints.h"
#include "core/levels/LevelTable.h"
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int runs = 50;
    std::printf("%-10s %8s %12s %14s %12s\n", "list", "entries", "rules+fit", "with spelling",
                "max");
    Speller speller;
    const qint64 loadStart = Bench::monotonicNs();
    speller.available();
    const double loadMs = double(Bench::monotonicNs() - loadStart) / 1e6;
    for (int level : {4, 5, 9, 10}) {
        QStringList entries = TextFile::readLines(
            QStringLiteral(CLIGNOMOT_ASSETS_DIR "/Fichier%1.txt").arg(level));
        entries.resize(Levels::level(level).lineCount());
        QVector<double> plain, spelled;
        for (int run = 0; run < runs; ++run) {
            qint64 t0 = Bench::monotonicNs();
            ListHints::compute(level, entries, nullptr);
            const qint64 t1 = Bench::monotonicNs();
            ListHints::compute(level, entries, &speller);
            const qint64 t2 = Bench::monotonicNs();
            plain.append(double(t1 - t0) / 1e6);
            spelled.append(double(t2 - t1) / 1e6);
        }
        const Bench::Stats s = Bench::stats(spelled);
        std::printf("%-10s %8lld %9s ms %11s ms %9s ms\n",
                    qPrintable(QStringLiteral("Fichier%1").arg(level)), (long long)entries.size(),
                    qPrintable(Bench::ms(Bench::median(plain))), qPrintable(Bench::ms(s.median)),
                    qPrintable(Bench::ms(s.max)));
    }
    std::printf("dictionary load (once per program): %s ms\n", qPrintable(Bench::ms(loadMs, 1)));
    return 0;
}
