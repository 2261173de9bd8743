// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ReviewBoxes.h"
#include "core/results/ResultRecord.h"
#include "core/levels/LevelTable.h"
#include "core/levels/WordTable.h"
#include "core/store/DataFiles.h"
#include "core/platform/Random.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace ReviewBoxes {

namespace {

// The same suffix the results records end with, so a review is recognised identically in both
// places.
const QString kReviewSuffix = ResultRecord::reviewSuffix();

// int(n × Rnd), kept below n should a generator ever return 1.
int below(Random &random, int n)
{
    // For n = 5, a rnd() of 0.99 gives 4, and a rnd() of 1 would give 5, cut back to 4. n must be
    // at least 1.
    return std::min(n - 1, static_cast<int>(n * random.rnd()));
}

// The pupil's exercises of one level (every level for 0), oldest first: the
// log is appended to in order, but merged logs need not be.
QVector<const LoggedExercise *> inDateOrder(const QVector<LoggedExercise> &exercises, int level)
{
    QVector<const LoggedExercise *> kept;
    kept.reserve(exercises.size());
    for (const LoggedExercise &e : exercises)
        if (level == 0 || e.level == level)
            kept.append(&e);
    // Stable, so exercises of the same moment keep their log order. The pointers stay valid only
    // while `exercises` is unchanged.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto *a, const auto *b) { return a->when < b->when; });
    return kept;
}

bool byText(const Item &a, const Item &b)
{
    return a.text < b.text;
}

} // namespace

int interval(int box)
{
    // Days between reviews double from box to box: box 1 gives 1, box 2 gives 2, box 3 gives 4. A
    // box below 1 counts as 1, and one above Boxes counts as Boxes.
    return 1 << (std::clamp(box, 1, Boxes) - 1);
}

bool isReview(const QString &speed)
{
    return speed.endsWith(kReviewSuffix);
}

QString reviewSpeed(const QString &speed)
{
    return isReview(speed) ? speed : speed + kReviewSuffix;
}

QString withoutReview(const QString &speed)
{
    return isReview(speed) ? speed.chopped(kReviewSuffix.size()) : speed;
}

QStringList entries(const Level &level, const WordTable &table)
{
    QStringList items;
    for (int g = 1; g <= table.groups(); ++g) {
        for (int k = 1; k <= table.positions(); ++k) {
            // Which positions the level asks: every position for OneOfEachGroup, the first
            // `candidates` for WholeGroup, and position 8 alone for WholeGroupAnswerAt8.
            const bool asked = level.drawing == Level::Drawing::OneOfEachGroup
                || (level.drawing == Level::Drawing::WholeGroup && k <= level.candidates)
                || (level.drawing == Level::Drawing::WholeGroupAnswerAt8 && k == 8);
            // Blank cells ask nothing; otherwise the stored text is kept untrimmed.
            if (asked && !table.cell(g, k).trimmed().isEmpty())
                items.append(table.cell(g, k));
        }
    }
    // A word found in two cells is one item, kept at its first place in group order.
    items.removeDuplicates();
    return items;
}

QStringList listEntries(int level)
{
    // A level outside the table, or a word list that is missing or unreadable, gives no entries.
    // build then keeps no item of that level.
    if (level < 1 || level > Levels::Count)
        return {};
    const Level &shape = Levels::level(level);
    WordTable table(shape.groups, shape.positions);
    const TextFile::Lines read = table.load(DataFiles::wordListFile(level));
    if (!read.ok() || read.missing)
        return {};
    return entries(shape, table);
}

QMap<int, QStringList> allListEntries()
{
    QMap<int, QStringList> entries;
    for (int level = 1; level <= Levels::Count; ++level)
        entries.insert(level, listEntries(level));
    return entries;
}

QMap<int, Review> reviews(const QVector<LoggedExercise> &exercises)
{
    QMap<int, QStringList> entries;
    // Each level's list is loaded once, however many exercises it has.
    for (const LoggedExercise &e : exercises)
        if (!entries.contains(e.level))
            entries.insert(e.level, listEntries(e.level));
    return reviews(exercises, entries);
}

QMap<int, Review> reviews(const QVector<LoggedExercise> &exercises,
                          const QMap<int, QStringList> &entries)
{
    QMap<int, Review> byLevel;
    for (const LoggedExercise &e : exercises)
        if (!byLevel.contains(e.level))
            byLevel.insert(e.level, build(exercises, e.level, entries.value(e.level)));
    return byLevel;
}

