// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsReader.h"
#include <QtTest>

// The one reader of the progress views: what it takes from a line, and the
// lines it skips rather than guess.
class TestResultsReader : public QObject
{
    Q_OBJECT
private slots:
    // Each slot ending in _data fills the table for the slot of the same name.
    void parse_data();
    void parse();
    void reviewRecords();
    void readPupilKeepsFileOrderAndCountsSkipped();
    void classPupilsOncePerName();
};

// A level of 0 marks a line parse must reject. The criterion is the speed kind, and ms is its
// threshold or duration, 0 when there is none.
void TestResultsReader::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("level"); // 0: skipped
    QTest::addColumn<int>("score");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("criterion");
    QTest::addColumn<int>("ms");
    const QDate d(2007, 3, 7);
    QTest::newRow("level 4, 85") << "   4         85         07/03/2007               rapide" << 4 << 85 << d << 0 << 0;
    QTest::newRow("level 10, 100") << "   10        100         25/12/2007               très rapide"
                                   << 10 << 100 << QDate(2007, 12, 25) << 1 << 0;
    QTest::newRow("score 5") << "   1         5         01/10/2008               rapide" << 1 << 5 << QDate(2008, 10, 1) << 0 << 0;
    QTest::newRow("score 0") << "   3         0         10/11/2008               très rapide" << 3 << 0 << QDate(2008, 11, 10) << 1 << 0;
    // Any number of spaces may separate the fields after the lead, but the lead itself must be
    // exactly three spaces (see "no lead" and "lead shifted").
    QTest::newRow("other spacing") << "   4  85 07/03/2007 rapide" << 4 << 85 << d << 0 << 0;
    using R = ScoreRecord;
    const QString head = QStringLiteral("   4         85         07/03/2007               ");
    QTest::newRow("à ma vitesse") << head + "à ma vitesse 420 ms" << 4 << 85 << d << int(R::OwnPace) << 420;
    QTest::newRow("à ma vitesse, slowest") << "   10        100         25/12/2007               à ma vitesse 3000 ms"
                                           << 10 << 100 << QDate(2007, 12, 25) << int(R::OwnPace) << 3000;
    QTest::newRow("set duration") << head + "1500 ms" << 4 << 85 << d << int(R::SetDuration) << 1500;
    QTest::newRow("set duration, short") << head + "80 ms" << 4 << 85 << d << int(R::SetDuration) << 80;
    QTest::newRow("no time limit") << head + "sans limite" << 4 << 85 << d << int(R::Untimed) << 0;
    QTest::newRow("à ma vitesse, other spacing") << "   4 85 07/03/2007 à ma vitesse 420 ms"
                                                 << 4 << 85 << d << int(R::OwnPace) << 420;
    // Damaged lines.
    QTest::newRow("empty") << "" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("spaces") << "      " << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("level 04") << "   04        85         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("level 11") << "   11        85         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("level 0") << "   0         85         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("no lead") << "4         85         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("lead shifted") << "    4        85         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("score 101") << "   4        101         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("score 8x") << "   4         8x         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("score -5") << "   4         -5         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("31 February") << "   4         85         31/02/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("short date") << "   4         85         7/3/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("no speed") << "   4         85         07/03/2007" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("cut after score") << "   4         85" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("other speed") << "   4         85         07/03/2007               lent" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("UTF-8 read as 1252") << "   4         85         07/03/2007               trÃ¨s rapide" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("trailing text") << "   4         85         07/03/2007               rapide x" << 0 << 0 << QDate() << 0 << 0;
    // An own-pace threshold needs one space, a positive number with no leading zero and " ms". A
    // set duration needs digits, one space and " ms". Six digits are too many.
    QTest::newRow("à ma vitesse, no threshold") << head + "à ma vitesse" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("à ma vitesse, no ms") << head + "à ma vitesse 420" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("à ma vitesse, zero first") << head + "à ma vitesse 0420 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("à ma vitesse 0 ms") << head + "à ma vitesse 0 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("à ma vitesse, negative") << head + "à ma vitesse -420 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("à ma vitesse, two spaces") << head + "à ma vitesse  420 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("à ma vitesse read as UTF-8") << head + "Ã  ma vitesse 420 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("ms glued") << head + "1500ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("ms alone") << head + "ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("thousands apart") << head + "1 500 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("six digits") << head + "150000 ms" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("ms then text") << head + "1500 ms x" << 0 << 0 << QDate() << 0 << 0;
    QTest::newRow("sans limite de temps") << head + "sans limite de temps" << 0 << 0 << QDate() << 0 << 0;
    // A tab is not taken as a separator.
    QTest::newRow("tab") << "   4\t85         07/03/2007               rapide" << 0 << 0 << QDate() << 0 << 0;
}

