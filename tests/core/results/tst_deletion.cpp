// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/results/ResultsDeletion.h"
#include "core/store/TextFile.h"
#include <QtTest>

namespace {
// trashed() spells out this same minute as the Corbeille subfolder name, so the two must change
// together.
const QDateTime kWhen(QDate(2007, 3, 7), QTime(10, 5));
}

using Files = QMap<QString, QByteArray>;

namespace {
// A deleted file is kept, bytes and all, in the Corbeille folder of the
// deletion's minute, beside the folder it came from.
void trashed(Files &files, const QString &name)
{
    // With no slash, lastIndexOf gives −1, so left(0) is empty and mid(0) is the whole name.
    // Eleve2.txt goes to Corbeille/…/Eleve2.txt, and work/Eleve1.txt goes to
    // work/Corbeille/…/Eleve1.txt.
    const qsizetype slash = name.lastIndexOf(u'/');
    // take() removes the old key, so the expected snapshot no longer has the file where it was.
    files.insert(name.left(slash + 1) + QStringLiteral("Corbeille/07-03-2007 10h05/")
                     + name.mid(slash + 1),
                 files.take(name));
}

// A trial log keeps its subfolder inside the Corbeille of the working folder.
void trashedLog(Files &files, const QString &pupil)
{
    // Passing "Images/Eleve2" as the pupil moves Essais/Images/Eleve2.txt, the frames file, with
    // its subfolders intact.
    const QString log = QStringLiteral("Essais/") + pupil + QStringLiteral(".txt");
    files.insert(QStringLiteral("Corbeille/07-03-2007 10h05/") + log, files.take(log));
}
} // namespace

// The two deletions of results on the files alone, checked file by file.
class TestDeletion : public QObject
{
    Q_OBJECT
private slots:
    void pupilAmongOthers();
    void lastPupilTakesTheClass_data();
    void lastPupilTakesTheClass();
    void wholeClass();
    void classWithoutPupilList();
    void missingListFiles_data();
    void missingListFiles();
    void pupilNotInTheList();
    void longListsKeptWhole();
    void ownFilesAndOutsideNeverDeleted();
    void classNameCannotReachOutside();

private:
    // Builds the bytes of a list file as the deletions are expected to rewrite it: each line
    // encoded and ended by CRLF, the last one included.
    static QByteArray crlf(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += TextFile::encode(line) + "\r\n";
        return bytes;
    }
    static QByteArray trialLog()
    {
        return "Exercice\t4\t07/03/2007 10:05:00\trapide\t5\r\n1\tbain\tbain\t2\t5\r\n";
    }
    // Only its bytes matter: the snapshots compare files byte for byte.
    static QByteArray record(const char *level)
    {
        return QByteArray("   ") + level + "         85         07/03/2007               rapide\r\n";
    }
};

void TestDeletion::pupilAmongOthers()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Eleve1", "Eleve2", "Eleve3"});
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE2", "CM1"});
    // DEFAUT.txt still names the deleted pupil afterwards. The expected snapshot leaves it
    // unchanged.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Eleve2"});
    for (const char *pupil : {"Eleve1.txt", "Eleve2.txt", "Eleve3.txt"})
        WorkDir::writeBytes(QString::fromLatin1(pupil), record("4"));
    QDir().mkdir(QStringLiteral("Essais"));
    for (const char *log : {"Essais/Eleve1.txt", "Essais/Eleve2.txt"})
        WorkDir::writeBytes(QString::fromLatin1(log), trialLog());
    // Eleve3 has neither a trial log nor frames, so only Eleve2's are expected to move.
    QDir().mkdir(QStringLiteral("Essais/Images"));
    for (const char *frames : {"Essais/Images/Eleve1.txt", "Essais/Images/Eleve2.txt"})
        WorkDir::writeBytes(QString::fromLatin1(frames), "07/03/2007 10:05:00\t1\t36\t36\r\n");
    // The snapshot is taken before the deletion and then edited to the expected state.
    Files expected = folderSnapshot();
    trashed(expected, QStringLiteral("Eleve2.txt"));
    // The trial log and the frames go with the results.
    trashedLog(expected, QStringLiteral("Eleve2"));
    trashedLog(expected, QStringLiteral("Images/Eleve2"));
    expected[QStringLiteral("ELEVESCM1.txt")] = "Eleve1\r\nEleve3\r\n";

    const auto outcome = ResultsDeletion::deletePupil(QStringLiteral("Eleve2"), QStringLiteral("CM1"), kWhen);

    QCOMPARE(folderSnapshot(), expected);
    QVERIFY(outcome.listFound);
    // The class stays because Eleve1 and Eleve3 remain in its list.
    QVERIFY(!outcome.classRemoved);
    QVERIFY(outcome.failed.isEmpty());
}

