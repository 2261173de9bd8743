// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/results/ResultsCsv.h"
#include <QtTest>

// The file for the spreadsheet, byte for byte.
class TestResultsCsv : public QObject
{
    Q_OBJECT
private slots:
    // Each slot ending in _data fills the table for the slot of the same name.
    void field_data();
    void field();
    void classBytes();
    void pupilBytes();
    void otherSpeedsAsRecorded();
    void proposedFileName();
};

// A field is quoted only when it holds a semicolon, a double quote or a line end. An apostrophe,
// or empty text, is left as it is.
void TestResultsCsv::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Léa Dupré" << "Léa Dupré";
    QTest::newRow("apostrophe") << "Trouver l'intrus parmi 8 mots" << "Trouver l'intrus parmi 8 mots";
    QTest::newRow("semicolon") << "CM1;CM2" << "\"CM1;CM2\"";
    // Inner quotes are doubled inside the quoting: Jean "Jo" becomes "Jean ""Jo""".
    QTest::newRow("quote") << "Jean \"Jo\"" << "\"Jean \"\"Jo\"\"\"";
    QTest::newRow("line end") << "a\r\nb" << "\"a\r\nb\"";
    QTest::newRow("empty") << "" << "";
}

void TestResultsCsv::field()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(ResultsCsv::field(text), field);
}

// The class list is "ELEVES" plus the class name. Pupils come in list order, each pupil's records
// in file order. Zoé has no results file and adds no row.
void TestResultsCsv::classBytes()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("ELEVESCM1;CM2.txt"), {"Léa Dupré", "Jean \"Jo\"", "Zoé"});
    WorkDir::writeLines(QStringLiteral("Léa Dupré.txt"),
                        {"   10        100         25/12/2007               très rapide",
                         "   damaged", "   6         45         09/01/2008               rapide"});
    WorkDir::writeLines(QStringLiteral("Jean \"Jo\".txt"),
                        {"   1         5         01/10/2008               rapide"});
    const ResultsCsv::Document doc = ResultsCsv::forClass(QStringLiteral("CM1;CM2"));
    // The document opens with the UTF-8 byte order mark and a header row. Fields are separated by
    // ';', rows end with CR LF, and each level number brings its title.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "classe;\xC3\xA9l\xC3\xA8ve;niveau;titre du niveau;score;date;vitesse\r\n"
        "\"CM1;CM2\";L\xC3\xA9" "a Dupr\xC3\xA9;10;Trouver la phrase parmi 8 phrases;100;25/12/2007;"
        "tr\xC3\xA8s rapide\r\n"
        "\"CM1;CM2\";L\xC3\xA9" "a Dupr\xC3\xA9;6;Trouver l'intrus parmi 8 mots;45;09/01/2008;rapide\r\n"
        "\"CM1;CM2\";\"Jean \"\"Jo\"\"\";1;Trouver un mot parmi 8 mots de longueur "
        "diff\xC3\xA9rente;5;01/10/2008;rapide\r\n";
    QCOMPARE(doc.bytes, expected);
    QCOMPARE(doc.records, 3);
    // The damaged line of Léa's file is left out and counted, not guessed at.
    QCOMPARE(doc.skipped, 1);

    // Written as it is, over a file already there.
    WorkDir::writeBytes(QStringLiteral("out.csv"), "old");
    // save writes the bytes as given and replaces the earlier content of the file.
    QCOMPARE(ResultsCsv::save(QStringLiteral("out.csv"), doc.bytes), TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("out.csv")), expected);
}

// forPupil works from scores already read, so this test needs no files.
void TestResultsCsv::pupilBytes()
{
    PupilScores scores;
    scores.records = {{4, 85, QDate(2007, 3, 7), 0}};
    const QByteArray bytes = ResultsCsv::forPupil(QStringLiteral("CE2"), QStringLiteral("Tom"), scores).bytes;
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                               "classe;\xC3\xA9l\xC3\xA8ve;niveau;titre du niveau;score;date;vitesse\r\n"
                               "CE2;Tom;4;Trouver un mot parmi 12 mots de m\xC3\xAAme longueur (premi\xC3\xA8re "
                               "lettre diff\xC3\xA9rente);85;07/03/2007;rapide\r\n"));
}

// The speed column copies the recorded speed text without its 15-space pad, for every speed kind.
void TestResultsCsv::otherSpeedsAsRecorded()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("Tom.txt"),
                        {"   4         70         09/03/2008               à ma vitesse 420 ms",
                         "   4         92         10/03/2008               1500 ms",
                         "   4         30         11/03/2008               sans limite"});
    const QByteArray bytes = ResultsCsv::forPupil(QStringLiteral("CE2"), QStringLiteral("Tom"),
                                                  ResultsReader::readPupil(QStringLiteral("Tom")))
                                 .bytes;
    const QByteArray lead = "CE2;Tom;4;Trouver un mot parmi 12 mots de m\xC3\xAAme longueur (premi\xC3\xA8re "
                            "lettre diff\xC3\xA9rente);";
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                               "classe;\xC3\xA9l\xC3\xA8ve;niveau;titre du niveau;score;date;vitesse\r\n")
                        + lead + "70;09/03/2008;\xC3\xA0 ma vitesse 420 ms\r\n"
                        + lead + "92;10/03/2008;1500 ms\r\n"
                        + lead + "30;11/03/2008;sans limite\r\n");
}

void TestResultsCsv::proposedFileName()
{
    // The class name is kept with its ';', and the date is written dd-MM-yyyy.
    QCOMPARE(ResultsCsv::proposedFileName(QStringLiteral("CM1;CM2"), QDate(2026, 3, 9)),
             QStringLiteral("Résultats CM1;CM2 du 09-03-2026.csv"));
    // A '/' in the class name becomes '-' in the proposed name.
    QCOMPARE(ResultsCsv::proposedFileName(QStringLiteral("CE1/CE2"), QDate(2026, 12, 13)),
             QStringLiteral("Résultats CE1-CE2 du 13-12-2026.csv"));
}

QTEST_GUILESS_MAIN(TestResultsCsv)
#include "tst_resultscsv.moc"
