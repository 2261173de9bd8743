// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/Confusions.h"
#include "core/results/DifferenceElision.h"
#include "core/reports/PrintedTable.h"
#include "core/results/ConfusionModel.h"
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
    void wholeClassSaysWhoAndWhere();
    void classMarksItsCommonDifficulties();
    void elision_data();
    void elision();
    void printedTableWithinWidth();
};

namespace {

// Without a flashed text, the item shown is the answer itself. In these tests ticks counts clock
// ticks up to the right click, and 0 means the pupil never clicked right.
TrialOutcome trial(const QString &answer, const QStringList &wrong, int ticks,
                   const QString &flashed = QString())
{
    TrialOutcome t;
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
    // Trials are numbered from 1 in list order, whatever number they came with.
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
    // An empty filter means every level and every date. Only items missed at least once get a row,
    // which is why "rat" is absent.
    const QVector<ConfusionRow> rows = Confusions::table(fixture(), {});
    QStringList items;
    for (const ConfusionRow &r : rows)
        items.append(r.item);
    // Share missed first: chou 1/1, lune 1/1 (by name), bain 3/4.
    QCOMPARE(items, (QStringList{QStringLiteral("chou"), QStringLiteral("lune"), QStringLiteral("bain")}));

    const ConfusionRow &bain = rows.at(2);
    QCOMPARE(bain.shown, 4);
    QCOMPARE(bain.missed, 3);
    // share() is missed over shown, here 3 / 4 = 0.75. The trials counted as missed are the three
    // whose wrong list is not empty.
    QCOMPARE(bain.share(), 0.75);
    // Wrong answers are counted across trials and listed by count, highest first. Ties go by name,
    // as chou's poire and pomme show.
    QCOMPARE(bain.confusionText(), QStringLiteral("dain (3), pain (1)"));
    // Right clicks at ticks 5 and 3 of one second, 4 of 700 ms: within 4 s,
    // 2 s and 2.1 s of the candidates.
    QVERIFY(bain.meanSeconds.has_value());
    // Each right click counts (ticks − 1) tick lengths: (5−1)×1.0 s, (3−1)×1.0 s and (4−1)×0.7 s.
    // The trial with 0 ticks is left out.
    QVERIFY(qAbs(*bain.meanSeconds - (4.0 + 2.0 + 2.1) / 3) < 1e-9);

    const ConfusionRow &chou = rows.at(0);
    QCOMPARE(chou.confusionText(), QStringLiteral("poire (1), pomme (1)"));
    QVERIFY(!chou.meanSeconds.has_value()); // never answered right
}

void TestConfusions::filters_data()
{
    // Level 0 stands for every level, and an invalid since date means no lower bound.
    QTest::addColumn<int>("level");
    QTest::addColumn<QDate>("since");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("level 4") << 4 << QDate() << QStringList{QStringLiteral("lune"), QStringLiteral("bain")};
    QTest::newRow("level 6") << 6 << QDate() << QStringList{QStringLiteral("chou")};
    // No exercise in the fixture is at level 9, so the table is empty.
    QTest::newRow("level 9") << 9 << QDate() << QStringList{};
    // The first exercise falls before the cut-off. bain still appears through the second one.
    QTest::newRow("last 30 days of 12/12")
        << 0 << Confusions::lastThirtyDays(QDate(2026, 12, 12))
        << QStringList{QStringLiteral("bain"), QStringLiteral("chou"), QStringLiteral("lune")};
    // since is inclusive: an exercise on that very day is kept.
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
    // Both lists are sorted because this test checks which items appear, not their order.
    got.sort();
    items.sort();
    QCOMPARE(got, items);
    // The cut-off counts back 29 days, so the given day is the thirtieth.
    QCOMPARE(Confusions::lastThirtyDays(QDate(2026, 12, 12)), QDate(2026, 11, 13));
}

void TestConfusions::answerTick_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("ms");
    // "rapide" ticks every 1000 ms at any level. "très rapide" ticks every 600 ms at level 1 and
    // every 700 ms at level 10.
    QTest::newRow("rapide") << 3 << "rapide" << 1000;
    QTest::newRow("très rapide 1") << 1 << "très rapide" << 600;
    QTest::newRow("très rapide 10") << 10 << "très rapide" << 700;
    // A pace written into the speed text does not set the tick: this row still gives 1000 ms.
    QTest::newRow("own pace") << 10 << "à ma vitesse 420 ms" << 1000;
}

void TestConfusions::answerTick()
{
    QFETCH(int, level);
    QFETCH(QString, speed);
    QFETCH(int, ms);
    QCOMPARE(Confusions::answerTickMs(level, speed), ms);
}

// Léa and Tom share the fixture, Tom also missing "bain" on level 9: each
// row names who missed it and on which levels, in the list's order.
void TestConfusions::wholeClassSaysWhoAndWhere()
{
    // Tom has only the fixture's first exercise, plus one level-9 trial in which he misses bain.
    QVector<LoggedExercise> tom = fixture().mid(0, 1);
    tom.append(exercise(9, QDate(2026, 12, 1), QStringLiteral("rapide"),
                        {trial(QStringLiteral("bain"), {QStringLiteral("bains")}, 3)}));
    const QVector<ConfusionRow> rows = Confusions::table(
        QVector<PupilLog>{{QStringLiteral("Léa"), fixture()}, {QStringLiteral("Tom"), tom}}, {});
    QStringList who;
    for (const ConfusionRow &r : rows)
        who.append(r.item + QStringLiteral(": ") + r.missedByText());
    who.sort();
    // Each pupil is followed by the levels on which they missed the item. Tom missed bain on 4 and
    // 9.
    QCOMPARE(who, (QStringList{"bain: Léa (4), Tom (4, 9)", "chou: Léa (6)", "lune: Léa (4)"}));
    // One pupil's table names nobody.
    QVERIFY(Confusions::table(fixture(), {}).first().missedBy.isEmpty());
}