void markBoxes(QVector<ConfusionRow> &rows, const QMap<int, Review> &reviews, int level)
{
    for (ConfusionRow &row : rows) {
        QStringList marks;
        // lowest becomes the row's sort key: the lowest box number found, Boxes + 1 when the item
        // is only learned, Boxes + 2 when no level holds it.
        int lowest = Boxes + 2; // none
        for (auto it = reviews.cbegin(); it != reviews.cend(); ++it) {
            // With level 0 every level's review is searched, and each mark names its level.
            if (level != 0 && it.key() != level)
                continue;
            const auto item = std::find_if(it->items.cbegin(), it->items.cend(),
                                           [&row](const Item &i) { return i.text == row.item; });
            QString mark;
            if (item != it->items.cend()) {
                mark = QStringLiteral("boîte %1").arg(item->box);
                lowest = std::min(lowest, item->box);
            } else if (it->learned.contains(row.item)) {
                mark = QStringLiteral("appris");
                lowest = std::min(lowest, Boxes + 1);
            } else {
                continue;
            }
            marks.append(level == 0 ? QStringLiteral("%1 (niveau %2)").arg(mark).arg(it.key()) : mark);
        }
        // One level alone needs no name.
        if (marks.size() == 1 && level == 0)
            marks.first() = marks.first().section(QStringLiteral(" (niveau"), 0, 0);
        // Example with level 0: a single mark "boîte 2 (niveau 3)" is cut to "boîte 2". Two or
        // more marks keep their level names and are joined by commas.
        row.box = marks.join(QStringLiteral(", "));
        row.boxOrder = lowest;
    }
}

Review build(const QVector<LoggedExercise> &exercises, int level, const QStringList &levelEntries)
{
    QHash<QString, Item> boxes;
    QSet<QString> learned;
    // The log is replayed oldest first, since each exercise moves items from where the earlier
    // ones left them.
    for (const LoggedExercise *e : inDateOrder(exercises, level)) {
        const QDate day = e->when.date();
        // One exercise counts once per item, however many of its trials
        // asked for it: missed when any of them was.
        QSet<QString> missed;
        // right may hold an answer that was also missed in another trial of the same exercise; the
        // climb below checks missed first.
        QStringList right;
        for (const TrialOutcome &t : e->trials) {
            if (t.missed())
                missed.insert(t.answer);
            else if (!right.contains(t.answer))
                right.append(t.answer);
        }
        // Any miss, in a review or not, sends the item back to box 1 as of that day and takes it
        // out of the learned ones.
        for (const QString &text : std::as_const(missed)) {
            boxes.insert(text, Item{text, 1, day});
            learned.remove(text);
        }
        // Only reviews move items up. An ordinary exercise answered right leaves the boxes as they
        // are.
        if (!isReview(e->speed))
            continue;
        for (const QString &text : std::as_const(right)) {
            const auto it = boxes.find(text);
            // An item climbs when it was due: a review the same day after
            // another does not move it twice.
            if (it == boxes.end() || missed.contains(text) || it->dueOn() > day)
                continue;
            // An item already due is handled by its box. In the top box it is learned and leaves
            // the boxes; below the top it climbs one box, dated to the review's day. An item never
            // missed has no box and cannot climb.
            if (it->box == Boxes) {
                boxes.erase(it);
                learned.insert(text);
            } else {
                ++it->box;
                it->moved = day;
            }
        }
    }

    // Only items of the level's current list are kept, so a word since removed from the list drops
    // out, whether boxed or learned.
    const QSet<QString> inList(levelEntries.cbegin(), levelEntries.cend());
    Review r;
    for (const Item &item : std::as_const(boxes))
        if (inList.contains(item.text))
            r.items.append(item);
    std::sort(r.items.begin(), r.items.end(), byText);
    for (const QString &text : std::as_const(learned))
        if (inList.contains(text))
            r.learned.append(text);
    r.learned.sort();
    return r;
}

QVector<Item> due(const Review &review, const QDate &today)
{
    QVector<Item> items;
    for (const Item &item : review.items)
        if (item.dueOn() <= today)
            items.append(item);
    // Lowest box first, since plan gives its extra trials to the first items. Ties go to the item
    // due earliest, then to text order.
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (a.box != b.box)
            return a.box < b.box;
        if (a.dueOn() != b.dueOn())
            return a.dueOn() < b.dueOn();
        return a.text < b.text;
    });
    return items;
}

bool longOverdue(const Review &review, const QDate &today)
{
    // An item due on day D counts as long overdue from D + 8.
    return std::any_of(review.items.cbegin(), review.items.cend(),
                       [&](const Item &item) { return item.dueOn().daysTo(today) > 7; });
}

