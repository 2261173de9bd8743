// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ReviewBoxes.h"
#include "core/levels/LevelTable.h"
#include "core/levels/WordTable.h"
#include "Doubles.h"
#include <QtTest>

using namespace ReviewBoxes;

// The review boxes rebuilt from a pupil's trial log, what is due, and what a
// review exercise asks.
class TestReviewBoxes : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills a table of named rows that QTest runs through the slot of the same
    // name, one row at a time, read with QFETCH.
    void speeds_data();
    void speeds();
    void entries_data();
    void entries();
    void build_data();
    void build();
    void due_data();
    void due();
    void dueOrder();
    void longOverdue_data();
    void longOverdue();
    void known_data();
    void known();
    void plan_data();
    void plan();
    void offer();
    void boxesInTheTable();
    void progress_data();
    void progress();
    void difficulties_data();
    void difficulties();
};

namespace {

// Every day in the scripts, and every "@" day that render prints, is counted from this fixed
// Monday, so the results do not depend on the day the tests run.
const QDate kDay0(2026, 1, 5);

// Each line one exercise: its day after kDay0, "o" (ordinary) or "r"
// (review) with the level when it is not 4, then its items, each followed by
// "+" (right) or "-" (missed): "3 r bain+ lune-", "0 o5 bain-".
QVector<LoggedExercise> history(const QStringList &script)
{
    // Parses each script line into one exercise; field 0 is the day, field 1 the kind and level,
    // and every later field is one trial.
    QVector<LoggedExercise> log;
    for (const QString &line : script) {
        const QStringList f = line.split(QLatin1Char(' '));
        LoggedExercise e;
        e.when = QDateTime(kDay0.addDays(f.at(0).toInt()), QTime(9, 30));
        // "o5" has more than one character, so mid(1) gives 5; a bare "o" or "r" has one character
        // and falls back to level 4.
        e.level = f.at(1).size() > 1 ? f.at(1).mid(1).toInt() : 4;
        // A review is told apart only by its speed text, which reviewSpeed marks; the level field
        // carries no trace of it.
        e.speed = f.at(1).startsWith(QLatin1Char('r')) ? reviewSpeed(QStringLiteral("rapide"))
                                                       : QStringLiteral("rapide");
        for (int i = 2; i < f.size(); ++i) {
            TrialOutcome t;
            // Item fields start at index 2, so i - 1 numbers the first item as trial 1.
            t.number = i - 1;
            // chopped(1) drops the trailing "+" or "-"; the flashed text and the answer are set
            // equal.
            t.answer = t.flashed = f.at(i).chopped(1);
            // A miss is a non-empty wrong-click list holding one click; a right trial leaves the
            // list empty.
            if (f.at(i).endsWith(QLatin1Char('-')))
                t.wrong = {QStringLiteral("autre")};
            t.ticks = 3;
            e.trials.append(t);
        }
        log.append(e);
    }
    return log;
}

// The level-4 word list used by most rows; "chat" in the known test is absent from it.
const QStringList kEntries = {QStringLiteral("bain"), QStringLiteral("lune"), QStringLiteral("rat"),
                              QStringLiteral("vélo")};

// "bain:2@3 lune:1@5 / rat": item, box and the day it moved, then the learned.
QString render(const Review &r)
{
    // Each item prints as text, box and the number of days from kDay0 to the day it last moved; an
    // empty Review prints as an empty string.
    QStringList parts;
    for (const Item &item : r.items)
        parts.append(QStringLiteral("%1:%2@%3")
                         .arg(item.text)
                         .arg(item.box)
                         .arg(kDay0.daysTo(item.moved)));
    // The learned part is added only when something was learned, so its "/ " never shows on its
    // own.
    if (!r.learned.isEmpty())
        parts.append(QStringLiteral("/ ") + r.learned.join(QLatin1Char(' ')));
    return parts.join(QLatin1Char(' '));
}

// A Review made of the given items with an empty learned list.
Review reviewOf(const QVector<Item> &items)
{
    return Review{items, {}};
}

} // namespace

// The review mark is the suffix ", révision" after any speed, including a pupil's own pace with
// its milliseconds.
void TestReviewBoxes::speeds_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("review");
    QTest::addColumn<QString>("plain");
    QTest::newRow("ordinary") << "rapide" << false << "rapide";
    QTest::newRow("review") << "rapide, révision" << true << "rapide";
    QTest::newRow("own pace")
        << "à ma vitesse 640 ms, révision" << true << "à ma vitesse 640 ms";
}