// "bain" missed by 1 of the 5 pupils who met it is the class's difficulty;
// "lune" missed by 1 of 6 is not. The table the teacher sees, prints and
// exports says so.
void TestConfusions::classMarksItsCommonDifficulties()
{
    QVector<PupilLog> pupils;
    for (int p = 0; p < 6; ++p) {
        // All six pupils meet lune and only pupil 0 misses it. Pupils 0 to 4 meet bain and only
        // pupil 4 misses it.
        QVector<TrialOutcome> trials{trial(QStringLiteral("lune"), p == 0 ? QStringList{"lime"}
                                                                           : QStringList{}, 2)};
        if (p < 5)
            trials.append(trial(QStringLiteral("bain"), p == 4 ? QStringList{"dain"} : QStringList{}, 2));
        pupils.append({QStringLiteral("Élève %1").arg(p), {exercise(4, QDate(2026, 12, 1),
                                                                    QStringLiteral("rapide"), trials)}});
    }
    QHash<QString, ConfusionRow> rows;
    for (const ConfusionRow &row : Confusions::table(pupils, {}))
        rows.insert(row.item, row);
    // met counts the pupils who met the item, not the trials.
    QCOMPARE(rows.value(QStringLiteral("bain")).met, 5);
    // One miss among 5 pupils counts as common to the class, while one among 6 does not.
    QVERIFY(rows.value(QStringLiteral("bain")).commonToClass());
    QVERIFY(!rows.value(QStringLiteral("lune")).commonToClass());

    ConfusionModel model;
    model.setRows(Confusions::table(pupils, {}), true);
    QStringList marks;
    // The first line of shownTable is the header, so mid(1) leaves one line per row.
    for (const QStringList &line : ConfusionModel::shownTable(model).mid(1))
        marks.append(line.first() + QStringLiteral(": ") + line.at(ConfusionModel::ClassShare));
    marks.sort();
    QCOMPARE(marks, (QStringList{"bain: 1/5 à reprendre", "lune: 1/6"}));
    QCOMPARE(ConfusionModel::shownTable(model).first().at(ConfusionModel::ClassShare),
             QStringLiteral("Part de la classe"));
}

// Shortened to a width in characters: the words that differ stay.
void TestConfusions::elision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");
    const QString cat = QStringLiteral("Le petit chat gris de la voisine dort sur le mur du jardin.");
    // Text that already fits is returned unchanged, ellipsis-free.
    QTest::newRow("wide enough") << cat << cat + u's' << 80 << cat;
    QTest::newRow("differs at the end")
        << cat << QStringLiteral("Le petit chat gris de la voisine dort sur le mur du jardins.") << 30
        << QStringLiteral("Le petit ch… le mur du jardin.");
    QTest::newRow("differs at the start")
        << cat << QStringLiteral("Un petit chat gris de la voisine dort sur le mur du jardin.") << 30
        << QStringLiteral("Le petit chat g…mur du jardin.");
    QTest::newRow("differs in the middle")
        << cat << QStringLiteral("Le petit chat gros de la voisine dort sur le mur du jardin.") << 30
        << QStringLiteral("Le …hat gris de la v…u jardin.");
    // With no span to keep, the start and the end stay and the middle gives way.
    QTest::newRow("no confusion: the middle")
        << cat << QString() << 20 << QStringLiteral("Le petit …du jardin.");
}

void TestConfusions::elision()
{
    QFETCH(QString, text);
    QFETCH(QString, other);
    QFETCH(int, width);
    QFETCH(QString, shown);
    QList<DifferenceElision::Span> kept;
    // An empty other means there is nothing to keep, so elide gets no span.
    if (!other.isEmpty())
        kept.append(DifferenceElision::differingSpan(text, other));
    // The predicate tells elide whether a candidate fits. Here fitting means at most width
    // characters, with the ellipsis counting as one.
    const QString got = DifferenceElision::elide(
        text, kept, [width](const QString &s) { return s.size() <= width; });
    QCOMPARE(got, shown);
    QVERIFY(got.size() <= width);
}

// A table wider than the page: the widest columns wrap, every line fits,
// every word is printed.
void TestConfusions::printedTableWithinWidth()
{
    const QString sentence = QStringLiteral("Le petit chat gris de la voisine dort sur le mur du jardin.");
    const QList<QStringList> rows{{"Mot", "Présenté", "Pris pour"},
                                  {"bain", "3", "dain (3), pain (1)"},
                                  {sentence, "12", sentence.chopped(1) + QStringLiteral("s. (2)")}};
    // Each column is as wide as its widest cell plus two spaces. "Mot"/"bain" gives 6 and
    // "Présenté" gives 10, so "3" is followed by nine spaces.
    QCOMPARE(PrintedTable::lines(rows.mid(0, 2), 80),
             (QStringList{"Mot   Présenté  Pris pour", "bain  3         dain (3), pain (1)"}));
    const QStringList lines = PrintedTable::lines(rows, 40);
    QString words;
    for (const QString &line : lines) {
        QVERIFY2(line.size() <= 40, qPrintable(line));
        words += line + u' ';
    }
    // Equal word counts mean wrapping neither dropped a word nor split one.
    QCOMPARE(words.simplified().split(u' ').size(),
             (rows[0] + rows[1] + rows[2]).join(u' ').simplified().split(u' ').size());
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Mot")));
    QVERIFY(lines.at(0).endsWith(QStringLiteral("Pris pour")));
}

QTEST_GUILESS_MAIN(TestConfusions)
#include "tst_confusions.moc"