QStringList knownItems(const QVector<LoggedExercise> &exercises, int level,
                       const QStringList &levelEntries, const Review &review)
{
    QSet<QString> right;
    bool played = false;
    for (const LoggedExercise &e : exercises) {
        if (e.level != level)
            continue;
        // played is set by any exercise of the level, even one without trials.
        played = true;
        for (const TrialOutcome &t : e.trials)
            if (!t.missed())
                right.insert(t.answer);
    }
    QSet<QString> reviewed;
    for (const Item &item : review.items)
        reviewed.insert(item.text);
    QStringList known;
    // When the level was never played, every entry counts as known; otherwise only the entries
    // answered right at least once do. Items in a review box are never known.
    for (const QString &text : levelEntries)
        if ((!played || right.contains(text)) && !reviewed.contains(text))
            known.append(text);
    known.removeDuplicates();
    return known;
}

QStringList plan(const QVector<Item> &due, const QStringList &known, Random &random, int trials)
{
    // Only the first MaxDueItems of `due` take part; due() sorts by box, so these are the lowest
    // boxes.
    const int dueItems = std::min<int>(MaxDueItems, due.size());
    if (dueItems == 0 || trials <= 0)
        return {};
    // One due trial in three, rounded up (7 of 20); known items are not
    // repeated, so when there are too few the due items take their place.
    const int knownTrials = std::min<int>(trials - (trials + 2) / 3, known.size());
    const int dueTrials = trials - knownTrials;

    // The known items: the first ones of a random shuffle.
    QStringList picked = known;
    // A partial Fisher-Yates shuffle: only the first knownTrials places are drawn, each from the
    // items not yet placed.
    for (int i = 0; i < knownTrials; ++i)
        picked.swapItemsAt(i, i + below(random, picked.size() - i));
    picked.resize(knownTrials);

    // Trials per due item, the odd ones to the lowest boxes; then, trial by
    // trial, the item with the most left that is not the previous one, ties
    // broken in a random order.
    QVector<int> left(dueItems), rank(dueItems);
    for (int i = 0; i < dueItems; ++i)
        left[i] = dueTrials / dueItems + (i < dueTrials % dueItems ? 1 : 0);
    std::iota(rank.begin(), rank.end(), 0);
    // rank becomes a random permutation that breaks ties between items with equal trials left.
    for (int i = dueItems - 1; i > 0; --i)
        std::swap(rank[i], rank[below(random, i + 1)]);
    QStringList dueOrder;
    int last = -1;
    for (int t = 0; t < dueTrials; ++t) {
        int best = -1;
        for (int i = 0; i < dueItems; ++i) {
            if (left[i] == 0 || i == last)
                continue;
            // Trace with 3, 2, 2 left and ranks in item order: A B A C A B C, with no item twice
            // in a row.
            if (best < 0 || left[i] > left[best] || (left[i] == left[best] && rank[i] < rank[best]))
                best = i;
        }
        // The previous item repeats only when it is the sole one left.
        if (best < 0)
            best = last; // only the previous item is left: no way around it
        --left[best];
        last = best;
        dueOrder.append(due.at(best).text);
    }

    // The due trials go into the gaps around the known ones, as evenly as
    // their numbers allow: the odd ones into gaps drawn at random.
    const int gaps = knownTrials + 1;
    // Each of the knownTrials + 1 gaps gets dueTrials / gaps trials. 13 known and 7 due give 14
    // gaps of 0, then 7 distinct gaps, drawn by a partial shuffle, get one each.
    QVector<int> inGap(gaps, dueTrials / gaps), gapOrder(gaps);
    std::iota(gapOrder.begin(), gapOrder.end(), 0);
    for (int i = 0; i < dueTrials % gaps; ++i) {
        std::swap(gapOrder[i], gapOrder[i + below(random, gaps - i)]);
        ++inGap[gapOrder[i]];
    }
    QStringList items;
    int next = 0;
    // Gap g's due trials come before known item g. The last gap has no known item after it, so the
    // plan holds exactly `trials` items.
    for (int g = 0; g < gaps; ++g) {
        for (int n = 0; n < inGap[g]; ++n)
            items.append(dueOrder.at(next++));
        if (g < knownTrials)
            items.append(picked.at(g));
    }
    return items;
}

Progress progress(const Review &before, const Review &after)
{
    QHash<QString, int> boxBefore;
    for (const Item &item : before.items)
        boxBefore.insert(item.text, item.box);
    Progress p;
    for (const Item &item : after.items)
        if (item.box > boxBefore.value(item.text, Boxes + 1))
            ++p.movedUp;
    for (const QString &text : after.learned)
        if (boxBefore.contains(text))
            ++p.learned;
    return p;
}