void TestReviewBoxes::speeds()
{
    QFETCH(QString, speed);
    QFETCH(bool, review);
    QFETCH(QString, plain);
    QCOMPARE(isReview(speed), review);
    QCOMPARE(withoutReview(speed), plain);
    QCOMPARE(reviewSpeed(plain), plain + QStringLiteral(", révision"));
    // A speed that already carries the mark is not marked a second time.
    QCOMPARE(reviewSpeed(reviewSpeed(plain)), reviewSpeed(plain));
}

void TestReviewBoxes::entries_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("firstTwo");
    // Cell (2, 8) is blank and (3, 8) repeats (1, 8).
    QTest::newRow("one of each group") << 1 << 8 * 5 << QStringList{"1.1", "1.2"};
    // Twelve groups of eight give 96 cells; the blank cell and the repeat of "1.8" leave 94.
    QTest::newRow("whole group") << 5 << 8 * 12 - 2 << QStringList{"1.1", "1.2"};
    // Only position 8 is read; "2.8" is blank and "3.8" repeats "1.8", so the second entry is
    // "4.8".
    QTest::newRow("intruder at 8") << 6 << 8 - 2 << QStringList{"1.8", "4.8"};
    QTest::newRow("synonym at 8, theme at 9") << 7 << 10 - 2 << QStringList{"1.8", "4.8"};
}

void TestReviewBoxes::entries()
{
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(QStringList, firstTwo);
    const Level &l = Levels::level(level);
    WordTable table(l.groups, l.positions);
    // Each cell holds "group.position", so the entries show which cells were read and in what
    // order.
    for (int g = 1; g <= l.groups; ++g)
        for (int k = 1; k <= l.positions; ++k)
            table.setCell(g, k, QStringLiteral("%1.%2").arg(g).arg(k));
    // Only tables with an eighth position get the blank and the repeated cell.
    if (l.positions >= 8) {
        table.setCell(2, 8, QStringLiteral(" "));
        table.setCell(3, 8, QStringLiteral("1.8"));
    }
    const QStringList items = ReviewBoxes::entries(l, table);
    QCOMPARE(items.size(), count);
    QCOMPARE(items.mid(0, 2), firstTwo);
}

void TestReviewBoxes::build_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");
    // The ordinary miss puts bain in box 1 on day 2; rat, answered right, never enters a box.
    QTest::newRow("missed enters box 1") << QStringList{"2 o bain- rat+"} << kEntries << "bain:1@2";
    QTest::newRow("right in review moves up")
        << QStringList{"0 o bain- lune-", "1 r bain+ lune-"} << kEntries << "bain:2@1 lune:1@1";
    // A right answer in an ordinary exercise moves nothing; bain keeps box 1 and day 0.
    QTest::newRow("right in ordinary stays") << QStringList{"0 o bain-", "2 o bain+"} << kEntries
                                             << "bain:1@0";
    // A right answer in a review to an item that is in no box adds nothing.
    QTest::newRow("right outside the review")
        << QStringList{"0 r bain+", "1 o lune-"} << kEntries << "lune:1@1";
    // bain goes to box 1 on day 0, box 2 on day 1 and box 3 on day 3; the ordinary miss on day 7
    // puts it back in box 1.
    QTest::newRow("ordinary miss resets box 3")
        << QStringList{"0 o bain-", "1 r bain+", "3 r bain+", "7 o bain-"} << kEntries
        << "bain:1@7";
    // Days 1, 3, 7 and 15 each fall exactly when the box is due (waits 1, 2, 4, 8); the fourth
    // right answer takes bain out of box 4 into learned.
    QTest::newRow("right in box 4 is learned")
        << QStringList{"0 o bain-", "1 r bain+", "3 r bain+", "7 r bain+", "15 r bain+"} << kEntries
        << "/ bain";
    // A learned item missed again leaves the learned list and starts over in box 1.
    QTest::newRow("learned then missed again")
        << QStringList{"0 o bain-", "1 r bain+", "3 r bain+", "7 r bain+", "15 r bain+",
                       "20 o bain-"}
        << kEntries << "bain:1@20";
    // Any miss within one review outweighs right answers in the same exercise, whatever their
    // order.
    QTest::newRow("right then missed in one review")
        << QStringList{"0 o bain-", "1 r bain+ bain+ bain-"} << kEntries << "bain:1@1";
    QTest::newRow("missed then right in one review")
        << QStringList{"0 o bain-", "1 r bain- bain+ bain+"} << kEntries << "bain:1@1";
    // Several right answers in one review raise the item by one box only.
    QTest::newRow("right three times in one review: one box")
        << QStringList{"0 o bain-", "1 r bain+ lune+ bain+ bain+"} << kEntries << "bain:2@1";
    // On day 2 bain, in box 2 since day 1, is not due until day 3, so that review leaves it; day 3
    // moves it to box 3.
    QTest::newRow("a review before the day it is due")
        << QStringList{"0 o bain-", "1 r bain+", "2 r bain+", "3 r bain+"} << kEntries
        << "bain:3@3";
    // The log is replayed in time order, not file order: the day-0 miss comes first, then the
    // day-1 review.
    QTest::newRow("exercises out of order")
        << QStringList{"1 r bain+", "0 o bain-"} << kEntries << "bain:2@1";
    // Building level 4 ignores the level-5 exercise, so bain never enters a box.
    QTest::newRow("other level ignored") << QStringList{"0 o5 bain-", "1 o lune-"} << kEntries
                                         << "lune:1@1";
    // bain and rat are missing from the new list, so they drop out of both the boxes and the
    // learned list.
    QTest::newRow("removed from the list")
        << QStringList{"0 o bain- lune- rat-", "1 r rat+", "3 r rat+", "7 r rat+", "15 r rat+"}
        << QStringList{"lune", "vélo"} << "lune:1@0";
}