void TestResultsReader::parse()
{
    QFETCH(QString, line);
    QFETCH(int, level);
    QFETCH(int, score);
    QFETCH(QDate, date);
    QFETCH(int, criterion);
    QFETCH(int, ms);
    // parse returns an optional: empty for a line it skips.
    const auto r = ResultsReader::parse(line);
    if (level == 0) {
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    // An accepted line must give every field, the threshold included.
    QCOMPARE(*r, (ScoreRecord{level, score, date, criterion, ms}));
    // What it reads is what the writer writes.
    if (line.contains(QStringLiteral("          ")))
        QCOMPARE(ResultRecord::format(QString::number(level), score, date,
                                      QString(15, u' ') + ResultsReader::speedWord(*r)),
                 line);
    // Indexing by criterion relies on criteria 0 to 4 being, in order, rapide, très rapide, own
    // pace, set duration and untimed.
    const QString speeds[] = {ResultRecord::speedText(0), ResultRecord::speedText(1),
                              ResultRecord::ownPaceText(ms), ResultRecord::fixedText(ms),
                              ResultRecord::untimedText()};
    // speedWord gives the speed text without its pad, so pad plus word must equal what the writer
    // would store.
    QCOMPARE(QString(15, u' ') + ResultsReader::speedWord(*r), speeds[criterion]);
}

// A review's record is read with its flag, written back as it was, and is
// never the start of the next "à ma vitesse".
void TestResultsReader::reviewRecords()
{
    // For each speed, the review suffix goes right after the speed text. parse sets review,
    // speedWord adds ", révision", and ownPaceMs finds no threshold even after "à ma vitesse 420
    // ms".
    const QDate d(2026, 12, 14);
    for (const QString &speed : {QStringLiteral("rapide"), QStringLiteral("à ma vitesse 420 ms")}) {
        const QString line = ResultRecord::format(QStringLiteral("4"), 85, d,
                                                  QString(15, u' ') + speed
                                                      + ResultRecord::reviewSuffix());
        const auto r = ResultsReader::parse(line);
        QVERIFY(r);
        QVERIFY(r->review);
        QCOMPARE(r->level, 4);
        QCOMPARE(ResultsReader::speedWord(*r), speed + QStringLiteral(", révision"));
        QVERIFY(!ResultRecord::ownPaceMs(line));
    }
    // Text after the review suffix is rejected.
    QVERIFY(!ResultsReader::parse(QStringLiteral("   4 85 14/12/2026 rapide, révision x")));
    // So is a review suffix with no speed before it.
    QVERIFY(!ResultsReader::parse(QStringLiteral("   4 85 14/12/2026 , révision")));
}

void TestResultsReader::readPupilKeepsFileOrderAndCountsSkipped()
{
    WorkDir dir;
    // A pupil with no results file reads as no records.
    QCOMPARE(ResultsReader::readPupil(QStringLiteral("Léa")).records.size(), 0);
    WorkDir::writeLines(QStringLiteral("Léa.txt"),
                        {"   4         85         07/03/2008               rapide",
                         "   4         8",
                         "   10        100         25/12/2007               très rapide",
                         "", "   2         40         01/01/2009               rapide",
                         "   6         75         02/01/2009               à ma vitesse 380 ms",
                         "   6         75         02/01/2009               à ma vitesse",
                         "   6         60         03/01/2009               1200 ms",
                         "   6         90         04/01/2009               sans limite"});
    const PupilScores s = ResultsReader::readPupil(QStringLiteral("Léa"));
    // The three skipped lines are the score cut to "8", the empty line, and "à ma vitesse" without
    // a threshold.
    QCOMPARE(s.skipped, 3);
    QCOMPARE(s.records.size(), 6);
    // Records stay in file order (2008, 2007, 2009), not date order.
    QCOMPARE(s.records[0].level, 4);
    QCOMPARE(s.records[1].level, 10);
    QCOMPARE(s.records[2].level, 2);
    QCOMPARE(s.records[3], (ScoreRecord{6, 75, QDate(2009, 1, 2), ScoreRecord::OwnPace, 380}));
    QCOMPARE(s.records[4], (ScoreRecord{6, 60, QDate(2009, 1, 3), ScoreRecord::SetDuration, 1200}));
    QCOMPARE(s.records[5], (ScoreRecord{6, 90, QDate(2009, 1, 4), ScoreRecord::Untimed, 0}));
}

void TestResultsReader::classPupilsOncePerName()
{
    WorkDir dir;
    // A class with no list file gives an empty list.
    QCOMPARE(ResultsReader::classPupils(QStringLiteral("CM1")), QStringList());
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Tom", "", "Léa", "Tom", "Zoé"});
    // Empty lines are dropped, and a repeated name is kept once, where it first appears.
    QCOMPARE(ResultsReader::classPupils(QStringLiteral("CM1")),
             (QStringList{"Tom", "Léa", "Zoé"}));
    // A class name with a parent-directory step gives an empty list here.
    QCOMPARE(ResultsReader::classPupils(QStringLiteral("../CM1")), QStringList());
}

QTEST_GUILESS_MAIN(TestResultsReader)
#include "tst_resultsreader.moc"
