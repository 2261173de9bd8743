// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/Confusions.h"
#include <QtTest>

// The table of the items a pupil or a class misses, from the trial log.
class TestConfusions : public QObject
{
    Q_OBJECT
private slots:
    void tableOfASmallFixture();
    void filters_data();
    void filters();
    void answerTick_data();
    void answerTick();
};

namespace {

TrialOutcome trial(const QString &answer, const QStringList &wrong, int ticks,
                   const QString &flashed = QString())
{
    TrialOutcome t;
    // Only the level 6 intruder flashes something other than its answer, so every other trial
    // leaves flashed empty and gets the answer.
    t.flashed = flashed.isEmpty() ? answer : flashed;
    t.answer = answer;
    t.wrong = wrong;
    t.ticks = ticks;
    return t;
}

LoggedExercise exercise(int level, const QDate &date, const QString &speed,
                        const QVector<TrialOutcome> &trials)
{
    LoggedExercise e;
    e.level = level;
    e.when = QDateTime(date, QTime(10, 0));
    e.speed = speed;
    e.trials = trials;
    // Trials are numbered from 1 in the order given; every exercise is dated at 10:00 on its day.
    for (int i = 0; i < e.trials.size(); ++i)
        e.trials[i].number = i + 1;
    return e;
}

// Two pupils' exercises: "bain" is taken for "dain" three times and for
// "pain" once, "lune" once for "lime"; "rat" is never missed; level 6
// flashes "?????" and its item is the intruder.
QVector<LoggedExercise> fixture()
{
    const QString bain = QStringLiteral("bain");
    const QString dain = QStringLiteral("dain");
    const QString pain = QStringLiteral("pain");
    return {
        exercise(4, QDate(2026, 11, 2), QStringLiteral("rapide"),
                 {trial(bain, {dain}, 5), trial(bain, {dain, pain}, 0),
                  trial(QStringLiteral("rat"), {}, 2), trial(bain, {}, 3)}),
        exercise(4, QDate(2026, 12, 10), QStringLiteral("très rapide"),
                 {trial(bain, {dain}, 4), trial(QStringLiteral("lune"), {QStringLiteral("lime")}, 3)}),
        exercise(6, QDate(2026, 12, 12), QStringLiteral("rapide"),
                 {trial(QStringLiteral("chou"), {QStringLiteral("pomme"), QStringLiteral("poire")}, 0,
                        QStringLiteral("?????"))}),
    };
}

} // namespace

void TestConfusions::tableOfASmallFixture()
{
    // An empty filter takes every exercise; "rat", shown once and never missed, gets no row at
    // all.
    const QVector<ConfusionRow> rows = Confusions::table(fixture(), {});
    QStringList items;
    for (const ConfusionRow &r : rows)
        items.append(r.item);
    // Share missed first: chou 1/1, lune 1/1 (by name), bain 3/4.
    QCOMPARE(items, (QStringList{QStringLiteral("chou"), QStringLiteral("lune"), QStringLiteral("bain")}));

    const ConfusionRow &bain = rows.at(2);
    QCOMPARE(bain.shown, 4);
    QCOMPARE(bain.missed, 3);
    // Share is missed over shown: bain is missed in 3 of its 4 showings across the first two
    // exercises, the fourth being the right one with no wrong item.
    QCOMPARE(bain.share(), 0.75);
    QCOMPARE(bain.confusionText(), QStringLiteral("dain (3), pain (1)"));
    // Right clicks at ticks 5 and 3 of one second, 4 of 700 ms: within 4 s,
    // 2 s and 2.1 s of the candidates.
    QVERIFY(bain.meanSeconds.has_value());
    // The trial of ticks 0 (missed, never answered right) is left out, so the mean is over three
    // trials.
    QVERIFY(qAbs(*bain.meanSeconds - (4.0 + 2.0 + 2.1) / 3) < 1e-9);

    const ConfusionRow &chou = rows.at(0);
    // Each wrong item once; poire comes before pomme although the trial lists pomme first.
    QCOMPARE(chou.confusionText(), QStringLiteral("poire (1), pomme (1)"));
    QVERIFY(!chou.meanSeconds.has_value()); // never answered right
}

void TestConfusions::filters_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QDate>("since");
    QTest::addColumn<QStringList>("items");
    // Level 4 leaves out chou, which is at level 6.
    QTest::newRow("level 4") << 4 << QDate() << QStringList{QStringLiteral("lune"), QStringLiteral("bain")};
    QTest::newRow("level 6") << 6 << QDate() << QStringList{QStringLiteral("chou")};
    // No exercise is at level 9, so the table is empty.
    QTest::newRow("level 9") << 9 << QDate() << QStringList{};
    QTest::newRow("last 30 days of 12/12")
        << 0 << Confusions::lastThirtyDays(QDate(2026, 12, 12))
        << QStringList{QStringLiteral("bain"), QStringLiteral("chou"), QStringLiteral("lune")};
    // The since date is inclusive: the exercise dated 10/12 itself counts.
    QTest::newRow("since the day itself") << 4 << QDate(2026, 12, 10)
                                          << QStringList{QStringLiteral("bain"), QStringLiteral("lune")};
}

void TestConfusions::filters()
{
    QFETCH(int, level);
    QFETCH(QDate, since);
    QFETCH(QStringList, items);
    QStringList got;
    for (const ConfusionRow &r : Confusions::table(fixture(), {level, since}))
        got.append(r.item);
    // Both sides are sorted, so this compares which items appear, not their order.
    got.sort();
    items.sort();
    QCOMPARE(got, items);
    // Counting 12/12 itself, 13/11 to 12/12 is thirty days.
    QCOMPARE(Confusions::lastThirtyDays(QDate(2026, 12, 12)), QDate(2026, 11, 13));
}

void TestConfusions::answerTick_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("ms");
    // At rapide a tick is 1000 ms, at level 3 as at any level these rows show.
    QTest::newRow("rapide") << 3 << "rapide" << 1000;
    // At très rapide the tick depends on the level: 600 ms at level 1, 700 ms at level 10.
    QTest::newRow("très rapide 1") << 1 << "très rapide" << 600;
    QTest::newRow("très rapide 10") << 10 << "très rapide" << 700;
    // A speed of one's own pace gives 1000 ms whatever figure its text carries; the 420 ms is not
    // used.
    QTest::newRow("own pace") << 10 << "à ma vitesse 420 ms" << 1000;
}

void TestConfusions::answerTick()
{
    QFETCH(int, level);
    QFETCH(QString, speed);
    QFETCH(int, ms);
    QCOMPARE(Confusions::answerTickMs(level, speed), ms);
}

QTEST_GUILESS_MAIN(TestConfusions)
#include "tst_confusions.moc"
