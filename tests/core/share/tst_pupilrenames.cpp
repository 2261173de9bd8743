// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/pupils/ListChanges.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/share/PupilRenames.h"
#include "core/store/DataFolder.h"
#include "core/store/TextFile.h"
#include <QtTest>
#include <memory>

namespace {

const QString kRenames = QStringLiteral("RENOMMAGES.log");
const QString kRecord = QStringLiteral("   4         85         07/03/2007               rapide");

// Writes two classes: CM1 gets the comma-separated pupils given, and CE1 gets only Zoé. Empty
// parts are skipped, so an empty string leaves CM1 with no pupils.
void writeLists(const QString &pupils)
{
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CM1", "CE1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), pupils.split(u',', Qt::SkipEmptyParts));
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Zoé"});
}

} // namespace

// Results made under a pupil's old name, on a computer that did not know of
// the rename, reach the new name; a pupil given the old name later keeps
// their own.
class TestPupilRenames : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh working folder, and the data folder is pointed at it, so every
    // relative name below lands in that folder.
    void init()
    {
        m_dir = std::make_unique<WorkDir>();
        DataFolder::setFromWorkingFolder();
    }
    void cleanup()
    {
        // The kept results file is removed by its own path before the folder goes, so no entry
        // kept by one test is left for the next.
        QFile::remove(PendingResults::filePath());
        m_dir.reset();
    }

    void owner_data();
    void owner();
    void recordKeepsTheSchoolYear();
    void resultOfTheOldNameReachesTheNewOne();
    void resultKeptAsideReachesTheNewName();
    void newPupilOfTheOldNameKeepsTheirResults();
    void renameNotRecordedIsNotMade();

private:
    std::unique_ptr<WorkDir> m_dir;
};

void TestPupilRenames::owner_data()
{
    QTest::addColumn<QStringList>("renames");
    QTest::addColumn<QString>("listed"); // the pupils of CM1
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("goesTo");

    // Every row but the school-year ones checks on this day, which falls after the Paul to Pierre
    // rename of the same date.
    const QDate march(2007, 3, 7);
    const QStringList paulPierre{"07/03/2007\tPaul\tPierre"};
    QTest::newRow("results file") << paulPierre << "Pierre" << march << "Paul.txt" << "Pierre.txt";
    QTest::newRow("trial log") << paulPierre << "Pierre" << march << "Essais/Paul.txt"
                               << "Essais/Pierre.txt";
    QTest::newRow("frames") << paulPierre << "Pierre" << march << "Essais/Images/Paul.txt"
                            << "Essais/Images/Pierre.txt";
    QTest::newRow("another pupil") << paulPierre << "Pierre,Léa" << march << "Léa.txt"
                                   << "Léa.txt";
    QTest::newRow("not a pupil's file") << paulPierre << "Pierre" << march << "CLASSES.txt"
                                        << "CLASSES.txt";
    // Renames are followed as a chain: Paul became Pierre, then Pierre became Pierrot, so Paul.txt
    // ends at Pierrot.txt.
    QTest::newRow("renamed twice")
        << QStringList{"01/10/2006\tPaul\tPierre", "07/03/2007\tPierre\tPierrot"} << "Pierrot"
        << march << "Paul.txt" << "Pierrot.txt";
    // After Paul to Pierre and back to Pierre to Paul, it is Pierre.txt that reaches Paul.txt, not
    // the reverse.
    QTest::newRow("renamed and back")
        << QStringList{"01/10/2006\tPaul\tPierre", "07/03/2007\tPierre\tPaul"} << "Paul" << march
        << "Pierre.txt" << "Paul.txt";
    QTest::newRow("old name listed again") << paulPierre << "Paul,Pierre" << march << "Paul.txt"
                                           << "Paul.txt";
    // The old name counts as listed again even when written in other case.
    QTest::newRow("old name listed again, in other case")
        << paulPierre << "paul,Pierre" << march << "Paul.txt" << "Paul.txt";
    // A rename on 31/08/2006 belongs to the school year before the one holding 07/03/2007, so it
    // is ignored. This shows a year starts on 1 September.
    QTest::newRow("renamed last school year")
        << QStringList{"31/08/2006\tPaul\tPierre"} << "Pierre" << march << "Paul.txt" << "Paul.txt";
    // A rename on the first of September still holds on the last day of August that ends the same
    // school year, but not from the next 1 September.
    QTest::newRow("renamed on the first day of the school year")
        << QStringList{"01/09/2006\tPaul\tPierre"} << "Pierre" << QDate(2007, 8, 31) << "Paul.txt"
        << "Pierre.txt";
    QTest::newRow("the next school year")
        << QStringList{"01/09/2006\tPaul\tPierre"} << "Pierre" << QDate(2007, 9, 1) << "Paul.txt"
        << "Paul.txt";
    // The first line uses spaces instead of tabs and the second has day 32, so neither is read as
    // a rename and Paul.txt stays where it is.
    QTest::newRow("a line that is not a rename")
        << QStringList{"07/03/2007 Paul Pierre", "32/03/2007\tPaul\tPierre"} << "Pierre" << march
        << "Paul.txt" << "Paul.txt";
}

