// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsFiles.h"
#include "core/store/DataFiles.h"
#include "core/pupils/NameOrder.h"
#include <QDir>
#include <QtTest>

// The class list, the pupil lists and the order the dialogs keep them in.
class TestNameLists : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryLineAsAnEntry_data();
    void readsEveryLineAsAnEntry();
    void rewritesInListOrder();
    void classNameGoesIntoTheFileNameUnchanged();
    void failedWriteIsReported();
    void unsafeNamesReachNoFile_data();
    void unsafeNamesReachNoFile();
    void order_data();
    void order();
    void insertPositionKeepsTheOrder();
};

// Each row is written as raw bytes to both the class list and a pupil list, so one input checks
// how both readers split lines. The expected list keeps blank lines, repeats, surrounding spaces
// and a last line that has no CR LF.
void TestNameLists::readsEveryLineAsAnEntry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("file order kept") << QByteArray("CM2\r\nCE1\r\ncm1\r\n")
                                     << QStringList{"CM2", "CE1", "cm1"};
    // The expected entries show that the byte \xE9 in the file reads back as é, so the readers
    // decode one byte per letter. The blank line between the two names becomes an empty entry.
    QTest::newRow("empty and duplicate lines")
        << QByteArray("L\xE9o\r\n\r\nL\xE9o\r\n") << QStringList{"Léo", "", "Léo"};
    QTest::newRow("no last CR LF") << QByteArray("Anne\r\nPaul Martin")
                                   << QStringList{"Anne", "Paul Martin"};
    QTest::newRow("spaces kept") << QByteArray(" CM1 \r\n") << QStringList{" CM1 "};
    // An empty file gives an empty list, just as a missing file does.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestNameLists::readsEveryLineAsAnEntry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    WorkDir dir;
    // Nothing has been written yet, so neither file exists, and both readers must return empty
    // lists.
    QVERIFY(NameLists::classNames().isEmpty());
    QVERIFY(NameLists::pupilNames(QStringLiteral("CM1")).isEmpty());
    WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), bytes);
    WorkDir::writeBytes(QStringLiteral("ELEVESCM1.txt"), bytes);
    QCOMPARE(NameLists::classNames(), entries);
    QCOMPARE(NameLists::pupilNames(QStringLiteral("CM1")), entries);
}

void TestNameLists::rewritesInListOrder()
{
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), "CM2\r\nCE1\r\ncm1");
    // NameOrder::sorted ignores case, so cm1 lands between CE1 and CM2. rewriteClasses must keep
    // that order and end every line with CR LF, the last one included.
    const QStringList shown = NameOrder::sorted(NameLists::classNames());
    QCOMPARE(shown, (QStringList{"CE1", "cm1", "CM2"}));
    QCOMPARE(NameLists::rewriteClasses(shown), TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("CLASSES.txt")), QByteArray("CE1\r\ncm1\r\nCM2\r\n"));

    // The empty name and the repeated name are written as they stand. The empty name becomes a
    // bare CR LF, and é is written as the single byte \xE9.
    const QStringList pupils{QString(), QStringLiteral("Zoé"), QStringLiteral("Zoé")};
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("CE1"), pupils), TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCE1.txt")), QByteArray("\r\nZo\xE9\r\nZo\xE9\r\n"));
}

void TestNameLists::classNameGoesIntoTheFileNameUnchanged()
{
    WorkDir dir;
    // pupilListFile puts the class name between ELEVES and .txt without trimming it or changing
    // its case.
    QCOMPARE(DataFiles::pupilListFile(QStringLiteral("CM1")), QStringLiteral("ELEVESCM1.txt"));
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("CM1"), {QStringLiteral("Anne")}),
             TextFile::WriteStatus::Ok);
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("CM1 "), {QStringLiteral("Paul")}),
             TextFile::WriteStatus::Ok);
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("cm1"), {QStringLiteral("Lou")}),
             TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1.txt")), QByteArray("Anne\r\n"));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1 .txt")), QByteArray("Paul\r\n"));
    QCOMPARE(NameLists::pupilNames(QStringLiteral("cm1")), QStringList{"Lou"});
    // The file count of three shows that CM1, CM1 with a trailing space and cm1 each got their own
    // list, and that none was merged into another.
    QCOMPARE(QDir().entryList(QDir::Files).size(), 3);
}

void TestNameLists::unsafeNamesReachNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("slash") << QStringLiteral("../x");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0);
}

