// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "Play.h"
#include "WorkDir.h"
#include "core/results/TrialLog.h"
#include "core/levels/LevelTable.h"
#include "core/trial/TrialEngine.h"
#include <QtTest>

// The trial log: what the engine reports of each trial, the bytes the
// writer appends, and what the reader makes of good and damaged lines.
class TestTrialLog : public QObject
{
    Q_OBJECT
private slots:
    // The engine is driven through two scripted trials and the rest played right; the bytes
    // appended for it are compared whole.
    void logBytesOfAScriptedExercise_data();
    void logBytesOfAScriptedExercise();
    void readerKeepsGoodLinesAndCountsDamaged_data();
    void readerKeepsGoodLinesAndCountsDamaged();
    void readsWhatItWrote();
    void unsafeNameGetsNoLog();
};

namespace {

// The engine's index of the box showing the text; indexOf gives -1 if no box shows it.
int boxOf(const TrialEngine &e, const QString &text)
{
    return static_cast<int>(e.boxTexts().indexOf(text));
}

// Log lines for trials from through 20, each a right trial with no wrong click, ending "2", then 5
// points and CRLF.
QByteArray repeatTrials(const QByteArray &item, int from)
{
    QByteArray out;
    for (int n = from; n <= 20; ++n)
        out += QByteArray::number(n) + '\t' + item + '\t' + item + "\t2\t5\r\n";
    return out;
}

// A whole exercise with no trials, used where only the header matters.
LoggedExercise level6()
{
    LoggedExercise e;
    e.level = 6;
    e.when = QDateTime(QDate(2026, 12, 1), QTime(9, 30, 0));
    e.speed = QStringLiteral("très rapide");
    e.score = 3;
    return e;
}

} // namespace

void TestTrialLog::logBytesOfAScriptedExercise_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("criterion");
    // The first item is the answer of every trial; the pupil clicks item 3
    // wrongly in the first trial, items 1 and 3 in the second.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QByteArray>("bytes");

    // Level 4 draws one word of each group, level 10 the eight sentences of
    // one group; with every draw at 0 the answer is always the first item.
    const QStringList words{QStringLiteral("bête"), QStringLiteral("tête"), QStringLiteral("fête"),
                            QStringLiteral("œuf à la coque"), QStringLiteral("île"),
                            QStringLiteral("été"), QStringLiteral("çà"), QStringLiteral("noël"),
                            QStringLiteral("mûr"), QStringLiteral("zèle"), QStringLiteral("goût"),
                            QStringLiteral("ôté")};
    // The score is 95: 5 for trial 1, 0 for trial 2 and 5 for each of the 18 trials played after
    // them.
    QTest::newRow("level 4, words")
        << 4 << 0 << words
        << QByteArray("Exercice\t4\t07/03/2007 10:05:00\trapide\t95\r\n"
                      "1\tb\xEAte\tb\xEAte\t\x9C" "uf \xE0 la coque\t5\t5\r\n"
                      "2\tb\xEAte\tb\xEAte\tt\xEAte\t\x9C" "uf \xE0 la coque\t\t0\r\n")
               + repeatTrials("b\xEAte", 3);

    const QStringList sentences{
        QStringLiteral("Le bébé boit son lait."), QStringLiteral("Le bébé voit son lait."),
        QStringLiteral("Où est la clé ?"), QStringLiteral("La fée a mangé l'œuf."),
        QStringLiteral("Il pleut très fort."),   QStringLiteral("Léa lit à l'école."),
        QStringLiteral("Le garçon a reçu un prix."), QStringLiteral("Noël arrive bientôt.")};
    // Criterion 1 writes the speed "très rapide" in the header, where criterion 0 wrote "rapide".
    QTest::newRow("level 10, sentences")
        << 10 << 1 << sentences
        << QByteArray("Exercice\t10\t07/03/2007 10:05:00\ttr\xE8s rapide\t95\r\n"
                      "1\tLe b\xE9" "b\xE9 boit son lait.\tLe b\xE9" "b\xE9 boit son lait.\t"
                      "La f\xE9" "e a mang\xE9 l'\x9C" "uf.\t5\t5\r\n"
                      "2\tLe b\xE9" "b\xE9 boit son lait.\tLe b\xE9" "b\xE9 boit son lait.\t"
                      "Le b\xE9" "b\xE9 voit son lait.\tLa f\xE9" "e a mang\xE9 l'\x9C" "uf.\t\t0\r\n")
               + repeatTrials("Le b\xE9" "b\xE9 boit son lait.", 3);
}

