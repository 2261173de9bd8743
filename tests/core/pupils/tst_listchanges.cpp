// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/store/DataFolder.h"
#include "core/pupils/ListChanges.h"
#include "core/pupils/NameRules.h"
#include "core/share/FolderLock.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"
#include <QtTest>
#include <optional>

using Files = QMap<QString, QByteArray>;

namespace {
// The time passed to every change; kTrash is the Corbeille folder that the expected snapshots file
// old copies under for this time.
const QDateTime kWhen(QDate(2007, 3, 7), QTime(10, 5));
const QString kTrash = QStringLiteral("Corbeille/07-03-2007 10h05/");

// Builds the bytes a line file holds on disk: each line encoded by TextFile::encode and ended by
// CR LF, as folderSnapshot reads them back.
QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextFile::encode(line) + "\r\n";
    return bytes;
}

// Writes the file on disk and records the same bytes in the expected map, so both stay in step.
void write(Files &files, const QString &name, const QStringList &lines)
{
    WorkDir::writeLines(name, lines);
    files.insert(name, crlf(lines));
}

// The old version of a file kept in the Corbeille, the new one in its place.
void changed(Files &files, const QString &name, const QStringList &lines)
{
    // The order matters: the old bytes must be copied under the Corbeille key before the new
    // content replaces them in the map.
    files.insert(kTrash + name, files.value(name));
    files.insert(name, crlf(lines));
}

// take removes the old key, so the expected map no longer lists a file under the old name.
void renamed(Files &files, const QString &from, const QString &to)
{
    files.insert(to, files.take(from));
}

// The exact bytes of a results record, a trial log and a frame log, compared byte for byte after a
// rename.
const QByteArray kRecord("   4         85         07/03/2007               rapide\r\n");
const QByteArray kLog("Exercice\t4\t07/03/2007 10:05:00\trapide\t5\r\n");
const QByteArray kFrames("07/03/2007 10:05:00\t1\t36\t36\r\n");
} // namespace

// The teacher's changes to the lists, on the files alone, checked file by
// file: what follows a new name, what is refused, and that a change that
// fails half-way leaves every file as it was.
class TestListChanges : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts in a new, empty working folder.
    void init() { fresh(); }
    // The folder goes first. The real clock then comes back, since lockLostMidChange replaces the
    // lock's clock and a failed check can leave that test early.
    void cleanup()
    {
        m_dir.reset();
        steadyClockBack();
    }

    void renamePupilTakesEverythingAlong();
    void renamePupilRefused_data();
    void renamePupilRefused();
    void failureHalfWayPutsEverythingBack_data();
    void failureHalfWayPutsEverythingBack();
    void lockLostMidChange_data();
    void lockLostMidChange();
    void movePupil();
    void moveLastPupilKeepsTheClass();
    void renameClass();
    void removeClass();
    void pasted_data();
    void pasted();
    void nearestName_data();
    void nearestName();

private:
    // The lock reads the milliseconds elapsed on m_since. The lambda holds a pointer to the
    // member, which stays valid as long as the test object does.
    void steadyClockBack()
    {
        QElapsedTimer *since = &m_since;
        since->start();
        FolderLock::setSteadyClock([since] { return since->elapsed(); });
    }

    // The old WorkDir is destroyed before the new one is made, and the data folder is pointed at
    // the new working folder.
    void fresh()
    {
        m_dir.reset();
        m_dir = std::make_unique<WorkDir>();
        DataFolder::setFromWorkingFolder();
    }

    // CM1 with Léa Martn (results, trial log, own durations, default pupil
    // of two computers) and Paul; CE1 with Zoé.
    Files classroom()
    {
        Files files;
        write(files, QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
        write(files, QStringLiteral("ELEVESCM1.txt"), {"Léa Martn", "Paul"});
        write(files, QStringLiteral("ELEVESCE1.txt"), {"Zoé"});
        write(files, QStringLiteral("DEFAUT.txt"), {"CM1", "Léa Martn"});
        write(files, QStringLiteral("DEFAUT-poste2.txt"), {"CM1", "Léa Martn"});
        write(files, QStringLiteral("DEFAUT-poste3.txt"), {"CM1", "Paul"});
        write(files, QStringLiteral("DUREES.txt"),
              {"classe\tCM1\t1500\t1200", "élève\tLéa Martn\tsans limite"});
        // Results and trial files are written as raw bytes and entered in the map by hand, since
        // they are not lists of names.
        WorkDir::writeBytes(QStringLiteral("Léa Martn.txt"), kRecord);
        files.insert(QStringLiteral("Léa Martn.txt"), kRecord);
        // The relative paths resolve in the working folder, which fresh() has made the data
        // folder.
        QDir().mkdir(QStringLiteral("Essais"));
        WorkDir::writeBytes(QStringLiteral("Essais/Léa Martn.txt"), kLog);
        files.insert(QStringLiteral("Essais/Léa Martn.txt"), kLog);
        QDir().mkdir(QStringLiteral("Essais/Images"));
        WorkDir::writeBytes(QStringLiteral("Essais/Images/Léa Martn.txt"), kFrames);
        files.insert(QStringLiteral("Essais/Images/Léa Martn.txt"), kFrames);
        return files;
    }

    // Held by pointer so that fresh() can replace the folder in the middle of a test.
    std::unique_ptr<WorkDir> m_dir;
    QElapsedTimer m_since;
};