void TestPupilRenames::owner()
{
    QFETCH(QStringList, renames);
    QFETCH(QString, listed);
    QFETCH(QDate, today);
    QFETCH(QString, file);
    QFETCH(QString, goesTo);
    writeLists(listed);
    WorkDir::writeLines(kRenames, renames);
    // The owner is judged from the file, the day and the lists, then asked where that file's
    // results go.
    const PupilRenames::Owner owner = PupilRenames::ownerOf(file, today);
    QCOMPARE(owner.file(file), goesTo);
    // A name listed again is its new pupil's for good: taken out again,
    // it still keeps its results.
    if (QTest::currentDataTag() == QByteArray("old name listed again")) {
        writeLists(QStringLiteral("Pierre"));
        QCOMPARE(PupilRenames::ownerOf(file, today).file(file), file);
    }
}

// Each rename is one line; those of an earlier school year, and those whose
// old name is listed again, go when the file is written.
void TestPupilRenames::recordKeepsTheSchoolYear()
{
    // The rename is Maxime to Léo, checked on 07/03/2007. Anne's line is dropped because it falls
    // before 01/09/2006. Léo's line is dropped because Léo is the new name being given. Max's line
    // stays with its fourth field, and the new line goes last.
    WorkDir::writeLines(kRenames, {"20/06/2006\tAnne\tAnna", "10/09/2006\tLéo\tLéon",
                                   "12/10/2006\tMax\tMaxime\t2"});
    QCOMPARE(PupilRenames::withRename(QStringLiteral("Maxime"), QStringLiteral("Léo"),
                                      QDate(2007, 3, 7)),
             QStringList({"12/10/2006\tMax\tMaxime\t2", "07/03/2007\tMaxime\tLéo"}));
}

void TestPupilRenames::resultOfTheOldNameReachesTheNewOne()
{
    writeLists(QStringLiteral("Paul"));
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Paul"),
                                     QStringLiteral("Pierre"), now)
                .ok());
    // An exercise that began before the rename, on another computer.
    const LockedEdits::Outcome saved = LockedEdits::saveResult(
        {QStringLiteral("Paul.txt"), kRecord, QStringLiteral("Essais/Paul.txt"), {"Exercice\t4"},
         QStringLiteral("Essais/Images/Paul.txt"), {"07/03/2007 10:05:00\t1\t36\t36"}});
    // The save succeeds even though Paul is no longer listed; its three files go under Pierre's
    // name instead of Paul's.
    QVERIFY(saved.ok());
    QVERIFY(!QFile::exists(QStringLiteral("Paul.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("Essais/Paul.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("Essais/Images/Paul.txt")));
    QCOMPARE(TextFile::readLines(QStringLiteral("Pierre.txt")), QStringList{kRecord});
    QCOMPARE(TextFile::readLines(QStringLiteral("Essais/Pierre.txt")), QStringList{"Exercice\t4"});
    // The frames file is only checked for its single line, not for its content.
    QCOMPARE(TextFile::readLines(QStringLiteral("Essais/Images/Pierre.txt")).size(), 1);

    // The first call reports each result moved to a new name; the second returns an empty string,
    // so the teacher is told only once.
    const QString told = PupilRenames::tellTeacher(now.date());
    QVERIFY2(
        told.contains(QStringLiteral("1 résultat au nom de « Paul », renommé « Pierre » le ")),
        qPrintable(told));
    QCOMPARE(PupilRenames::tellTeacher(now.date()), QString());
}

