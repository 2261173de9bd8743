// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "core/results/ReviewCache.h"
#include "core/results/TrialLog.h"
#include "core/store/TextFile.h"
#include <QtTest>

// The first day due of each pupil, kept on this computer and worked out
// again whenever the log or a word list changed.
class TestReviewCache : public QObject
{
    Q_OBJECT
private slots:
    void keptUntilTheLogOrAListChanges();
};

namespace {
const QDate kMonday(2026, 3, 2);

LoggedExercise missed(const QString &item, const QDate &day)
{
    LoggedExercise e;
    e.level = 1;
    e.when = QDateTime(day, QTime(9, 0));
    e.speed = QStringLiteral("rapide");
    e.trials = {{1, item, item, {QStringLiteral("bb1")}, 4, 3}};
    return e;
}

// The kept line of the pupil with its day replaced, as if another day had
// been worked out: what firstDue then says shows whether it was read.
void forgeKeptDay(const QDate &day)
{
    QStringList lines = TextFile::readLines(ReviewCache::filePath());
    QVERIFY(lines.size() == 1);
    QStringList f = lines.first().split(u' ');
    f.last() = day.toString(Qt::ISODate);
    lines.first() = f.join(u' ');
    QCOMPARE(TextFile::rewrite(ReviewCache::filePath(), lines), TextFile::WriteStatus::Ok);
}
} // namespace

void TestReviewCache::keptUntilTheLogOrAListChanges()
{
    WorkDir dir;
    Play::writeLevel1();
    const QString lea = QStringLiteral("Léa");
    QCOMPARE(TrialLog::append(lea, missed(QStringLiteral("aa1"), kMonday)), TextFile::WriteStatus::Ok);

    const auto due = ReviewCache::firstDue({lea, QStringLiteral("Tom")});
    QCOMPARE(due.value(lea), ReviewCache::Due(kMonday.addDays(1)));
    QVERIFY(due.contains(QStringLiteral("Tom")) && !due.value(QStringLiteral("Tom")));
    QVERIFY(!ReviewCache::late(due.value(lea), kMonday.addDays(8)));
    QVERIFY(ReviewCache::late(due.value(lea), kMonday.addDays(9)));

    // Nothing changed: the kept day is the answer.
    forgeKeptDay(kMonday.addDays(5));
    QCOMPARE(ReviewCache::firstDue({lea}).value(lea), ReviewCache::Due(kMonday.addDays(5)));

    // The log grows: worked out again.
    QCOMPARE(TrialLog::append(lea, missed(QStringLiteral("ccc2"), kMonday.addDays(3))),
             TextFile::WriteStatus::Ok);
    QCOMPARE(ReviewCache::firstDue({lea}).value(lea), ReviewCache::Due(kMonday.addDays(1)));

    // A list changes: "aa1" taken out of it, only "ccc2" is left to review.
    forgeKeptDay(kMonday.addDays(5));
    QStringList list = TextFile::readLines(QStringLiteral("Fichier1.txt"));
    list[0] = QStringLiteral("autre1");
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), list);
    QCOMPARE(ReviewCache::firstDue({lea}).value(lea), ReviewCache::Due(kMonday.addDays(4)));

    // Asked to stop, it leaves the pupils out.
    QVERIFY(ReviewCache::firstDue({lea}, [] { return true; }).isEmpty());
}

QTEST_MAIN(TestReviewCache)
#include "tst_reviewcache.moc"