void TestListChanges::renamePupilTakesEverythingAlong()
{
    Files files = classroom();
    // The results files follow the new name, and the lists that name her are rewritten with their
    // old copies kept in the Corbeille. DEFAUT-poste3.txt stays as it was, since it names Paul.
    const auto outcome = ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Léa Martn"),
                                                  QStringLiteral("Léa Martin"), kWhen);
    QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
    renamed(files, QStringLiteral("Léa Martn.txt"), QStringLiteral("Léa Martin.txt"));
    renamed(files, QStringLiteral("Essais/Léa Martn.txt"), QStringLiteral("Essais/Léa Martin.txt"));
    renamed(files, QStringLiteral("Essais/Images/Léa Martn.txt"),
            QStringLiteral("Essais/Images/Léa Martin.txt"));
    changed(files, QStringLiteral("ELEVESCM1.txt"), {"Léa Martin", "Paul"});
    changed(files, QStringLiteral("DUREES.txt"),
            {"classe\tCM1\t1500\t1200", "élève\tLéa Martin\tsans limite"});
    changed(files, QStringLiteral("DEFAUT.txt"), {"CM1", "Léa Martin"});
    changed(files, QStringLiteral("DEFAUT-poste2.txt"), {"CM1", "Léa Martin"});
    // Where a result still made under the old name elsewhere goes.
    files.insert(QStringLiteral("RENOMMAGES.log"), crlf({"07/03/2007\tLéa Martn\tLéa Martin"}));
    // The whole folder is compared, so a leftover temporary or lock file fails the test as much as
    // a missing one.
    QCOMPARE(folderSnapshot(), files);
}

void TestListChanges::renamePupilRefused_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("told");
    // "zoé" is refused though only its case differs from Zoé's.
    QTest::newRow("in another class, other case") << "zoé" << "" << "déjà dans la classe « CE1 »";
    QTest::newRow("in the same class") << "Paul" << "" << "déjà dans la classe « CM1 »";
    // The setUp at the start of the test writes "Léa M.txt", so a results file already bears the
    // new name.
    QTest::newRow("results of that name") << "Léa M" << "results" << "Des résultats sont déjà";
    QTest::newRow("old name in two classes") << "Léa M" << "twice" << "aussi inscrit dans la classe « CE1 »";
    QTest::newRow("results waiting here") << "Léa M" << "waiting" << "attendent encore";
    QTest::newRow("a name the files cannot hold") << "Léa/M" << "" << "caractère « / »";
}

void TestListChanges::renamePupilRefused()
{
    QFETCH(QString, to);
    QFETCH(QString, setUp);
    QFETCH(QString, told);
    classroom();
    if (setUp == QLatin1String("results"))
        WorkDir::writeBytes(to + QStringLiteral(".txt"), kRecord);
    if (setUp == QLatin1String("twice"))
        WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Léa Martn", "Zoé"});
    // A trial log that waits alone: the lock's replay of records leaves it.
    if (setUp == QLatin1String("waiting")) {
        // An entry with only a trial log and no results record.
        PendingResults::Entry log{DataFolder::path(), QString(), QString()};
        log.logFile = QStringLiteral("Essais/Léa Martn.txt");
        log.logLines = {QString::fromLatin1(kLog.trimmed())};
        QVERIFY(PendingResults::keep(log));
    }
    const Files before = folderSnapshot();
    const auto outcome = ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Léa Martn"),
                                                  to, kWhen);
    // The waiting entry is removed after the call, so it does not outlive this row.
    if (setUp == QLatin1String("waiting"))
        QFile::remove(PendingResults::filePath());
    QVERIFY2(outcome.problem.contains(told), qPrintable(outcome.problem));
    // Whatever the reason for refusing, no file has changed.
    QCOMPARE(folderSnapshot(), before);
}