void TestReviewBoxes::build()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    QCOMPARE(render(ReviewBoxes::build(history(script), 4, entries)), expected);
}

void TestReviewBoxes::due_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("days"); // since it moved
    QTest::addColumn<bool>("isDue");
    // An item in box b waits 2^(b-1) days after it moved (1, 2, 4, 8); for each box the day before
    // that is not due and the day itself is.
    for (int box = 1; box <= Boxes; ++box) {
        const int wait = 1 << (box - 1);
        QTest::addRow("box %d, day %d", box, wait - 1) << box << wait - 1 << false;
        QTest::addRow("box %d, day %d", box, wait) << box << wait << true;
    }
}

void TestReviewBoxes::due()
{
    QFETCH(int, box);
    QFETCH(int, days);
    QFETCH(bool, isDue);
    const Review r = reviewOf({{QStringLiteral("bain"), box, kDay0}});
    // due returns the due items themselves, so one item gives a count of 1 or 0.
    QCOMPARE(ReviewBoxes::due(r, kDay0.addDays(days)).size(), isDue ? 1 : 0);
}

// Lower box first, then longer overdue, then by text: c and d (box 1, three days late) ahead of b
// (box 1, due today), then a (box 2); e (box 3, moved 3 days ago, wait 4) is left out.
void TestReviewBoxes::dueOrder()
{
    const QDate today = kDay0.addDays(10);
    const Review r = reviewOf({
        {QStringLiteral("a"), 2, today.addDays(-5)}, // due for 3 days, box 2
        {QStringLiteral("b"), 1, today.addDays(-1)}, // due today
        {QStringLiteral("d"), 1, today.addDays(-4)}, // due for 3 days
        {QStringLiteral("c"), 1, today.addDays(-4)},
        {QStringLiteral("e"), 3, today.addDays(-3)}, // not due
    });
    QStringList texts;
    for (const Item &item : ReviewBoxes::due(r, today))
        texts.append(item.text);
    QCOMPARE(texts, (QStringList{"c", "d", "b", "a"}));
}

void TestReviewBoxes::longOverdue_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("days"); // since it moved
    QTest::addColumn<bool>("expected");
    // Box 1 falls due on day 1, so day 8 is seven days past due and not long overdue, while day 9
    // is.
    QTest::newRow("box 1, a week past due") << 1 << 1 + 7 << false;
    QTest::newRow("box 1, eight days past due") << 1 << 1 + 8 << true;
    // Box 4 falls due on day 8; the same seven-day line holds there.
    QTest::newRow("box 4, a week past due") << 4 << 8 + 7 << false;
    QTest::newRow("box 4, eight days past due") << 4 << 8 + 8 << true;
}