Offer offer(const QVector<LoggedExercise> &exercises, int level, const QStringList &levelEntries,
            const QDate &today, Random &random)
{
    Offer o;
    o.review = build(exercises, level, levelEntries);
    const QVector<Item> dueNow = due(o.review, today);
    // practised holds the same items plan uses: the first MaxDueItems of the same sorted list.
    o.practised = dueNow.mid(0, MaxDueItems);
    o.plan = plan(dueNow, knownItems(exercises, level, levelEntries, o.review), random);
    QDateTime last;
    for (const LoggedExercise &e : exercises)
        if (e.level == level && !isReview(e.speed) && (last.isNull() || e.when >= last)) {
            last = e.when;
            o.usualSpeed = e.speed;
        }
    return o;
}

Review after(const QVector<LoggedExercise> &exercises, const LoggedExercise &done, int level,
             const QStringList &levelEntries)
{
    // The log is copied, so the caller's log is left as it was.
    QVector<LoggedExercise> log = exercises;
    log.append(done);
    return build(log, level, levelEntries);
}

QString progressText(const Progress &p)
{
    const auto words = [](int n) {
        return n > 1 ? QStringLiteral("%1 mots").arg(n) : QStringLiteral("%1 mot").arg(n);
    };
    QStringList parts;
    if (p.learned > 0)
        parts.append(words(p.learned) + QStringLiteral(" appris !"));
    if (p.movedUp > 0)
        parts.append(words(p.movedUp)
                     + (p.movedUp > 1 ? QStringLiteral(" montent d'une boîte.")
                                      : QStringLiteral(" monte d'une boîte.")));
    // When nothing moved, the pupil gets encouragement instead of counts.
    if (parts.isEmpty())
        return QStringLiteral("Ces mots reviendront demain : continue, tu vas les apprendre !");
    return parts.join(QLatin1Char(' '));
}

const Offer &Session::plan(const QString &pupil, const Level &level, const WordTable &table,
                          const QDate &today, Random &random)
{
    // No pupil means no log, so nothing is due and the plan is empty.
    m_log = pupil.isEmpty() ? QVector<LoggedExercise>() : TrialLog::read(pupil).exercises;
    m_entries = entries(level, table);
    m_level = level.number;
    // The log, entries and level are kept for progressText, which must come after this call. The
    // returned reference stays valid until the next plan.
    m_offer = offer(m_log, m_level, m_entries, today, random);
    return m_offer;
}

QString Session::progressText(const LoggedExercise &done) const
{
    // Compares the offer's boxes with those rebuilt after the finished exercise is added to the
    // stored log.
    return ReviewBoxes::progressText(
        progress(m_offer.review, after(m_log, done, m_level, m_entries)));
}

QVector<Difficulty> difficulties(const QVector<PupilLog> &pupils, int level)
{
    QHash<QString, Difficulty> counts;
    for (const PupilLog &pupil : pupils) {
        // Per pupil: true once one of the item's trials was missed.
        QHash<QString, bool> missed;
        for (const LoggedExercise &e : pupil.exercises) {
            if (level != 0 && e.level != level)
                continue;
            for (const TrialOutcome &t : e.trials)
                missed[t.answer] = missed.value(t.answer) || t.missed();
        }
        // Each pupil counts once in met for every item they met. They count once in missedBy if
        // any of their trials of it was missed, however many there were.
        for (auto it = missed.cbegin(); it != missed.cend(); ++it) {
            Difficulty &d = counts[it.key()];
            d.item = it.key();
            ++d.met;
            d.missedBy += it.value() ? 1 : 0;
        }
    }
    QVector<Difficulty> marked;
    // common decides, from missedBy and met, which items are listed.
    for (const Difficulty &d : std::as_const(counts))
        if (common(d.missedBy, d.met))
            marked.append(d);
    std::sort(marked.begin(), marked.end(), [](const Difficulty &a, const Difficulty &b) {
        // Miss rates are compared by cross-multiplying, without division: 2 of 3 against 3 of 5
        // gives 10 > 9, so the first ranks higher. Equal rates go to the item more pupils missed,
        // then to text order.
        if (a.missedBy * b.met != b.missedBy * a.met)
            return a.missedBy * b.met > b.missedBy * a.met;
        if (a.missedBy != b.missedBy)
            return a.missedBy > b.missedBy;
        return a.item < b.item;
    });
    return marked;
}

} // namespace ReviewBoxes