void TestListChanges::failureHalfWayPutsEverythingBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("file");
    // The results file moves first; then the copy of the pupil list cannot
    // be kept, since a file stands where the Corbeille folder should be.
    QTest::newRow("Corbeille blocked") << "blocked" << "ELEVESCM1.txt";
    // The list is rewritten; then the disk is full before the durations,
    // the longest file, are.
    QTest::newRow("full disk") << "full" << "DUREES.txt";
    // The journal, written before the first step, is the longest file.
    QTest::newRow("no room for the journal") << "journal" << "Le disque est plein.";
}

void TestListChanges::failureHalfWayPutsEverythingBack()
{
    QFETCH(QString, fault);
    QFETCH(QString, file);
    classroom();
    // The limit lasts only while `full` holds it; reset() lifts it before the checks.
    std::optional<FileSizeLimit> full;
    if (fault == QLatin1String("blocked")) {
        // A plain file named Corbeille stops the folder of that name from being made, so the first
        // old copy cannot be kept.
        WorkDir::writeBytes(QStringLiteral("Corbeille"), "");
    } else if (fault == QLatin1String("journal")) {
        // A smaller limit than the full-disk row's: the journal, written first, already fails.
        full.emplace(300);
    } else {
        // Forty more pupil lines make DUREES.txt the longest file, so it fails under the limit
        // after the shorter list has been rewritten.
        QStringList durations{"élève\tLéa Martn\tsans limite"};
        for (int n = 1; n <= 40; ++n)
            durations.append(QStringLiteral("élève\tÉlève %1\t1500\t1200").arg(n));
        WorkDir::writeLines(QStringLiteral("DUREES.txt"), durations);
        full.emplace(512);
    }
    const Files before = folderSnapshot();
    const auto outcome = ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Léa Martn"),
                                                  QStringLiteral("Léa Martin"), kWhen);
    full.reset();
    // `file` names the file that failed, or, for the journal, the text about the full disk.
    QVERIFY2(outcome.problem.contains(file), qPrintable(outcome.problem));
    QVERIFY(outcome.problem.contains(QStringLiteral("Rien n'a été changé")));
    // The files already moved or rewritten are back as they were.
    QCOMPARE(folderSnapshot(), before);
}

void TestListChanges::lockLostMidChange_data()
{
    QTest::addColumn<bool>("pupil"); // else the class
    QTest::newRow("pupil renamed") << true;
    QTest::newRow("class renamed") << false;
}