// Old lists and DEFAUT.txt hold names written before they were checked:
// through such a name no writer reaches a file, here or above.
void TestNameLists::unsafeNamesReachNoFile()
{
    QFETCH(QString, name);
    WorkDir dir;
    // The test runs inside a subfolder, so a write that climbs one level through .. would appear
    // in the parent listing checked at the end.
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    QVERIFY(QDir::setCurrent(QStringLiteral("sub")));
    // For every one of these names, both path builders return a result that tests false, which
    // means no path.
    QVERIFY(!DataFiles::pupilListFile(name));
    QVERIFY(!DataFiles::resultsFile(name));
    QVERIFY(NameLists::pupilNames(name).isEmpty());
    QCOMPARE(NameLists::rewritePupils(name, {QStringLiteral("Anne")}),
             TextFile::WriteStatus::Failed);
    // ResultRecord::append builds its file name from the pupil name, so it must refuse these names
    // as well. The score, date and speed only need to be valid values.
    QCOMPARE(ResultRecord::append(name, QStringLiteral("1"), 80, QDate(2026, 12, 13),
                                  ResultRecord::speedText(0)),
             TextFile::WriteStatus::Failed);
    QVERIFY(QDir::setCurrent(QStringLiteral("..")));
    // Hidden files are listed too, and sub is listed from the parent. A file made in either folder
    // by any call above therefore fails the comparison.
    const auto written = QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)
                         + QDir(QStringLiteral("sub")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written, QStringList());
}

void TestNameLists::failedWriteIsReported()
{
    WorkDir dir;
    // A folder named CLASSES.txt makes the file impossible to open for writing, so the rewrite
    // must report Failed and not Ok.
    QVERIFY(QDir().mkdir(QStringLiteral("CLASSES.txt")));
    QCOMPARE(NameLists::rewriteClasses({QStringLiteral("CM1")}), TextFile::WriteStatus::Failed);
    // ł has no byte in the file encoding, so the result is Unencodable, and no file may be left
    // behind.
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("CM1"), {QStringLiteral("Paweł")}),
             TextFile::WriteStatus::Unencodable);
    QVERIFY(!QFile::exists(QStringLiteral("ELEVESCM1.txt")));
    // A class name that would reach another folder writes nothing.
    QVERIFY(QDir().mkdir(QStringLiteral("ELEVES..")));
    // ELEVES + ../x + .txt would make ELEVES../x.txt. Since the folder ELEVES.. exists, that path
    // could be opened, so this checks that the name is refused before any path is used.
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("../x"), {QStringLiteral("Anne")}),
             TextFile::WriteStatus::Failed);
    QVERIFY(!QFile::exists(QStringLiteral("x.txt")));
    QVERIFY(QDir(QStringLiteral("ELEVES..")).isEmpty());
}

void TestNameLists::order_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("case ignored") << QStringList{"CM2", "CE1", "cm1"} << QStringList{"CE1", "cm1", "CM2"};
    // The empty name sorts before every other name.
    QTest::newRow("empty first") << QStringList{"b", "A", ""} << QStringList{"", "A", "b"};
    // É sorts with E: Élodie comes before Emma because l comes before m, and Emma comes before
    // eric because m comes before r.
    QTest::newRow("accents as letters")
        << QStringList{"Zoé", "eric", "Emma", "Élodie"} << QStringList{"Élodie", "Emma", "eric", "Zoé"};
    // Names that differ only in case always come out as lowercase, then mixed case, then
    // uppercase, whatever order they arrive in. The tie-break is therefore fixed, not just stable.
    QTest::newRow("equal but for case, either file order")
        << QStringList{"CE1", "ce1", "Ce1"} << QStringList{"ce1", "Ce1", "CE1"};
    QTest::newRow("equal but for case, reversed")
        << QStringList{"Ce1", "ce1", "CE1"} << QStringList{"ce1", "Ce1", "CE1"};
    // Repeated names are kept side by side and never merged.
    QTest::newRow("duplicates kept") << QStringList{"Léa", "Anne", "Léa"} << QStringList{"Anne", "Léa", "Léa"};
}

void TestNameLists::order()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QCOMPARE(NameOrder::sorted(names), expected);
}

void TestNameLists::insertPositionKeepsTheOrder()
{
    QStringList list;
    for (const char *name : {"CM2", "ce1", "", "cm1", "CE2", "CM2", "Ce1"}) {
        const QString entry = QString::fromUtf8(name);
        // insertPosition returns the index that keeps the list in NameOrder's order. Inserting
        // seven names one at a time must give the same list as sorting them, with both CM2 entries
        // adjacent.
        list.insert(NameOrder::insertPosition(list, entry), entry);
    }
    QCOMPARE(list, NameOrder::sorted(list));
    QCOMPARE(list, (QStringList{"", "ce1", "Ce1", "CE2", "cm1", "CM2", "CM2"}));
}

QTEST_GUILESS_MAIN(TestNameLists)
#include "tst_namelists.moc"