void TestDeletion::lastPupilTakesTheClass_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QByteArray>("classesAfter"); // "-" when the file is gone
    QTest::newRow("other classes remain") << QStringList{"CE1", "CM1", "CM2"}
                                          << QByteArray("CE1\r\nCM2\r\n");
    // When the class was the only one, CLASSES.txt goes to the Corbeille rather than being left
    // empty.
    QTest::newRow("only class") << QStringList{"CM1"} << QByteArray("-");
    // Every line naming the class is removed, not just the first.
    QTest::newRow("listed twice") << QStringList{"CM1", "CE1", "CM1"} << QByteArray("CE1\r\n");
}

void TestDeletion::lastPupilTakesTheClass()
{
    QFETCH(QStringList, classes);
    QFETCH(QByteArray, classesAfter);
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Eleve1"});
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), classes);
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Eleve1"});
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"), record("4"));
    // Eleve10.txt must survive the deletion of Eleve1: only the exact name matches.
    WorkDir::writeBytes(QStringLiteral("Eleve10.txt"), record("2"));
    Files expected = folderSnapshot();
    trashed(expected, QStringLiteral("Eleve1.txt"));
    // The last pupil's list goes to the Corbeille along with the class line.
    trashed(expected, QStringLiteral("ELEVESCM1.txt"));
    if (classesAfter == "-")
        trashed(expected, QStringLiteral("CLASSES.txt"));
    else
        expected[QStringLiteral("CLASSES.txt")] = classesAfter;

    const auto outcome = ResultsDeletion::deletePupil(QStringLiteral("Eleve1"), QStringLiteral("CM1"), kWhen);

    QCOMPARE(folderSnapshot(), expected);
    QVERIFY(outcome.classRemoved);
}

void TestDeletion::wholeClass()
{
    // Three pupils, one without results, one sharing a name (and so a
    // results file) with a pupil of another class.
    WorkDir dir;
    // Zoé Martin's results file and trial log go even though she is also in CE1, because the two
    // pupils share one file. Paul's stay.
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Eleve1", "Zoé Martin", "Eleve3"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Zoé Martin", "Paul"});
    // "CM1 " with a trailing space is a separate class and stays in the list.
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1", "CM1 "});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Eleve1"});
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"), record("4"));
    WorkDir::writeBytes(QStringLiteral("Zoé Martin.txt"), record("10"));
    WorkDir::writeBytes(QStringLiteral("Paul.txt"), record("1"));
    QDir().mkdir(QStringLiteral("Essais"));
    WorkDir::writeBytes(QStringLiteral("Essais/Zoé Martin.txt"), trialLog());
    WorkDir::writeBytes(QStringLiteral("Essais/Paul.txt"), trialLog());
    Files expected = folderSnapshot();
    trashed(expected, QStringLiteral("Eleve1.txt"));
    trashed(expected, QStringLiteral("Zoé Martin.txt"));
    trashedLog(expected, QStringLiteral("Zoé Martin"));
    trashed(expected, QStringLiteral("ELEVESCM1.txt"));
    expected[QStringLiteral("CLASSES.txt")] = "CE1\r\nCM1 \r\n";

    const auto outcome = ResultsDeletion::deleteClass(QStringLiteral("CM1"), kWhen);

    QCOMPARE(folderSnapshot(), expected);
    QVERIFY(outcome.listFound);
    QVERIFY(outcome.classRemoved);
}