void TestPupilRenames::resultKeptAsideReachesTheNewName()
{
    writeLists(QStringLiteral("Paul"));
    // A result kept aside carries the data folder it was meant for, along with its results file
    // and record, plus the log file and lines set below.
    PendingResults::Entry kept{DataFolder::path(), QStringLiteral("Paul.txt"), kRecord};
    kept.logFile = QStringLiteral("Essais/Paul.txt");
    kept.logLines = {QStringLiteral("Exercice\t4")};
    QVERIFY(PendingResults::keep(kept));
    // The rename is refused on the computer that keeps it; another one,
    // sharing the folder, renames.
    const QString elsewhere = QStringLiteral("elsewhere");
    // Moving the kept file out of its path hides it while the rename runs, as if it lived on
    // another computer.
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::rename(PendingResults::filePath(), elsewhere + QStringLiteral("/kept")));
    QVERIFY(ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Paul"),
                                     QStringLiteral("Pierre"), QDateTime::currentDateTime())
                .ok());
    QVERIFY(QFile::rename(elsewhere + QStringLiteral("/kept"), PendingResults::filePath()));
    // Taking the lock for an edit that does nothing still replays the kept entries first; exactly
    // one is replayed, and it goes to the new name.
    const LockedEdits::Outcome next =
        LockedEdits::underLock([](FolderLock &) { return LockedEdits::Status::Ok; });
    QCOMPARE(next.replayed, 1);
    QVERIFY(!QFile::exists(QStringLiteral("Paul.txt")));
    QCOMPARE(TextFile::readLines(QStringLiteral("Pierre.txt")), QStringList{kRecord});
    QCOMPARE(TextFile::readLines(QStringLiteral("Essais/Pierre.txt")), QStringList{"Exercice\t4"});
    QVERIFY(PupilRenames::tellTeacher(QDate::currentDate()).contains(QStringLiteral("« Paul »")));
}

void TestPupilRenames::newPupilOfTheOldNameKeepsTheirResults()
{
    writeLists(QStringLiteral("Paul"));
    QVERIFY(ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Paul"),
                                     QStringLiteral("Pierre"), QDateTime::currentDateTime())
                .ok());
    // Listing Paul again after the rename gives the name to a new pupil, so a result for Paul.txt
    // stays there.
    writeLists(QStringLiteral("Paul,Pierre"));
    QVERIFY(LockedEdits::appendResult(QStringLiteral("Paul.txt"), kRecord).ok());
    QCOMPARE(TextFile::readLines(QStringLiteral("Paul.txt")), QStringList{kRecord});
    QVERIFY(!QFile::exists(QStringLiteral("Pierre.txt")));
    // Nothing moved to a new name, so there is nothing to tell.
    QCOMPARE(PupilRenames::tellTeacher(QDate::currentDate()), QString());
}

// Without its line, a result of the old name made elsewhere would be lost
// to the pupil: the rename is refused, every file put back.
void TestPupilRenames::renameNotRecordedIsNotMade()
{
    writeLists(QStringLiteral("Paul"));
    WorkDir::writeLines(QStringLiteral("Paul.txt"), {kRecord});
    // A folder under the renames file's name keeps that file from being written, and the rename
    // must fail on it.
    QVERIFY(QDir().mkdir(kRenames));
    const auto before = folderSnapshot();
    const auto outcome = ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Paul"),
                                                  QStringLiteral("Pierre"),
                                                  QDateTime::currentDateTime());
    // The problem names the renames file and says nothing was changed; the snapshot below confirms
    // every file is as before.
    QVERIFY2(outcome.problem.contains(QStringLiteral("« RENOMMAGES.log »")),
             qPrintable(outcome.problem));
    QVERIFY(outcome.problem.contains(QStringLiteral("Rien n'a été changé")));
    QCOMPARE(folderSnapshot(), before);
}

QTEST_GUILESS_MAIN(TestPupilRenames)
#include "tst_pupilrenames.moc"