void TestTrialLog::logBytesOfAScriptedExercise()
{
    QFETCH(int, level);
    QFETCH(int, criterion);
    QFETCH(QStringList, items);
    QFETCH(QByteArray, bytes);
    WorkDir dir;
    ManualTickerFactory tickers;
    ScriptedRandom random; // every draw 0
    FixedClock clock;
    const Level &lv = Levels::level(level);
    TrialEngine e(lv, tickers, random);
    // One-of-each-group levels give every cell of group g item g-1; other levels give position k
    // item k-1, so with every draw 0 the answer is the first item.
    for (int g = 1; g <= lv.groups; ++g)
        for (int k = 1; k <= lv.positions; ++k)
            e.table().setCell(g, k, items.at(lv.drawing == Level::Drawing::OneOfEachGroup ? g - 1 : k - 1));
    e.chooseSpeed(criterion);
    e.start();

    // Trial 1: one wrong click, then the right one at tick 5.
    Play::toCandidates(e);
    QCOMPARE(e.currentDraw().answer, items.at(0));
    e.click(boxOf(e, items.at(3)));
    // Three timer ticks pass before the right click, so it comes on tick 5 and the line ends
    // "5\t5".
    for (int t = 2; t < 5; ++t)
        Play::manual(e.displayTimer())->fire();
    e.click(Play::rightBox(e));
    Play::endFeedback(e);
    // Trial 2: two wrong clicks end it with nothing.
    Play::toCandidates(e);
    // After two wrong clicks the trial line has an empty field and 0 points.
    e.click(boxOf(e, items.at(1)));
    e.click(boxOf(e, items.at(3)));
    Play::endFeedback(e);
    // The remaining trials 3 through 20 are played right, matching repeatTrials from 3.
    Play::playAll(e);
    QCOMPARE(e.phase(), TrialEngine::Phase::Finished);

    const QString pupil = QStringLiteral("Léa Martin");
    // The log goes under Essais, in a file named after the pupil.
    QCOMPARE(TrialLog::append(pupil, e.logged(clock.now())), TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Essais/Léa Martin.txt")), bytes);
    // The next exercise goes under it, whole.
    QCOMPARE(TrialLog::append(pupil, e.logged(clock.now())), TextFile::WriteStatus::Ok);
    // A second append adds a whole second exercise, header included, after the first.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Essais/Léa Martin.txt")), bytes + bytes);
    QVERIFY(!QFile::exists(QStringLiteral("Léa Martin.txt"))); // results are not its business
}

void TestTrialLog::readerKeepsGoodLinesAndCountsDamaged_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("trialsPerExercise");
    QTest::addColumn<int>("damaged");

    const QString head = QStringLiteral("Exercice\t4\t07/03/2007 10:05:00\trapide\t95");
    const QString t1 = QStringLiteral("1\tbête\tbête\ttête\t5\t5");
    const QString t2 = QStringLiteral("2\tbête\tbête\tfête\ttête\t\t0");
    const QString t3 = QStringLiteral("3\tbête\tbête\t2\t5");
    // A header followed by three trials numbered in order reads as one exercise with nothing
    // damaged.
    QTest::newRow("good") << QStringList{head, t1, t2, t3} << QList<int>{3} << 0;
    QTest::newRow("empty file") << QStringList{} << QList<int>{} << 0;
    // The blank line counts as damaged and is skipped; t2 after it still joins the exercise.
    QTest::newRow("blank line") << QStringList{head, t1, QString(), t2} << QList<int>{2} << 1;
    // A trial with no header above it is damaged and dropped; the exercise after it reads
    // normally.
    QTest::newRow("trial before any header") << QStringList{t1, head, t1} << QList<int>{1} << 1;
    // t3 after t1 breaks the order and is damaged; t2 then follows t1 and is kept.
    QTest::newRow("number out of order") << QStringList{head, t1, t3, t2} << QList<int>{2} << 1;
    // The level-11 header is damaged, and so are both trials under it: 3 in all; the next good
    // header starts a new exercise.
    QTest::newRow("trials of a damaged header")
        << QStringList{head, t1, QStringLiteral("Exercice\t11\t07/03/2007 10:05:00\trapide\t95"),
                       t1, t2, head, t1}
        << QList<int>{1, 1} << 3;
    // 31 February is no date, so the header is damaged and its trial with it.
    QTest::newRow("bad date") << QStringList{QStringLiteral("Exercice\t4\t31/02/2007 14:05:09\trapide\t9"), t1}
                              << QList<int>{} << 2;
    QTest::newRow("score above 100")
        << QStringList{QStringLiteral("Exercice\t4\t07/03/2007 10:05:00\trapide\t101")}
        << QList<int>{} << 1;
    // The exercise stays, with no trials, while the trial numbered "01" counts as damaged.
    QTest::newRow("leading zero") << QStringList{head, QStringLiteral("01\tbête\tbête\t2\t5")}
                                  << QList<int>{0} << 1;
    QTest::newRow("points without a right click")
        << QStringList{head, QStringLiteral("1\tbête\tbête\ttête\tfête\t\t3")} << QList<int>{0} << 1;
    // A trial that ends with nothing needs two wrong clicks; one wrong click and no right click is
    // damaged.
    QTest::newRow("no right click after one wrong")
        << QStringList{head, QStringLiteral("1\tbête\tbête\ttête\t\t0")} << QList<int>{0} << 1;
    // Three wrong clicks give more fields than a trial line may have.
    QTest::newRow("too many fields")
        << QStringList{head, QStringLiteral("1\tbête\tbête\ta\tb\tc\t2\t0")} << QList<int>{0} << 1;
    QTest::newRow("cut line") << QStringList{head, t1, QStringLiteral("2\tbête\tbê")}
                              << QList<int>{1} << 1;
    QTest::newRow("six points") << QStringList{head, QStringLiteral("1\tbête\tbête\t2\t6")}
                                << QList<int>{0} << 1;
}