void TestReviewBoxes::longOverdue()
{
    QFETCH(int, box);
    QFETCH(int, days);
    QFETCH(bool, expected);
    // lune moved on the checked day, so it is not overdue and the answer rests on bain alone.
    const Review r = reviewOf({{QStringLiteral("lune"), 1, kDay0.addDays(days)},
                               {QStringLiteral("bain"), box, kDay0}});
    QCOMPARE(ReviewBoxes::longOverdue(r, kDay0.addDays(days)), expected);
}

void TestReviewBoxes::known_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");
    // With no level-4 exercise at all, every entry counts as known.
    QTest::newRow("level never played") << QStringList{"0 o5 bain-"} << kEntries;
    // vélo and rat were right and are in no box; bain is in box 1 after its day-1 miss, lune after
    // its miss, and chat is not in the list; the result keeps the list's order.
    QTest::newRow("right ones not in review")
        << QStringList{"0 o vélo+ bain+ lune- chat+", "1 o bain- rat+"}
        << QStringList{"rat", "vélo"};
}

void TestReviewBoxes::known()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    const QVector<LoggedExercise> log = history(script);
    // knownItems is given the boxes built from the same log, so items in a box are left out.
    QCOMPARE(knownItems(log, 4, kEntries, ReviewBoxes::build(log, 4, kEntries)), expected);
}

