// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsReader.h"
#include "core/results/TrialLog.h"
#include <QtTest>

// The fixed-width record of a finished exercise.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    // Each slot ending in _data fills the table that QtTest then runs the slot of the same name
    // on, once per row.
    void format_data();
    void format();
    void levelField_data();
    void levelField();
    void appendWritesBytes();
    void recordBytesOfEverySpeed_data();
    void recordBytesOfEverySpeed();
    void thresholdReadBack_data();
    void thresholdReadBack();
    void appendEndsAnUnendedLastLine_data();
    void appendEndsAnUnendedLastLine();
};

// The speed column is an index given to speedText: in these rows, 0 gives "rapide" and 1 gives
// "très rapide".
void TestRecords::format_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("score");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("line");
    // Layout: a three-space lead, then the level padded to ten characters ("4" plus nine spaces),
    // then the score followed by nine spaces whatever its width, the date as dd/MM/yyyy, and the
    // speed text with its own 15-space pad.
    QTest::newRow("level 4, 85") << "4" << 85 << QDate(2007, 3, 7) << 0
                                 << "   4         85         07/03/2007               rapide";
    // "10" plus eight spaces keeps the level column ten wide. "100" is still followed by nine
    // spaces, so everything after a three-digit score sits one character further right.
    QTest::newRow("level 10, 100") << "10" << 100 << QDate(2007, 12, 25) << 1
                                   << "   10        100         25/12/2007               très rapide";
    QTest::newRow("level 1, 5") << "1" << 5 << QDate(2008, 10, 1) << 0
                                << "   1         5         01/10/2008               rapide";
    QTest::newRow("level 7, 100") << "7" << 100 << QDate(2008, 1, 9) << 0
                                  << "   7        100         09/01/2008               rapide";
    QTest::newRow("level 3, 0") << "3" << 0 << QDate(2008, 11, 10) << 1
                                << "   3         0         10/11/2008               très rapide";
}

void TestRecords::format()
{
    QFETCH(QString, level);
    QFETCH(int, score);
    QFETCH(QDate, date);
    QFETCH(int, speed);
    QFETCH(QString, line);
    // format appends the speed text exactly as given, pad included, right after the date.
    QCOMPARE(ResultRecord::format(level, score, date, ResultRecord::speedText(speed)), line);
}

// The level field is the text after the three-space lead, up to the next space or the end of the
// line.
void TestRecords::levelField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::newRow("1") << "   1         5         01/10/2008               rapide" << "1";
    QTest::newRow("10") << "   10        100         25/12/2007               très rapide" << "10";
    // A line with only the lead yields an empty field, not a failure.
    QTest::newRow("short") << "   " << "";
    QTest::newRow("no space after") << "   4" << "4";
}

void TestRecords::levelField()
{
    QFETCH(QString, line);
    QFETCH(QString, field);
    QCOMPARE(ResultRecord::levelField(line), field);
}

// append adds one record to "<pupil>.txt" and reports the outcome as a TextFile::WriteStatus.
void TestRecords::appendWritesBytes()
{
    WorkDir dir;
    const QString fast = ResultRecord::speedText(1);
    // The 15-space pad is part of the speed text itself, so format and append never add it.
    QCOMPARE(fast, QString(15, u' ') + QStringLiteral("très rapide"));
    QCOMPARE(ResultRecord::append(QStringLiteral("Eleve1"), QStringLiteral("4"), 85, QDate(2007, 3, 7),
                                  ResultRecord::speedText(0)),
             TextFile::WriteStatus::Ok);
    QCOMPARE(ResultRecord::append(QStringLiteral("Eleve1"), QStringLiteral("10"), 100,
                                  QDate(2007, 12, 25), fast),
             TextFile::WriteStatus::Ok);
    // Records follow the order of the calls, each ends with CR LF, and the è of "très" is stored
    // as the single byte E8, not as UTF-8.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Eleve1.txt")),
             QByteArray("   4         85         07/03/2007               rapide\r\n"
                        "   10        100         25/12/2007               tr\xE8s rapide\r\n"));
}

// head is the level, score and date of every row. Every speed text comes with the same 15-space
// pad in front.
void TestRecords::recordBytesOfEverySpeed_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head("   4         85         07/03/2007");
    const QByteArray pad(15, ' ');
    // The two standard speeds as they always were.
    QTest::newRow("rapide") << ResultRecord::speedText(0) << head + pad + "rapide\r\n";
    QTest::newRow("très rapide") << ResultRecord::speedText(1) << head + pad + "tr\xE8s rapide\r\n";
    // ownPaceText(420) writes the threshold followed by " ms". fixedText(1500) writes only the
    // duration, with no word before it.
    QTest::newRow("à ma vitesse") << ResultRecord::ownPaceText(420)
                                  << head + pad + "\xE0 ma vitesse 420 ms\r\n";
    QTest::newRow("set duration") << ResultRecord::fixedText(1500) << head + pad + "1500 ms\r\n";
    QTest::newRow("no limit") << ResultRecord::untimedText() << head + pad + "sans limite\r\n";
}

// After checking the stored bytes, the line is read back through TextFile::readLines, to show the
// level field still parses whatever speed text follows it.
void TestRecords::recordBytesOfEverySpeed()
{
    QFETCH(QString, speed);
    QFETCH(QByteArray, bytes);
    WorkDir dir;
    QCOMPARE(ResultRecord::append(QStringLiteral("Eleve1"), QStringLiteral("4"), 85, QDate(2007, 3, 7), speed),
             TextFile::WriteStatus::Ok);
    const QByteArray stored = WorkDir::readBytes(QStringLiteral("Eleve1.txt"));
    QCOMPARE(stored, bytes);
    // The level field is where it always was.
    QCOMPARE(ResultRecord::levelField(TextFile::readLines(QStringLiteral("Eleve1.txt")).at(0)),
             QStringLiteral("4"));
}