// Another computer takes the lock over after each of the change's writes in
// turn (the holder stalled past the stale time): no step runs after that,
// the teacher is told what is changed already and that it will be
// finished, and the next holder ends with every file bearing the new name.
void TestListChanges::lockLostMidChange()
{
    QFETCH(bool, pupil);
    // The same change for each pass of the loop, chosen by the row.
    const auto change = [&] {
        return pupil ? ListChanges::renamePupil(QStringLiteral("CM1"), QStringLiteral("Léa Martn"),
                                                QStringLiteral("Léa Martin"), kWhen)
                     : ListChanges::renameClass(QStringLiteral("CM1"), QStringLiteral("CM2"), kWhen);
    };
    classroom();
    // A first run with the real clock gives `renamed`, the state a completed change must leave.
    QVERIFY(change().ok());
    const Files renamed = folderSnapshot();
    // Each pass lets the lock's clock be read once more before another computer takes the lock
    // over, so the takeover moves one write later each time. The loop ends on the first pass where
    // the change finishes without one.
    for (int refreshes = 0;; ++refreshes) {
        fresh();
        classroom();
        const Files before = folderSnapshot();
        // The lock's clock is read when it is taken, then at each refresh
        // before a write lands: after `refreshes` of them it is another's.
        int reads = 0;
        bool taken = false;
        // What the files hold, but the lock and a rewrite's temporary file
        // caught before its rename, which it removes.
        const auto withoutLock = [] {
            Files files = folderSnapshot();
            files.remove(FolderLock::fileName());
            files.removeIf([](const auto &file) { return TextFile::isTemporary(file.key()); });
            return files;
        };
        Files atTakeOver;
        FolderLock::setSteadyClock([&] {
            // With refreshes = 0 the takeover happens on the third read, with 1 on the fourth, and
            // so on. It only happens while the lock file exists, that is while this change holds
            // the lock.
            if (++reads == 2 + refreshes + 1 && TextFile::exists(FolderLock::fileName())) {
                LockHolder other = LockHolder::thisProcess();
                other.host = QStringLiteral("poste2");
                WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());
                atTakeOver = withoutLock();
                taken = true;
            }
            // Each read advances the clock by one, so the returned value is also the read count.
            return qint64(reads);
        });
        const ListChanges::Outcome outcome = change();
        // The real clock comes back before the checks below, which take the lock themselves.
        steadyClockBack();
        // Not one step, forward or back, once the lock was another's: only
        // the write its last check let through lands (one file made,
        // changed or removed, or one moved).
        if (taken) {
            const Files after = withoutLock();
            QStringList changed;
            for (const Files &files : {after, atTakeOver})
                for (auto it = files.cbegin(); it != files.cend(); ++it)
                    if (after.value(it.key()) != atTakeOver.value(it.key())
                        && !changed.contains(it.key()))
                        changed.append(it.key());
            // The keys whose bytes differ between the takeover and the end are collected from both
            // maps. A move counts twice, once as a file removed and once as a file made, hence at
            // most two.
            QVERIFY2(changed.size() <= 2, qPrintable(changed.join(u',')));
        }
        if (!taken) {
            QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
            break;
        }
        // Taken after the last step, the change is made: the journal left
        // behind is closed by the next holder.
        const bool started = TextFile::exists(DataFiles::journalFile()) || outcome.ok();
        if (!outcome.ok()) {
            QVERIFY2(outcome.problem.contains(started ? QStringLiteral("sera terminé ou annulé")
                                                      : QStringLiteral("Rien n'a été changé")),
                     qPrintable(outcome.problem));
            // A change that has started must never also tell the teacher that nothing has changed.
            QVERIFY(!started || !outcome.problem.contains(QStringLiteral("Rien n'a été changé")));
        }
        // Its holder done, the other computer's lock goes; the next holder
        // finishes the change before anything else.
        QVERIFY(QFile::remove(FolderLock::fileName()));
        // Taking the lock with an empty edit runs the recovery of any journal left behind.
        const LockedEdits::Outcome next =
            LockedEdits::underLock([](FolderLock &) { return LockedEdits::Status::Ok; });
        QVERIFY(next.ok());
        QVERIFY2(outcome.ok() || next.recovered.message.contains(QStringLiteral("vient d'être terminé")) == started,
                 qPrintable(next.recovered.message));
        // All or nothing: after recovery the folder is either fully renamed or exactly as before.
        QCOMPARE(folderSnapshot(), started ? renamed : before);
        // Stops the loop after forty passes if the takeover never stops happening.
        QVERIFY(refreshes < 40);
    }
}

void TestListChanges::movePupil()
{
    // Only the two lists and the DEFAUT files naming her change. DEFAUT-poste3.txt names Paul, and
    // her durations line is keyed by her name alone.
    Files files = classroom();
    const auto outcome = ListChanges::movePupil(QStringLiteral("Léa Martn"), QStringLiteral("CM1"),
                                                QStringLiteral("CE1"), kWhen);
    QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
    changed(files, QStringLiteral("ELEVESCE1.txt"), {"Léa Martn", "Zoé"});
    changed(files, QStringLiteral("ELEVESCM1.txt"), {"Paul"});
    changed(files, QStringLiteral("DEFAUT.txt"), {"CE1", "Léa Martn"});
    changed(files, QStringLiteral("DEFAUT-poste2.txt"), {"CE1", "Léa Martn"});
    QCOMPARE(folderSnapshot(), files);

    // Again: she is in CM1 no longer. Paul is already in CE1.
    QVERIFY(ListChanges::movePupil(QStringLiteral("Léa Martn"), QStringLiteral("CM1"),
                                   QStringLiteral("CE1"), kWhen)
                .problem.contains(QStringLiteral("n'est plus dans la liste de la classe « CM1 »")));
    // Paul is written into CE1 by hand, so moving him there must be refused.
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Léa Martn", "Paul", "Zoé"});
    const Files before = folderSnapshot();
    QVERIFY(ListChanges::movePupil(QStringLiteral("Paul"), QStringLiteral("CM1"),
                                   QStringLiteral("CE1"), kWhen)
                .problem.contains(QStringLiteral("« Paul » est déjà dans la classe « CE1 »")));
    QCOMPARE(folderSnapshot(), before);
}

