// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ProgressSeries.h"
#include <QDateTime>
#include <QtTest>

// The lines of the progress chart: one per level and speed played, points in
// date order, the records of one day spread across it in file order.
class TestProgressSeries : public QObject
{
    Q_OBJECT
private slots:
    void linesPerLevelAndSpeed();
    void oneLevel();
    void bestAndLast();
    void longLineKeepsItsOutline();
    void otherSpeedsAndThresholds();
};

namespace {

double dayMs(const QDate &d)
{
    return double(d.startOfDay().toMSecsSinceEpoch());
}

// File order is not date order: a file copied from another computer may
// hold older records after newer ones.
QList<ScoreRecord> fixture()
{
    return {
        {4, 60, QDate(2008, 3, 10), 0},
        {1, 30, QDate(2008, 3, 12), 0},
        {4, 80, QDate(2008, 3, 5), 0},
        {4, 70, QDate(2008, 3, 10), 1},
        {1, 95, QDate(2008, 3, 12), 0},
        {4, 90, QDate(2008, 3, 10), 0},
    };
}

} // namespace

void TestProgressSeries::linesPerLevelAndSpeed()
{
    const auto lines = ProgressSeries::build(fixture());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].level, 1);
    QCOMPARE(lines[0].criterion, 0);
    QCOMPARE(lines[1].level, 4);
    QCOMPARE(lines[1].criterion, 0);
    QCOMPARE(lines[2].level, 4);
    QCOMPARE(lines[2].criterion, 1);

    // Level 1: two records the same day, in file order, across that day.
    const double day12 = dayMs(QDate(2008, 3, 12));
    QCOMPARE(lines[0].points.size(), 2);
    QCOMPARE(lines[0].points[0], QPointF(day12 + 0.25 * 86400000, 30));
    QCOMPARE(lines[0].points[1], QPointF(day12 + 0.75 * 86400000, 95));

    // Level 4 rapide: the 5th first, then the two of the 10th in file order;
    // the "très rapide" of the 10th sits between them on that day.
    const double day10 = dayMs(QDate(2008, 3, 10));
    const QList<QPointF> fast = lines[1].points;
    QCOMPARE(fast.size(), 3);
    QCOMPARE(fast[0], QPointF(dayMs(QDate(2008, 3, 5)) + 0.5 * 86400000, 80));
    QCOMPARE(fast[1], QPointF(day10 + 86400000.0 / 6, 60));
    QCOMPARE(fast[2], QPointF(day10 + 86400000.0 * 5 / 6, 90));
    QCOMPARE(lines[2].points, (QList<QPointF>{QPointF(day10 + 86400000.0 / 2, 70)}));
}

void TestProgressSeries::oneLevel()
{
    const auto lines = ProgressSeries::build(fixture(), 1);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].level, 1);
    QVERIFY(ProgressSeries::build(fixture(), 7).isEmpty());
    QVERIFY(ProgressSeries::build({}).isEmpty());
}

void TestProgressSeries::bestAndLast()
{
    const auto stats = ProgressSeries::stats(fixture());
    QCOMPARE(stats.size(), 2);
    QCOMPARE(stats[0].level, 1);
    QCOMPARE(stats[0].best, 95);
    QCOMPARE(stats[0].last, 95);
    QCOMPARE(stats[0].count, 2);
    QCOMPARE(stats[1].level, 4);
    QCOMPARE(stats[1].best, 90);
    QCOMPARE(stats[1].last, 90); // the last of the 10th in file order
    QCOMPARE(stats[1].count, 4);

    // A review, however good, is kept apart: not a point, not the best.
    QList<ScoreRecord> withReview = fixture();
    ScoreRecord review{4, 100, QDate(2030, 1, 1), ScoreRecord::Rapide};
    review.review = true;
    withReview.append(review);
    const auto reviewed = ProgressSeries::stats(withReview);
    QCOMPARE(reviewed[1].best, 90);
    QCOMPARE(reviewed[1].count, 4);
    QCOMPARE(ProgressSeries::build(withReview).size(), ProgressSeries::build(fixture()).size());
    QCOMPARE(ProgressSeries::build(withReview).at(1).points,
             ProgressSeries::build(fixture()).at(1).points);
}