void TestDeletion::classWithoutPupilList()
{
    // No pupil list means nothing moves, not even a results file, and listFound is false.
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"), record("4"));
    const Files before = folderSnapshot();

    const auto outcome = ResultsDeletion::deleteClass(QStringLiteral("CM1"), kWhen);

    QCOMPARE(folderSnapshot(), before);
    QVERIFY(!outcome.listFound);
    QVERIFY(!outcome.classRemoved);
}

void TestDeletion::missingListFiles_data()
{
    // Which list files exist before; the operation; what must remain after.
    QTest::addColumn<bool>("pupilList");
    QTest::addColumn<bool>("classList");
    QTest::addColumn<bool>("wholeClass");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("classRemoved");
    // Deleting a pupil with no pupil list still moves the results file, and leaves CLASSES.txt
    // untouched.
    QTest::newRow("pupil, no pupil list")
        << false << true << false << QStringList{"CLASSES.txt", "Eleve2.txt"} << false;
    // With no class list, the last pupil still takes the class, and classRemoved is true.
    QTest::newRow("last pupil, no class list") << true << false << false
                                               << QStringList{"Eleve2.txt"} << true;
    QTest::newRow("class, no class list") << true << false << true << QStringList{"Eleve2.txt"}
                                          << true;
}

void TestDeletion::missingListFiles()
{
    QFETCH(bool, pupilList);
    QFETCH(bool, classList);
    QFETCH(bool, wholeClass);
    QFETCH(QStringList, after);
    QFETCH(bool, classRemoved);
    WorkDir dir;
    if (pupilList)
        WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Eleve1"});
    if (classList)
        WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CM1"});
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"), record("4"));
    WorkDir::writeBytes(QStringLiteral("Eleve2.txt"), record("4"));
    Files expected = folderSnapshot();
    // keys() returns a copy, so take() inside trashed() cannot disturb the loop.
    for (const QString &name : expected.keys())
        if (!after.contains(name))
            trashed(expected, name);

    const auto outcome = wholeClass
                             ? ResultsDeletion::deleteClass(QStringLiteral("CM1"), kWhen)
                             : ResultsDeletion::deletePupil(QStringLiteral("Eleve1"), QStringLiteral("CM1"), kWhen);

    QCOMPARE(folderSnapshot(), expected);
    QCOMPARE(outcome.classRemoved, classRemoved);
    QVERIFY(outcome.failed.isEmpty());
}

void TestDeletion::pupilNotInTheList()
{
    // A pupil taken from an old default file, or an empty name: the results
    // file goes, the lists stay exactly as they are, even an empty one.
    WorkDir dir;
    // An empty file and a list with no final CRLF must both come through byte for byte.
    WorkDir::writeBytes(QStringLiteral("ELEVESCM1.txt"), QByteArray());
    WorkDir::writeBytes(QStringLiteral("ELEVESCE1.txt"), "Eleve1\r\nEleve2");
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeBytes(QStringLiteral("Ancien.txt"), record("4"));
    Files expected = folderSnapshot();
    trashed(expected, QStringLiteral("Ancien.txt"));

    // Ancien is not in CM1's list, so only its results file moves and no list is rewritten.
    auto outcome = ResultsDeletion::deletePupil(QStringLiteral("Ancien"), QStringLiteral("CM1"), kWhen);
    QCOMPARE(folderSnapshot(), expected);
    QVERIFY(!outcome.classRemoved);

    // An empty name changes nothing at all: the snapshot is the same as after the previous call.
    outcome = ResultsDeletion::deletePupil(QString(), QStringLiteral("CE1"), kWhen);
    QCOMPARE(folderSnapshot(), expected);
    QVERIFY(!outcome.classRemoved);
}

void TestDeletion::longListsKeptWhole()
{
    WorkDir dir;
    QStringList pupils;
    for (int i = 1; i <= 45; ++i)
        pupils.append(QStringLiteral("Elève %1").arg(i));
    QStringList classes;
    for (int i = 1; i <= 25; ++i)
        classes.append(QStringLiteral("Classe %1").arg(i));
    WorkDir::writeLines(QStringLiteral("ELEVESClasse 23.txt"), pupils);
    WorkDir::writeLines(QStringLiteral("ELEVESClasse 24.txt"), {"Seul"});
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), classes);

    // Elève 43 sits at index 42. The other 44 lines must be rewritten in full.
    ResultsDeletion::deletePupil(QStringLiteral("Elève 43"), QStringLiteral("Classe 23"), kWhen);
    pupils.removeAt(42);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESClasse 23.txt")), crlf(pupils));

    ResultsDeletion::deletePupil(QStringLiteral("Seul"), QStringLiteral("Classe 24"), kWhen);
    // Classe 24's only pupil is gone, so Classe 24, at index 23, leaves CLASSES.txt.
    classes.removeAt(23);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("CLASSES.txt")), crlf(classes));
}