void TestReviewBoxes::plan_data()
{
    QTest::addColumn<int>("dueItems");
    QTest::addColumn<int>("knownItems");
    QTest::addColumn<QList<int>>("dueCounts"); // trials of each due item, in the due order
    // With 20 trials, seven due items get one each and thirteen known items fill the rest.
    QTest::newRow("seven due, many known") << 7 << 30 << QList<int>{1, 1, 1, 1, 1, 1, 1};
    // At most seven due items enter a plan; those after the seventh in due order get no trial.
    QTest::newRow("ten due: the first seven")
        << 10 << 30 << QList<int>{1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    // Thirteen known items take 13 trials, leaving 7 for two due items; the first in due order
    // gets the extra one, 4 and 3.
    QTest::newRow("two due: lowest box more") << 2 << 13 << QList<int>{4, 3};
    QTest::newRow("few known: due fill") << 3 << 5 << QList<int>{5, 5, 5};
    // One known trial leaves 19 for three due items: 7, 6, 6.
    QTest::newRow("one known, one due item more") << 3 << 1 << QList<int>{7, 6, 6};
    QTest::newRow("no known") << 2 << 0 << QList<int>{10, 10};
    QTest::newRow("one due, no known") << 1 << 0 << QList<int>{20};
    // Nothing due gives an empty plan, with no known items either.
    QTest::newRow("nothing due") << 0 << 30 << QList<int>{};
}

void TestReviewBoxes::plan()
{
    QFETCH(int, dueItems);
    QFETCH(int, knownItems);
    QFETCH(QList<int>, dueCounts);
    QVector<Item> due;
    for (int i = 1; i <= dueItems; ++i)
        due.append({QStringLiteral("d%1").arg(i), 1, kDay0});
    QStringList known;
    for (int i = 1; i <= knownItems; ++i)
        known.append(QStringLiteral("k%1").arg(i));
    int dueTrials = 0;
    for (int n : dueCounts)
        dueTrials += n;
    // Known items take whatever the due items leave of Levels::Trials, except that an empty due
    // list gives an empty plan.
    const int knownTrials = dueItems == 0 ? 0 : Levels::Trials - dueTrials;

    // Thirty seeds check the counts and spacing over many shuffles rather than one.
    for (quint64 seed = 1; seed <= 30; ++seed) {
        SeededRandom random(seed);
        const QStringList items = ReviewBoxes::plan(due, known, random);
        QCOMPARE(items.size(), dueItems == 0 ? 0 : Levels::Trials);
        for (int i = 0; i < dueItems; ++i)
            QCOMPARE(items.count(due.at(i).text), dueCounts.at(i));
        int knownSeen = 0;
        for (const QString &k : known) {
            // A known item appears at most once in a plan.
            QVERIFY2(items.count(k) <= 1, qPrintable(k));
            knownSeen += items.count(k);
        }
        QCOMPARE(knownSeen, knownTrials);
        for (int i = 1; i < items.size(); ++i) {
            // With more than one due item, no item ever follows itself.
            if (dueItems > 1)
                QVERIFY2(items.at(i) != items.at(i - 1), qPrintable(items.join(' ')));
            // When the due trials outnumber the known trials by at most one, they can all be kept
            // apart, so no two due trials sit side by side.
            if (dueTrials <= knownTrials + 1)
                QVERIFY2(!(items.at(i).startsWith('d') && items.at(i - 1).startsWith('d')),
                         qPrintable(items.join(' ')));
        }
    }
}

// The offer of the day: the due items, the plan, and the speed of the last
// ordinary exercise of the level, whatever the reviews were played at.
void TestReviewBoxes::offer()
{
    // bain is missed on day 0 and right in the day-2 review, so it sits in box 2 from day 2; the
    // level-5 exercise plays no part.
    QVector<LoggedExercise> log = history({"0 o bain- lune+ rat+", "1 o5 bain-", "2 r bain+"});
    log[0].speed = QStringLiteral("très rapide");
    log[1].speed = QStringLiteral("à ma vitesse 420 ms");
    log[2].speed = reviewSpeed(QStringLiteral("rapide"));
    // The same random source is used by both offers below.
    SeededRandom random(7);

    // Box 2 waits two days from day 2, so on day 3 nothing is due; the usual speed is the day-0
    // ordinary speed, not the level-5 pace or the review's.
    const Offer early = ReviewBoxes::offer(log, 4, kEntries, kDay0.addDays(3), random);
    QVERIFY(early.plan.isEmpty()); // bain waits in box 2 until day 4
    QCOMPARE(early.usualSpeed, QStringLiteral("très rapide"));

    // On day 4 bain is due and is the only item practised; lune and rat, answered right, fill the
    // 20 trials, and vélo, never met, is not in the plan.
    const Offer due = ReviewBoxes::offer(log, 4, kEntries, kDay0.addDays(4), random);
    QCOMPARE(due.practised, (QVector<Item>{{QStringLiteral("bain"), 2, kDay0.addDays(2)}}));
    QCOMPARE(due.plan.size(), 20);
    QCOMPARE(QSet<QString>(due.plan.cbegin(), due.plan.cend()),
             (QSet<QString>{QStringLiteral("bain"), QStringLiteral("lune"), QStringLiteral("rat")}));
}

// The pupil's own table says where each item stands, level by level when
// the table shows every level.
void TestReviewBoxes::boxesInTheTable()
{
    QMap<int, Review> reviews;
    // At level 4, bain is in box 2 after the day-1 review; lune climbs on days 1, 3, 7 and 15 and
    // ends learned.
    reviews.insert(4, ReviewBoxes::build(history({"0 o bain- lune-", "1 r bain+ lune+", "3 r lune+",
                                                  "7 r lune+", "15 r lune+"}),
                                         4, kEntries));
    // At level 5, lune alone sits in box 1.
    reviews.insert(5, ReviewBoxes::build(history({"2 o5 lune-"}), 5, kEntries));
    QVector<ConfusionRow> rows(3);
    rows[0].item = QStringLiteral("bain");
    rows[1].item = QStringLiteral("lune");
    rows[2].item = QStringLiteral("rat");
    // Each call marks the same rows again, overwriting box and boxOrder.
    const auto marks = [&](int level) {
        ReviewBoxes::markBoxes(rows, reviews, level);
        QStringList texts;
        for (const ConfusionRow &r : std::as_const(rows))
            texts.append(QStringLiteral("%1 %2").arg(r.box).arg(r.boxOrder));
        return texts;
    };
    // boxOrder is the box number, 5 for learned and 6 for an item in no box; rat gets a blank
    // text.
    QCOMPARE(marks(4), (QStringList{"boîte 2 2", "appris 5", " 6"}));
    QCOMPARE(marks(5), (QStringList{" 6", "boîte 1 1", " 6"}));
    // Level 0 joins all levels: an item found at one level shows its box alone, one found at
    // several names each level, and its order is its lowest box.
    QCOMPARE(marks(0), (QStringList{"boîte 2 2", "appris (niveau 4), boîte 1 (niveau 5) 1", " 6"}));
}

void TestReviewBoxes::progress_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("review"); // the exercise just finished
    QTest::addColumn<int>("movedUp");
    QTest::addColumn<int>("learned");
    QTest::addColumn<QString>("text"); // what the pupil reads
    // bain reaches box 4 on day 7; lune, missed on day 0, stays in box 1 from day 0.
    const QStringList bainInBox4 = {"0 o bain- lune-", "1 r bain+", "3 r bain+", "7 r bain+"};
    QTest::newRow("two up, one missed")
        << QStringList{"0 o bain- lune- rat-"} << "1 r bain+ lune+ rat-" << 2 << 0
        << "2 mots montent d'une boîte.";
    // vélo is new in box 1 after its miss, which is not counted as moving up.
    QTest::newRow("a new miss is no progress")
        << QStringList{"0 o bain-"} << "1 r bain+ vélo-" << 1 << 0 << "1 mot monte d'une boîte.";
    // bain, in box 2 since day 1, is due on day 3; missed and right in that one review, it goes
    // back to box 1, so nothing moved up.
    QTest::newRow("missed and right again")
        << QStringList{"0 o bain-", "1 r bain+"} << "3 r bain- bain+" << 0 << 0
        << "Ces mots reviendront demain : continue, tu vas les apprendre !";
    // lune went to box 2 on day 15 and is due on day 17; bain, in box 4 since day 7, is due and
    // becomes learned.
    QTest::newRow("learned")
        << (QStringList(bainInBox4) << "15 r lune+") << "17 r bain+ lune+" << 1 << 1
        << "1 mot appris ! 1 mot monte d'une boîte.";
    // bain was learned on day 15, before this review, so only lune's rise out of box 1 counts.
    QTest::newRow("learned before")
        << (QStringList(bainInBox4) << "15 r bain+") << "16 r lune+" << 1 << 0
        << "1 mot monte d'une boîte.";
    // All three sit in box 4 after day 7, so the day-15 review makes all three learned and none
    // move up.
    QTest::newRow("three learned")
        << QStringList{"0 o bain- lune- rat-", "1 r bain+ lune+ rat+", "3 r bain+ lune+ rat+",
                       "7 r bain+ lune+ rat+"}
        << "15 r bain+ lune+ rat+" << 0 << 3 << "3 mots appris !";
}