void TestProgressSeries::longLineKeepsItsOutline()
{
    QList<ScoreRecord> records;
    const QDate first(2020, 1, 1);
    for (int i = 0; i < 10000; ++i)
        records.append({2, (i * 37) % 101, first.addDays(i / 5), 0});
    records[4321].score = 100;
    records[8765].score = 0;
    const auto full = ProgressSeries::build(records);
    const auto lines = ProgressSeries::build(records, 0, 200);
    QCOMPARE(lines.size(), 1);
    const QList<QPointF> &kept = lines[0].points;
    QVERIFY(kept.size() <= 200);
    QVERIFY(kept.size() >= 100);
    for (qsizetype i = 1; i < kept.size(); ++i)
        QVERIFY(kept[i].x() > kept[i - 1].x());
    for (const QPointF &p : kept)
        QVERIFY(full[0].points.contains(p));
    double low = 100, high = 0;
    for (const QPointF &p : kept) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    QCOMPARE(low, 0.0);
    QCOMPARE(high, 100.0);
}

// The speeds beyond the two standard ones: a line each, one per duration the
// teacher set; the thresholds "à ma vitesse" a line per level, in ms.
void TestProgressSeries::otherSpeedsAndThresholds()
{
    using R = ScoreRecord;
    const QDate d(2008, 3, 10);
    const QList<ScoreRecord> records = {
        {4, 70, d.addDays(2), R::OwnPace, 380},   {4, 50, d, R::OwnPace, 520},
        {4, 60, d, R::SetDuration, 1500},         {4, 90, d, R::Untimed, 0},
        {4, 65, d.addDays(1), R::SetDuration, 1200}, {4, 80, d, R::Rapide, 0},
        {2, 40, d, R::OwnPace, 900},              {4, 75, d.addDays(1), R::OwnPace, 450},
    };
    const auto lines = ProgressSeries::build(records);
    QList<std::tuple<int, int, int, qsizetype>> shape;
    for (const auto &l : lines)
        shape.append({l.level, l.criterion, l.ms, l.points.size()});
    QCOMPARE(shape, (QList<std::tuple<int, int, int, qsizetype>>{
                        {2, R::OwnPace, 0, 1},
                        {4, R::Rapide, 0, 1},
                        {4, R::OwnPace, 0, 3},
                        {4, R::SetDuration, 1200, 1},
                        {4, R::SetDuration, 1500, 1},
                        {4, R::Untimed, 0, 1}}));

    // Level 4's thresholds in date order, where its scores stand.
    const auto thresholds = ProgressSeries::thresholds(records, 4);
    QCOMPARE(thresholds.size(), 1);
    QCOMPARE(thresholds[0].level, 4);
    QCOMPARE(thresholds[0].criterion, int(R::OwnPace));
    const QList<QPointF> &scores = lines[2].points;
    QCOMPARE(thresholds[0].points.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(thresholds[0].points[i].x(), scores[i].x());
    QCOMPARE(thresholds[0].points[0].y(), 520.0);
    QCOMPARE(thresholds[0].points[1].y(), 450.0);
    QCOMPARE(thresholds[0].points[2].y(), 380.0);
    QCOMPARE(ProgressSeries::thresholds(records).size(), 2);
    QVERIFY(ProgressSeries::thresholds(fixture()).isEmpty());

    const auto stats = ProgressSeries::stats(records);
    QCOMPARE(stats.size(), 2);
    QCOMPARE(stats[0].lastThresholdMs, 900);
    QCOMPARE(stats[1].count, 7);
    QCOMPARE(stats[1].best, 90);
    QCOMPARE(stats[1].lastThresholdMs, 380);
    QCOMPARE(stats[1].bestThresholdMs, 380);
    QCOMPARE(ProgressSeries::stats(fixture())[1].lastThresholdMs, 0);
}

QTEST_GUILESS_MAIN(TestProgressSeries)
#include "tst_progressseries.moc"