void TestListChanges::moveLastPupilKeepsTheClass()
{
    Files files = classroom();
    QVERIFY(ListChanges::movePupil(QStringLiteral("Zoé"), QStringLiteral("CE1"),
                                   QStringLiteral("CM1"), kWhen)
                .ok());
    // The emptied CE1 list goes to the Corbeille, while CLASSES.txt is untouched, so the class
    // remains.
    renamed(files, QStringLiteral("ELEVESCE1.txt"), kTrash + QStringLiteral("ELEVESCE1.txt"));
    changed(files, QStringLiteral("ELEVESCM1.txt"), {"Léa Martn", "Paul", "Zoé"});
    QCOMPARE(folderSnapshot(), files);
}

void TestListChanges::renameClass()
{
    Files files = classroom();
    // "ce1" clashes with CE1 whatever the case, and nothing is written.
    QVERIFY(ListChanges::renameClass(QStringLiteral("CM1"), QStringLiteral("ce1"), kWhen)
                .problem.contains(QStringLiteral("La classe « CE1 » existe déjà")));
    QCOMPARE(folderSnapshot(), files);

    const auto outcome = ListChanges::renameClass(QStringLiteral("CM1"), QStringLiteral("CM1 B"), kWhen);
    QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
    // The list file is renamed, not copied, and every file naming CM1 follows, DEFAUT-poste3.txt
    // included.
    renamed(files, QStringLiteral("ELEVESCM1.txt"), QStringLiteral("ELEVESCM1 B.txt"));
    changed(files, QStringLiteral("CLASSES.txt"), {"CE1", "CM1 B"});
    changed(files, QStringLiteral("DUREES.txt"),
            {"classe\tCM1 B\t1500\t1200", "élève\tLéa Martn\tsans limite"});
    changed(files, QStringLiteral("DEFAUT.txt"), {"CM1 B", "Léa Martn"});
    changed(files, QStringLiteral("DEFAUT-poste2.txt"), {"CM1 B", "Léa Martn"});
    changed(files, QStringLiteral("DEFAUT-poste3.txt"), {"CM1 B", "Paul"});
    QCOMPARE(folderSnapshot(), files);
}

void TestListChanges::removeClass()
{
    Files files = classroom();
    // A class with a pupil is refused and the folder stays as it was.
    QVERIFY(ListChanges::removeEmptyClass(QStringLiteral("CE1"), kWhen)
                .problem.contains(QStringLiteral("a des élèves")));
    QCOMPARE(folderSnapshot(), files);

    // The empty list must be written to disk and to the expected map before the class can go.
    write(files, QStringLiteral("ELEVESCE1.txt"), {});
    QVERIFY(ListChanges::removeEmptyClass(QStringLiteral("CE1"), kWhen).ok());
    changed(files, QStringLiteral("CLASSES.txt"), {"CM1"});
    renamed(files, QStringLiteral("ELEVESCE1.txt"), kTrash + QStringLiteral("ELEVESCE1.txt"));
    QCOMPARE(folderSnapshot(), files);
}