void TestDeletion::ownFilesAndOutsideNeverDeleted()
{
    // An old pupil list may hold names whose results file would be one of
    // the program's own files, or a path out of the working folder.
    WorkDir outer;
    QDir().mkpath(QStringLiteral("work/sub"));
    WorkDir::writeBytes(QStringLiteral("outside.txt"), "keep\r\n");
    WorkDir::writeBytes(QStringLiteral("work/sub/inside.txt"), "keep\r\n");
    QDir::setCurrent(QStringLiteral("work"));
    // The entries include the program's own list files, paths leaving the folder with either
    // slash, a path into a subfolder, and "..".
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"),
                        {"CLASSES", "DEFAUT", "Fichier3", "ELEVESCE1", "Clignomot.ini", "../outside",
                         "..\\outside", "sub/inside", "..", "Eleve1"});
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Eleve1"});
    WorkDir::writeLines(QStringLiteral("Fichier3.txt"), {"mot"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Paul"});
    WorkDir::writeLines(QStringLiteral("Clignomot.ini.txt"), {"not a program file"});
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"), record("4"));
    // "...txt" is the name ".." would map to, and it must stay.
    WorkDir::writeBytes(QStringLiteral("...txt"), record("4"));

    // The snapshot starts from the parent folder, so outside.txt is checked too.
    Files expected = folderSnapshot(QStringLiteral(".."));
    trashed(expected, QStringLiteral("work/ELEVESCM1.txt"));
    trashed(expected, QStringLiteral("work/Eleve1.txt"));
    // The entry ending in .ini maps to a .txt file that is not one of the program's files, so that
    // file goes.
    trashed(expected, QStringLiteral("work/Clignomot.ini.txt"));
    expected[QStringLiteral("work/CLASSES.txt")] = "CE1\r\n";

    const auto outcome = ResultsDeletion::deleteClass(QStringLiteral("CM1"), kWhen);
    QCOMPARE(folderSnapshot(QStringLiteral("..")), expected);
    QVERIFY(outcome.classRemoved);

    // The chosen pupil named after the default pupil file keeps that file.
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"DEFAUT", "Paul"});
    // The pupil named DEFAUT leaves CE1's list while DEFAUT.txt stays.
    expected[QStringLiteral("work/ELEVESCE1.txt")] = "Paul\r\n";
    ResultsDeletion::deletePupil(QStringLiteral("DEFAUT"), QStringLiteral("CE1"), kWhen);
    QCOMPARE(folderSnapshot(QStringLiteral("..")), expected);
}

void TestDeletion::classNameCannotReachOutside()
{
    WorkDir outer;
    // A real ELEVESx folder is created so that ELEVESx/../../outside.txt would resolve to the
    // outer file. Both deletions must still refuse it and find no list.
    QDir().mkpath(QStringLiteral("work/ELEVESx"));
    WorkDir::writeLines(QStringLiteral("outside.txt"), {"Eleve1"});
    QDir::setCurrent(QStringLiteral("work"));
    WorkDir::writeBytes(QStringLiteral("Eleve1.txt"), record("4"));
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"x/../../outside"});
    const Files before = folderSnapshot(QStringLiteral(".."));

    QVERIFY(!ResultsDeletion::deleteClass(QStringLiteral("x/../../outside"), kWhen).listFound);
    QCOMPARE(folderSnapshot(QStringLiteral("..")), before);
    QVERIFY(!ResultsDeletion::deletePupil(QStringLiteral("Paul"), QStringLiteral("x/../../outside"), kWhen)
                 .listFound);
    QCOMPARE(folderSnapshot(QStringLiteral("..")), before);
}

QTEST_GUILESS_MAIN(TestDeletion)
#include "tst_deletion.moc"