void TestTrialLog::readerKeepsGoodLinesAndCountsDamaged()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, trialsPerExercise);
    QFETCH(int, damaged);
    // parse works on lines already read, so no file is needed.
    const TrialLog::Contents c = TrialLog::parse(lines);
    QList<int> trials;
    for (const LoggedExercise &e : c.exercises)
        trials.append(static_cast<int>(e.trials.size()));
    QCOMPARE(trials, trialsPerExercise);
    QCOMPARE(c.damaged, damaged);
}

void TestTrialLog::readsWhatItWrote()
{
    WorkDir dir;
    LoggedExercise e = level6();
    // The flashed text differs from the answer and a wrong click holds a space, and both must come
    // back unchanged.
    e.trials.append({1, QStringLiteral("?????"), QStringLiteral("pomme"),
                     {QStringLiteral("poire"), QStringLiteral("chou vert")}, 0, 0});
    e.trials.append({2, QStringLiteral("?????"), QStringLiteral("rat"), {}, 9, 3});
    QCOMPARE(TrialLog::append(QStringLiteral("Tom"), e), TextFile::WriteStatus::Ok);
    QCOMPARE(TrialLog::append(QStringLiteral("Tom"), e), TextFile::WriteStatus::Ok);
    const TrialLog::Contents c = TrialLog::read(QStringLiteral("Tom"));
    QCOMPARE(c.damaged, 0);
    // Two appends of the same exercise read back as two equal exercises.
    QCOMPARE(c.exercises, (QVector<LoggedExercise>{e, e}));
    // A pupil with no log reads as no exercises.
    QCOMPARE(TrialLog::read(QStringLiteral("Nobody")).exercises.size(), 0);
}

void TestTrialLog::unsafeNameGetsNoLog()
{
    WorkDir dir;
    const LoggedExercise e = level6();
    // Both names are refused and append reports Failed.
    for (const QString &name : {QStringLiteral("../x"), QStringLiteral("CLASSES")})
        QCOMPARE(TrialLog::append(name, e), TextFile::WriteStatus::Failed);
    // Neither the Essais file nor a file reached through "../" is created.
    QVERIFY(!QFile::exists(QStringLiteral("Essais/CLASSES.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("x.txt")));
}

QTEST_GUILESS_MAIN(TestTrialLog)
#include "tst_triallog.moc"