void TestListChanges::pasted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<QStringList>("toCorrect");
    // Blank lines are dropped and the spaces around a name are trimmed.
    QTest::newRow("a column, CR LF, blank lines")
        << "Ana\r\n\r\n  Bruno  \r\nChloé\r\n" << QStringList{"Ana", "Bruno", "Chloé"}
        << QStringList{} << QStringList{} << QStringList{};
    // Tab-separated cells are joined with a space; an empty second cell leaves just "Bruno".
    QTest::newRow("spreadsheet rows") << "Ana\tDupont\nBruno\t\n"
                                      << QStringList{"Ana Dupont", "Bruno"} << QStringList{}
                                      << QStringList{} << QStringList{};
    // Only the first "Ana" is kept. A proposal appears after the arrow only where a close
    // encodable name exists, and toCorrect lists that proposal in place of the name. Names already
    // in the class and repeats are not listed for correcting.
    QTest::newRow("refused with reasons")
        << "Paul\nAna\nAna\nA/B\nÇağla\nŁucja\nCLASSES"
        << QStringList{"Ana"}
        << QStringList{"Paul: ce nom est déjà dans la classe.", "Ana: ce nom est donné deux fois : le second est laissé de côté.",
                       "A/B: Le nom de l'élève ne peut pas contenir le caractère « / », car il sert "
                       "à nommer un fichier.",
                       "Çağla: Le nom de l'élève contient le caractère « ğ », que le logiciel ne "
                       "sait pas enregistrer. → Çagla",
                       "Łucja: Le nom de l'élève contient le caractère « Ł », que le logiciel ne "
                       "sait pas enregistrer.",
                       "CLASSES: Le nom « CLASSES » est réservé aux fichiers du logiciel ; "
                       "choisissez un autre nom."}
        << QStringList{} << QStringList{"A/B", "Çagla", "Łucja", "CLASSES"};
    // The header row is no pupil; the columns come back as first name then surname, without their
    // quotes. A ";" inside a quoted cell makes that cell refused.
    QTest::newRow("a spreadsheet's file, its header no pupil")
        << "Nom;Prénom\r\nMARTIN;Léa\r\n\"DE LA TOUR\";\"Jean-Yves\"\r\n\"A;B\";\r\n"
        << QStringList{"Léa MARTIN", "Jean-Yves DE LA TOUR"}
        << QStringList{"A;B: Le nom de l'élève ne peut pas contenir « ; », qui sépare les colonnes "
                       "d'un tableur : écrivez le prénom et le nom séparés par une espace."}
        << QStringList{} << QStringList{"A;B"};
    // A name already in another class is still accepted but reported with that class. "zoé B" is
    // another name and is not reported.
    QTest::newRow("in another class") << "Zoé\nzoé B\nTom" << QStringList{"Zoé", "zoé B", "Tom"}
                                      << QStringList{} << QStringList{"Zoé (classe « CE1 »)"}
                                      << QStringList{};
}

void TestListChanges::pasted()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, elsewhere);
    QFETCH(QStringList, toCorrect);
    classroom();
    const ListChanges::Pasted pasted = ListChanges::sortPasted(text, QStringLiteral("CM1"));
    QCOMPARE(pasted.names, names);
    QStringList told;
    // Builds each refusal the way the expected rows write it, with " → " and the proposal only
    // when one exists.
    for (const auto &r : pasted.refused)
        told.append(r.name + QStringLiteral(": ") + r.reason
                    + (r.proposed ? QStringLiteral(" → ") + *r.proposed : QString()));
    QCOMPARE(told, refused);
    QCOMPARE(pasted.elsewhere, elsewhere);
    QCOMPARE(pasted.toCorrect(), toCorrect);
    // reasons() gives one entry per refused name.
    QCOMPARE(pasted.reasons().size(), refused.size());
}

void TestListChanges::nearestName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nearest"); // "-" for none
    QTest::newRow("breve") << "Çağla" << "Çagla";
    QTest::newRow("several") << "Ştefan Dvořák" << "Stefan Dvorák";
    QTest::newRow("already held") << "Léa" << "-";
    QTest::newRow("no base letter") << "Łucja" << "-";
    QTest::newRow("another alphabet") << "Аня" << "-";
    QTest::newRow("emoji") << "Léa 🙂" << "-";
}

void TestListChanges::nearestName()
{
    QFETCH(QString, name);
    QFETCH(QString, nearest);
    // An empty optional becomes "-", matching the rows that expect no nearest name.
    QCOMPARE(NameRules::nearestEncodable(name).value_or(QStringLiteral("-")), nearest);
}

QTEST_GUILESS_MAIN(TestListChanges)
#include "tst_listchanges.moc"