// Only "à ma vitesse N ms" yields a threshold. A set duration such as "1500 ms" yields none, and
// so does a missing number or a missing " ms" at the end.
void TestRecords::thresholdReadBack_data()
{
    QTest::addColumn<QString>("line");
    // head here has no trailing spaces, because the speed text brings its own pad.
    QTest::addColumn<int>("ms"); // 0: none
    const QString head = QStringLiteral("   4         85         07/03/2007");
    QTest::newRow("own pace") << head + ResultRecord::ownPaceText(420) << 420;
    QTest::newRow("rapide") << head + ResultRecord::speedText(0) << 0;
    QTest::newRow("set duration") << head + ResultRecord::fixedText(1500) << 0;
    QTest::newRow("no number") << head + QString(15, u' ') + QStringLiteral("à ma vitesse  ms") << 0;
    QTest::newRow("cut") << head + QString(15, u' ') + QStringLiteral("à ma vitesse 42") << 0;
}

void TestRecords::thresholdReadBack()
{
    QFETCH(QString, line);
    QFETCH(int, ms);
    // ownPaceMs returns an optional. value_or(0) turns "no threshold" into the 0 of the table.
    QCOMPARE(ResultRecord::ownPaceMs(line).value_or(0), ms);
}

namespace {

// A whole record without a line end, so each row can add the ending it tests.
const QByteArray kRecord("   4         85         07/03/2007               rapide");
// The exact bytes append must add for level 5, score 90 on 14/12/2026: always a full line ending
// in CR LF.
const QByteArray kNext("   5         90         14/12/2026               rapide\r\n");

// Builds the same exercise each time for a given level and trial count, so the one read back can
// be compared with operator==.
LoggedExercise exercise(int level, int trials)
{
    LoggedExercise e;
    e.level = level;
    e.when = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0));
    e.speed = QStringLiteral("rapide");
    e.score = 100;
    for (int n = 1; n <= trials; ++n)
        e.trials.append({n, QStringLiteral("lune"), QStringLiteral("lune"), {}, 3, 5});
    return e;
}

} // namespace

// A crash, a copy cut short or an editor can leave the last line of a
// results file or a trial log without its CR LF: the next record starts a
// line of its own, the old line keeps its text, and the readers skip only
// what is not a record.
void TestRecords::appendEndsAnUnendedLastLine_data()
{
    // before is the file as found. after is the expected bytes once one record is appended.
    // records and skipped are what readPupil then reports.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("skipped");
    QTest::newRow("whole lines") << kRecord + "\r\n" << kRecord + "\r\n" + kNext << 2 << 0;
    QTest::newRow("hand-written last record without CR LF")
        << kRecord << kRecord + "\r\n" + kNext << 2 << 0;
    // A bare CR at the end gets only an LF, which completes CR LF instead of adding a blank line.
    QTest::newRow("bare CR at the end") << kRecord + "\r" << kRecord + "\r\n" + kNext << 2 << 0;
    // A bare LF is left as it is, with no CR added before it.
    QTest::newRow("bare LF at the end") << kRecord + "\n" << kRecord + "\n" + kNext << 2 << 0;
    // The torn text is ended with CR LF and kept. The reader counts it as one skipped line, and
    // both whole records still read.
    QTest::newRow("record torn by a crash")
        << kRecord + "\r\n   6         7" << kRecord + "\r\n   6         7\r\n" + kNext << 2 << 1;
    // A line of spaces is ended and kept. It counts as skipped, leaving the new record as the only
    // one.
    QTest::newRow("only spaces") << QByteArray("   ") << QByteArray("   \r\n") + kNext << 1 << 1;
    // In an empty file nothing is written before the new record.
    QTest::newRow("empty file") << QByteArray() << kNext << 1 << 0;
}

void TestRecords::appendEndsAnUnendedLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, records);
    QFETCH(int, skipped);
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("Léa.txt"), before);
    QCOMPARE(ResultRecord::append(QStringLiteral("Léa"), QStringLiteral("5"), 90,
                                  QDate(2026, 12, 14), ResultRecord::speedText(0)),
             TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Léa.txt")), after);
    const PupilScores scores = ResultsReader::readPupil(QStringLiteral("Léa"));
    QCOMPARE(scores.records.size(), records);
    QCOMPARE(scores.skipped, skipped);
    QCOMPARE(scores.records.last().level, 5);

    // The trial log: the exercise after an unended last trial keeps its 20.
    QDir().mkdir(QStringLiteral("Essais"));
    // The log of a level-4, 20-trial exercise is joined with CR LF and encoded, so it has no line
    // end after its last trial.
    QByteArray log = TextFile::encode(TrialLog::format(exercise(4, 20)).join(QStringLiteral("\r\n")));
    // Its last trial ends as the record did.
    log += before.startsWith(kRecord) ? before.mid(kRecord.size()) : QByteArray("\r\n");
    WorkDir::writeBytes(QStringLiteral("Essais/Léa.txt"), log);
    // Whatever ended the old log, the appended exercise must read back whole, and the earlier
    // exercise unchanged.
    QCOMPARE(TrialLog::append(QStringLiteral("Léa"), exercise(5, 20)), TextFile::WriteStatus::Ok);
    const TrialLog::Contents contents = TrialLog::read(QStringLiteral("Léa"));
    QCOMPARE(contents.exercises.size(), 2);
    QCOMPARE(contents.exercises.first(), exercise(4, 20));
    QCOMPARE(contents.exercises.last(), exercise(5, 20));
}

// Runs the tests with no GUI application object.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