void TestReviewBoxes::progress()
{
    QFETCH(QStringList, script);
    QFETCH(QString, review);
    QFETCH(int, movedUp);
    QFETCH(int, learned);
    QFETCH(QString, text);
    const Review before = ReviewBoxes::build(history(script), 4, kEntries);
    // after replays the past log with the just-finished exercise added, and progress compares the
    // two sets of boxes.
    const Review after = ReviewBoxes::after(history(script), history({review}).first(), 4, kEntries);
    QCOMPARE(ReviewBoxes::progress(before, after), (Progress{movedUp, learned}));
    QCOMPARE(ReviewBoxes::progressText({movedUp, learned}), text);
}

void TestReviewBoxes::difficulties_data()
{
    QTest::addColumn<int>("met");
    QTest::addColumn<int>("missedBy");
    QTest::addColumn<bool>("marked");
    // The rows draw the line between one pupil in five, which marks the item, and one in six,
    // which does not.
    QTest::newRow("1 of 5") << 5 << 1 << true;
    QTest::newRow("1 of 6") << 6 << 1 << false;
    QTest::newRow("2 of 10") << 10 << 2 << true;
    // No pupil missed it, so nothing is marked.
    QTest::newRow("0 of 1") << 1 << 0 << false;
}

void TestReviewBoxes::difficulties()
{
    QFETCH(int, met);
    QFETCH(int, missedBy);
    QFETCH(bool, marked);
    // Those who missed it did twice and were right once; one more pupil met
    // it on another level only.
    QVector<PupilLog> pupils;
    for (int p = 0; p < met; ++p)
        pupils.append({QStringLiteral("élève %1").arg(p),
                       history({p < missedBy ? "0 o bain- bain- bain+ rat+" : "0 o bain+ rat+"})});
    // This pupil met bain at level 5 only, so the level-4 count of pupils who met it stays at met.
    pupils.append({QStringLiteral("autre"), history({"0 o5 bain+"})});
    const QVector<Difficulty> found = ReviewBoxes::difficulties(pupils, 4);
    // A difficulty holds the item, how many pupils missed it and how many met it; rat is never
    // missed and never listed.
    QCOMPARE(found.contains(Difficulty{QStringLiteral("bain"), missedBy, met}), marked);
    QCOMPARE(found.size(), marked ? 1 : 0);
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestReviewBoxes)
#include "tst_reviewboxes.moc"
