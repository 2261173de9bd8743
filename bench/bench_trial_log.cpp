// SPDX-License-Identifier: GPL-3.0-or-later
// The trial log: how long one exercise's append takes (the end screen waits
// for it), and how long "Mots à retravailler" takes to fill for a class of
// 30 pupils with 200 exercises each (120,000 trials). The window reads the
// logs in its constructor, on the GUI thread, so that time is also the
// longest the event loop stands still. Then the review: one pupil's review
// exercise planned from their log (read, boxes, due items, 20 trials), and
// the class's common difficulties from all 30 logs.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "BenchSupport.h"
#include "core/pupils/NameLists.h"
#include "core/results/TrialLog.h"
#include "core/results/ConfusionModel.h"
#include "core/results/ReviewBoxes.h"
#include "core/platform/SystemServices.h"
#include "ui/results/WordsToReviewWindow.h"
#include "core/store/DataFiles.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

LoggedExercise exercise(int n)
{
    static const QStringList words{QStringLiteral("bain"), QStringLiteral("dain"),
                                   QStringLiteral("pain"), QStringLiteral("main"),
                                   QStringLiteral("gain"), QStringLiteral("nain"),
                                   QStringLiteral("sain"), QStringLiteral("vain")};
    LoggedExercise e;
    e.level = 1 + n % 10;
    e.when = QDateTime(QDate(2026, 1, 1).addDays(n % 300), QTime(10, 0));
    e.speed = QStringLiteral("rapide");
    for (int t = 1; t <= 20; ++t) {
        TrialOutcome o;
        o.number = t;
        o.answer = words.at((n + t) % words.size());
        o.flashed = o.answer;
        if ((n + t) % 5 == 0)
            o.wrong.append(words.at((n + 3 * t) % words.size()));
        o.ticks = 2 + t % 4;
        o.points = 5;
        e.trials.append(o);
    }
    return e;
}

double msSince(qint64 from)
{
    return double(Bench::monotonicNs() - from) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    // One exercise's append, as at the end of an exercise.
    QList<double> appends;
    for (int i = 0; i < 50; ++i) {
        const qint64 start = Bench::monotonicNs();
        TrialLog::append(QStringLiteral("Seul"), exercise(i));
        appends.append(msSince(start));
    }
    std::sort(appends.begin(), appends.end());
    std::printf("append of one exercise: median %.2f ms, worst %.2f ms (budget 20 ms)\n",
                appends.at(appends.size() / 2), appends.last());

    QStringList pupils;
    for (int p = 1; p <= 30; ++p) {
        const QString pupil = QStringLiteral("Élève %1").arg(p);
        pupils.append(pupil);
        QStringList lines;
        for (int n = 0; n < 200; ++n)
            lines += TrialLog::format(exercise(p * 1000 + n));
        TextFile::appendLines(*DataFiles::trialLogFile(pupil), lines);
    }
    NameLists::rewritePupils(QStringLiteral("CM1"), pupils);

    const Bench::ProgramServices services;
    const qint64 start = Bench::monotonicNs();
    auto *window = new WordsToReviewWindow(services.services(), pupils.first(), QStringLiteral("CM1"));
    window->show();
    QApplication::processEvents();
    const double opened = msSince(start);
    std::printf("Mots à retravailler, class of 30 x 200 exercises (120,000 trials): shown in "
                "%.0f ms (budget 500 ms), the event loop blocked as long\n",
                opened);
    const qint64 switchStart = Bench::monotonicNs();
    window->findChild<QComboBox *>(QStringLiteral("cboQui"))->setCurrentIndex(1);
    QApplication::processEvents();
    std::printf("switch to the whole class: %.0f ms, %d items\n", msSince(switchStart),
                window->model().rowCount());
    delete window;

    // A review exercise of level 1, planned as the exercise screen would.
    const QStringList entries{QStringLiteral("bain"), QStringLiteral("dain"), QStringLiteral("pain"),
                              QStringLiteral("main"), QStringLiteral("gain"), QStringLiteral("nain"),
                              QStringLiteral("sain"), QStringLiteral("vain")};
    QList<double> plans;
    int planned = 0;
    for (int i = 0; i < 20; ++i) {
        const qint64 planStart = Bench::monotonicNs();
        const QVector<LoggedExercise> log = TrialLog::read(pupils.at(i)).exercises;
        const ReviewBoxes::Review review = ReviewBoxes::build(log, 1, entries);
        const auto due = ReviewBoxes::due(review, QDate(2027, 1, 1));
        MtRandom random;
        random.seedFromClock();
        planned = int(ReviewBoxes::plan(due, ReviewBoxes::knownItems(log, 1, entries, review),
                                        random)
                          .size());
        plans.append(msSince(planStart));
    }
    std::sort(plans.begin(), plans.end());
    std::printf("review exercise from a log of 200 exercises (read, boxes, %d trials planned): "
                "median %.1f ms, worst %.1f ms (budget 50 ms)\n",
                planned, plans.at(plans.size() / 2), plans.last());

    const qint64 classStart = Bench::monotonicNs();
    QVector<PupilLog> logs;
    for (const QString &pupil : std::as_const(pupils))
        logs.append({pupil, TrialLog::read(pupil).exercises});
    const auto common = ReviewBoxes::difficulties(logs);
    std::printf("common difficulties of a class of 30 x 200 exercises (logs read): %.0f ms, "
                "%d items marked (the class view's budget is 500 ms)\n",
                msSince(classStart), int(common.size()));
    return 0;
}
