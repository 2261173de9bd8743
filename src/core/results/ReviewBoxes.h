// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/Confusions.h"
#include "core/results/TrialLog.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class Random;
class WordTable;
struct Level;

// The review of a level: every item a pupil misses goes into box 1 and climbs
// one box each time a review exercise finds it right, so that it comes back
// less and less often until it is learned. Everything is rebuilt from the
// trial log: nothing else is kept on disk.
namespace ReviewBoxes {

constexpr int Boxes = 4;
constexpr int MaxDueItems = 7; // per review exercise

// Days an item waits in its box before it is due again: 1, 2, 4, 8.
int interval(int box);

struct Item
{
    QString text;
    int box = 1;  // 1 to Boxes
    QDate moved;  // the day it entered its box
    QDate dueOn() const { return moved.addDays(interval(box)); }
    bool operator==(const Item &) const = default;
};

struct Review
{
    QVector<Item> items; // in the review, by text
    QStringList learned; // right in the last box and not missed since, by text
};

// A review exercise is logged with its speed followed by ", révision".
bool isReview(const QString &speed);
QString reviewSpeed(const QString &speed);
QString withoutReview(const QString &speed);

// The items a trial of the level can ask for, each once, in the table's
// order: the answer of level 6 to 8 is always at position 8 of its group.
QStringList entries(const Level &level, const WordTable &table);

// The entries of the level's word list in the working folder; none when the
// list is missing or cannot be read.
QStringList listEntries(int level);

// One level's review from a pupil's whole log (exercises in any order; they
// are taken in date order). An item missed in any exercise goes (back) to
// box 1 on that day; an item due and right in a review exercise (none of its
// trials there missed) climbs one box, however many trials asked for it, and
// leaves as learned when right in the last one. Items no longer among the
// level's entries are left out.
Review build(const QVector<LoggedExercise> &exercises, int level,
             const QStringList &levelEntries);

// The items due on that day: lowest box first, then due for longest, then
// by text.
QVector<Item> due(const Review &review, const QDate &today);
// Some item has been due for more than a week.
bool longOverdue(const Review &review, const QDate &today);
// The entries of every level's list, by level.
QMap<int, QStringList> allListEntries();

// The items of the level the pupil has answered right and that are not in
// the review, in the entries' order; every entry when the pupil has not
// played the level yet.
QStringList knownItems(const QVector<LoggedExercise> &exercises, int level,
                       const QStringList &levelEntries, const Review &review);

// The items of a review exercise: at most MaxDueItems due items (the first of
// `due`), one due trial for two known ones, each known item at most once and
// due items filling the rest. Due trials are spread among the known ones and
// the same item never comes twice in a row, when the counts allow. Empty when
// nothing is due.
QStringList plan(const QVector<Item> &due, const QStringList &known, Random &random,
                 int trials = 20);

// The review a pupil may play on a level today.
struct Offer
{
    Review review;          // the boxes as they stand
    QVector<Item> practised; // the due items the exercise asks, lowest box first
    QStringList plan;       // the answers of its trials, in order; empty: none due
    QString usualSpeed;     // of the last exercise of the level that was not a review
};
Offer offer(const QVector<LoggedExercise> &exercises, int level, const QStringList &levelEntries,
            const QDate &today, Random &random);

// The review once the exercise `done` is added to the log the offer came from.
Review after(const QVector<LoggedExercise> &exercises, const LoggedExercise &done, int level,
             const QStringList &levelEntries);

// Each level's review of a pupil, for the levels of the log, with the
// lists of the working folder or the entries given by level.
QMap<int, Review> reviews(const QVector<LoggedExercise> &exercises);
QMap<int, Review> reviews(const QVector<LoggedExercise> &exercises,
                          const QMap<int, QStringList> &entries);
// Writes into each row where its item stands in those reviews: of the level
// chosen, or of every level (0).
void markBoxes(QVector<ConfusionRow> &rows, const QMap<int, Review> &reviews, int level);

// What a finished review exercise achieved, from the review before and after.
struct Progress
{
    int movedUp = 0; // items in a higher box than before
    int learned = 0; // items that left the review as learned
    bool operator==(const Progress &) const = default;
};
Progress progress(const Review &before, const Review &after);
// What the pupil reads at the end of a review: "3 mots appris !"…
QString progressText(const Progress &progress);

// The review of the pupil at an exercise screen: planned from the pupil's
// log, and what the exercise played from that plan achieved.
class Session
{
public:
    // Reads the pupil's trial log (nothing for no pupil) and plans the
    // level's review for today from the words of `table`.
    const Offer &plan(const QString &pupil, const Level &level, const WordTable &table,
                      const QDate &today, Random &random);
    // What the exercise `done`, played from the last plan, achieved.
    QString progressText(const LoggedExercise &done) const;

private:
    QVector<LoggedExercise> m_log;
    QStringList m_entries;
    int m_level = 0;
    Offer m_offer;
};

// An item that gives the class trouble.
struct Difficulty
{
    QString item;
    int missedBy = 0; // pupils who missed at least one of its trials
    int met = 0;      // pupils who had at least one trial of it
    bool operator==(const Difficulty &) const = default;
};
// Missed by at least a fifth of the pupils who met it.
inline bool common(int missedBy, int met)
{
    return Confusions::common(missedBy, met);
}
// The common difficulties of a class on one level (0: every level), the
// largest share of pupils first, then the most pupils, then by text.
QVector<Difficulty> difficulties(const QVector<PupilLog> &pupils, int level = 0);

} // namespace ReviewBoxes
