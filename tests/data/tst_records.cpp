// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "data/ResultRecord.h"
#include <QtTest>

// The fixed-width record of a finished exercise.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void levelField_data();
    void levelField();
    void appendWritesBytes();
};

void TestRecords::format_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("score");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("line");
    // The gap after the level is one space narrower when the score has three digits (the rows for
    // levels 7 and 10), nine spaces always follow the score, and the date is written
    // day/month/year.
    QTest::newRow("level 4, 85") << "4" << 85 << QDate(2007, 3, 7) << 0
                                 << "   4         85         07/03/2007               rapide";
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
    // speedText maps 0 to rapide and 1 to très rapide, and format places that text at the end of
    // the line as it is given.
    QCOMPARE(ResultRecord::format(level, score, date, ResultRecord::speedText(speed)), line);
}

void TestRecords::levelField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    // levelField reads the level after the three leading spaces and stops at the next space.
    QTest::newRow("1") << "   1         5         01/10/2008               rapide" << "1";
    QTest::newRow("10") << "   10        100         25/12/2007               très rapide" << "10";
    // A line with only the leading spaces gives an empty field.
    QTest::newRow("short") << "   " << "";
    // The end of the line also ends the field.
    QTest::newRow("no space after") << "   4" << "4";
}

void TestRecords::levelField()
{
    QFETCH(QString, line);
    QFETCH(QString, field);
    QCOMPARE(ResultRecord::levelField(line), field);
}

void TestRecords::appendWritesBytes()
{
    // The records are written to the file named after the pupil with .txt, inside this directory.
    WorkDir dir;
    const QString fast = ResultRecord::speedText(1);
    QCOMPARE(fast, QString(15, u' ') + QStringLiteral("très rapide"));
    QCOMPARE(ResultRecord::append(QStringLiteral("Eleve1"), QStringLiteral("4"), 85, QDate(2007, 3, 7),
                                  ResultRecord::speedText(0)),
             TextFile::WriteStatus::Ok);
    QCOMPARE(ResultRecord::append(QStringLiteral("Eleve1"), QStringLiteral("10"), 100,
                                  QDate(2007, 12, 25), fast),
             TextFile::WriteStatus::Ok);
    // The second record follows the first, so append adds to the file rather than replacing it;
    // each line ends in CR LF, and è is stored as the single byte 0xE8.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Eleve1.txt")),
             QByteArray("   4         85         07/03/2007               rapide\r\n"
                        "   10        100         25/12/2007               tr\xE8s rapide\r\n"));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
