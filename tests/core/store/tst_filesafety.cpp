// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include <cerrno>
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/pupils/FlashDurations.h"
#include "core/pupils/ReadingAids.h"
#include "core/pupils/SyllableFile.h"
#include "core/pupils/DefaultPupil.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsDeletion.h"
#include "core/store/TextFile.h"
#include "core/store/Trash.h"
#include "core/editing/EditorLayouts.h"
#include "core/editing/EditorLines.h"
#include "core/classroom/PasswordStore.h"
#include "core/store/DataFiles.h"
#include <QtTest>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using Files = QMap<QString, QByteArray>;

namespace {

// A fixed time for deletions, so the Corbeille folder name they make is known in advance.
const QDateTime kWhen(QDate(2007, 3, 7), QTime(10, 5));

// The files of the working folder itself, without what deletions keep.
Files dataFiles()
{
    // Everything under the Trash folder is left out, since a deletion copies files there before
    // changing them.
    Files files = folderSnapshot();
    for (const QString &name : files.keys())
        if (name.startsWith(Trash::folderName() + u'/'))
            files.remove(name);
    return files;
}

QByteArray record(const char *level)
{
    // Three spaces, the level, then the same score, date and word every time, ended by CR LF.
    return QByteArray("   ") + level + "         85         07/03/2007               rapide\r\n";
}

int levelWith(bool paged)
{
    // Returns the first level from 1 to 10 whose first page is paged or not, as asked, or 0 when
    // no level matches. fullDiskKeepsTheOldFile rules out 0 before using the result.
    for (int level = 1; level <= 10; ++level)
        if (EditorLayouts::page(level).paged() == paged)
            return level;
    return 0;
}

// A word-list editor page stores its boxes, one of them changed.
bool editorStores(int level, int page)
{
    // Loads the page's current boxes from disk and changes the first one, so the store has
    // something new to write.
    EditorLines lines(EditorLayouts::page(level, page));
    lines.load();
    QStringList boxes = lines.boxTexts();
    boxes[0] = QStringLiteral("changé");
    return lines.store(boxes).result == EditorLines::Result::Stored;
}

// Writes one data file for each writer that fullDiskKeepsTheOldFile tries, with known contents to
// compare after a failed write.
void fillFolder()
{
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Anne", "Paul"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Zoé"});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Anne"});
    WorkDir::writeLines(QStringLiteral("Clignomot.ini"), {"[Clignomot]", "Autre=1"});
    WorkDir::writeLines(QStringLiteral("DUREES.txt"), {"classe\tCM1\t1500\t1200"});
    WorkDir::writeLines(QStringLiteral("AIDES.ini"), {"[classe CM1]", "syllabes=oui"});
    WorkDir::writeLines(QStringLiteral("SYLLABES.ini"), {"ta-ble"});
    WorkDir::writeBytes(QStringLiteral("Anne.txt"), record("4"));
    WorkDir::writeBytes(QStringLiteral("Paul.txt"), record("2"));
    // Each level's word file gets as many lines as that level's first editor page has, named mot0,
    // mot1 and so on.
    for (int level = 1; level <= 10; ++level) {
        QStringList words;
        for (int i = 0; i < EditorLayouts::page(level).lineCount(); ++i)
            words << QStringLiteral("mot%1").arg(i);
        WorkDir::writeLines(QStringLiteral("Fichier%1.txt").arg(level), words);
    }
}

} // namespace

// What the text-file service does when the disk or the folder misbehaves:
// a full disk, odd files in place of data files, links, left-overs.
class TestFileSafety : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void failedAppendLeavesTheFileAsItWas();
    void noRecordWithoutAName();
    void onlyRegularFilesAreUsed_data();
    void onlyRegularFilesAreUsed();
    void linksStayInsideTheFolder();
    void dataFolderMayBeALink();
    void staleTemporariesGoAndNothingElse();
    void trashKeepsNamesAndSubfolders();
    void homonymInAnotherClass();
    void refusedCharacterShownWhole();
};

void TestFileSafety::fullDiskKeepsTheOldFile_data()
{
    // The first column names the writer to call, and the second names the one file it would
    // change.
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file");
    QTest::newRow("class list") << "class list" << "CLASSES.txt";
    QTest::newRow("pupil list") << "pupil list" << "ELEVESCM1.txt";
    QTest::newRow("default pupil") << "default pupil" << "DEFAUT.txt";
    QTest::newRow("editor, one page")
        << "editor, one page" << QStringLiteral("Fichier%1.txt").arg(levelWith(false));
    QTest::newRow("editor, paged")
        << "editor, paged" << QStringLiteral("Fichier%1.txt").arg(levelWith(true));
    QTest::newRow("password") << "password" << "Clignomot.ini";
    QTest::newRow("flash durations") << "flash durations" << "DUREES.txt";
    QTest::newRow("reading aids") << "reading aids" << "AIDES.ini";
    QTest::newRow("syllables") << "syllables" << "SYLLABES.ini";
    QTest::newRow("pupil deletion") << "pupil deletion" << "ELEVESCM1.txt";
    QTest::newRow("class deletion") << "class deletion" << "CLASSES.txt";
}

namespace {
// What a deletion reports as left undone: the files it could not change,
// or why it could not start (the folder's lock could not be made).
QStringList notDeleted(const ResultsDeletion::Outcome &outcome)
{
    // A deletion that could not start reports a problem rather than a file, so both are gathered
    // into one list.
    return outcome.problem.isEmpty() ? outcome.failed : outcome.failed + QStringList{outcome.problem};
}
} // namespace

void TestFileSafety::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    WorkDir dir;
    fillFolder();
    // Both kinds of editor layout must exist among the ten levels, or the two editor rows would
    // use level 0.
    QVERIFY(levelWith(false) && levelWith(true));
    const Files before = dataFiles();

    bool succeeded = true;
    QStringList failed;
    LazyPasswordHasher hasher(testPluginFolders());
    {
        // While full lives, no file may grow past 4 bytes, so every write tried in this block runs
        // into a full disk.
        FileSizeLimit full(4);
        if (writer == QLatin1String("class list"))
            succeeded = NameLists::rewriteClasses({"CE1", "CM1", "CM2"}) == TextFile::WriteStatus::Ok;
        else if (writer == QLatin1String("pupil list"))
            succeeded = NameLists::rewritePupils(QStringLiteral("CM1"), {"Anne", "Paul", "Zoé"})
                        == TextFile::WriteStatus::Ok;
        else if (writer == QLatin1String("default pupil"))
            succeeded = DefaultPupil::write({QStringLiteral("CM1"), QStringLiteral("Paul")}).ok();
        else if (writer == QLatin1String("editor, one page"))
            succeeded = editorStores(levelWith(false), 1);
        else if (writer == QLatin1String("editor, paged"))
            succeeded = editorStores(levelWith(true), 2);
        else if (writer == QLatin1String("password"))
            succeeded = PasswordStore::change(hasher, QStringLiteral("nouveau")) == TextFile::WriteStatus::Ok;
        else if (writer == QLatin1String("flash durations"))
            succeeded = FlashDurations::change(FlashDurations::Scope::Pupil, QStringLiteral("Anne"),
                                               FlashDurations::Setting::untimed())
                            .ok();
        else if (writer == QLatin1String("reading aids"))
            succeeded = ReadingAids::change(ReadingAids::Scope::Pupil, QStringLiteral("Anne"),
                                            ReadingAids::Profile{true, ReadingAids::Font::Cursive,
                                                                 ReadingAids::Spacing::Wide, true})
                            .ok();
        else if (writer == QLatin1String("syllables"))
            succeeded = Syllables::correct(QStringLiteral("ca-pa-ble")).ok();
        else if (writer == QLatin1String("pupil deletion"))
            failed = notDeleted(ResultsDeletion::deletePupil(QStringLiteral("Anne"), QStringLiteral("CM1"), kWhen));
        else if (writer == QLatin1String("class deletion"))
            failed = notDeleted(ResultsDeletion::deleteClass(QStringLiteral("CM1"), kWhen));
        // A deletion counts as failed when it left anything undone.
        if (!failed.isEmpty())
            succeeded = false;
    }

    QVERIFY(!succeeded);
    if (writer.endsWith(QLatin1String("deletion")))
        QCOMPARE(failed, QStringList{file});
    const Files after = dataFiles();
    // The file the writer aimed at must still hold its old bytes.
    QCOMPARE(after.value(file), before.value(file));
    // No temporary file is left behind.
    for (const QString &name : after.keys())
        QVERIFY2(before.contains(name), qPrintable(name));
    // The password that was in force before the failed change still matches.
    if (writer == QLatin1String("password"))
        QVERIFY(PasswordStore::matches(hasher, QStringLiteral("KX74MQTD")));
}

void TestFileSafety::failedAppendLeavesTheFileAsItWas()
{
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("Anne.txt"), record("4"));
    {
        // Room for part of the next record only.
        FileSizeLimit full(record("4").size() + 10);
        QCOMPARE(ResultRecord::append(QStringLiteral("Anne"), QStringLiteral("5"), 90, kWhen.date(),
                                      QStringLiteral("rapide")),
                 TextFile::WriteStatus::Failed);
        // Zoé.txt is new, and a single record fits under the same limit, so it is written.
        QCOMPARE(ResultRecord::append(QStringLiteral("Zoé"), QStringLiteral("5"), 90, kWhen.date(),
                                      QStringLiteral("rapide")),
                 TextFile::WriteStatus::Ok);
        // A new file of 200 characters goes past the limit and must not be left behind partly
        // written.
        QCOMPARE(TextFile::appendLine(QStringLiteral("Neuf.txt"), QString(200, u'x')),
                 TextFile::WriteStatus::Failed);
    }
    {
        // A disk so full that not one byte goes in: no empty file stays.
        FileSizeLimit full(0);
        QCOMPARE(ResultRecord::append(QStringLiteral("Léa"), QStringLiteral("5"), 90, kWhen.date(),
                                      QStringLiteral("rapide")),
                 TextFile::WriteStatus::Failed);
        // The error the append met is kept and reads back as the system's file-too-large code.
        QCOMPARE(TextFile::lastError(), EFBIG);
    }
    {
        // Room for the line end an unended last line is owed, not for the
        // record: neither stays.
        WorkDir::writeBytes(QStringLiteral("Paul.txt"), record("4").chopped(2));
        FileSizeLimit full(record("4").size() + 10);
        QCOMPARE(ResultRecord::append(QStringLiteral("Paul"), QStringLiteral("5"), 90, kWhen.date(),
                                      QStringLiteral("rapide")),
                 TextFile::WriteStatus::Failed);
    }
    // Paul.txt comes back without the line end that the failed append wrote first.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Paul.txt")), record("4").chopped(2));
    QVERIFY(!QFile::exists(QStringLiteral("Léa.txt")));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Anne.txt")), record("4"));
    QVERIFY(!QFile::exists(QStringLiteral("Neuf.txt")));
    // The next record starts on a line of its own.
    QCOMPARE(ResultRecord::append(QStringLiteral("Anne"), QStringLiteral("5"), 90, kWhen.date(),
                                  QStringLiteral("rapide")),
             TextFile::WriteStatus::Ok);
    // Once the limit is gone, the new record lands on its own line, giving two lines with no half
    // record between them.
    QCOMPARE(TextFile::readLines(QStringLiteral("Anne.txt")).size(), 2);
}

void TestFileSafety::noRecordWithoutAName()
{
    WorkDir dir;
    // An empty pupil name gives no file to write into, so the append fails and nothing is created.
    QCOMPARE(ResultRecord::append(QString(), QStringLiteral("1"), 50, kWhen.date(),
                                  QStringLiteral("rapide")),
             TextFile::WriteStatus::Failed);
    QVERIFY(folderSnapshot().isEmpty());
}

void TestFileSafety::onlyRegularFilesAreUsed_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("fifo") << true;
    QTest::newRow("folder") << false;
}

void TestFileSafety::onlyRegularFilesAreUsed()
{
    QFETCH(bool, fifo);
    WorkDir dir;
    // The class list's own name is taken by something that is not a regular file.
    const QString name = DataFiles::classListFile();
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
    else
        QVERIFY(QDir().mkdir(name));

    // A FIFO with no writer would block an ordinary open for ever.
    QVERIFY(!TextFile::exists(name));
    QVERIFY(TextFile::readLines(name).isEmpty());
    QVERIFY(TextFile::readAll(name).isEmpty());
    QCOMPARE(TextFile::rewrite(name, {"CM1"}), TextFile::WriteStatus::Failed);
    QCOMPARE(TextFile::appendLine(name, QStringLiteral("CM1")), TextFile::WriteStatus::Failed);
    // The problem text names the file between French quotes.
    QVERIFY(TextFile::problem(name).contains(QStringLiteral("« CLASSES.txt »")));
    struct stat st {};
    // lstat confirms the object is still in place after the failed writes.
    QCOMPARE(::lstat(QFile::encodeName(name).constData(), &st), 0);
    QVERIFY(fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    // A file that is simply absent is not a problem.
    QVERIFY(TextFile::problem(QStringLiteral("absent.txt")).isEmpty());
}

void TestFileSafety::linksStayInsideTheFolder()
{
    WorkDir outer;
    QDir().mkdir(QStringLiteral("data"));
    WorkDir::writeBytes(QStringLiteral("outside.txt"), "dehors\r\n");
    // From here on, data is the working folder and outside.txt lies above it.
    QDir::setCurrent(QStringLiteral("data"));
    WorkDir::writeBytes(QStringLiteral("inside.txt"), "dedans\r\n");
    // CLASSES.txt points out of the folder, ELEVESCM1.txt points out to a file that does not
    // exist, and DEFAUT.txt points to a file inside.
    QFile::link(QStringLiteral("../outside.txt"), QStringLiteral("CLASSES.txt"));
    QFile::link(QStringLiteral("../nowhere.txt"), QStringLiteral("ELEVESCM1.txt"));
    QFile::link(QStringLiteral("inside.txt"), QStringLiteral("DEFAUT.txt"));

    // A link that leads out of the folder is neither read nor written through, and the file
    // outside keeps its bytes.
    QVERIFY(TextFile::readLines(QStringLiteral("CLASSES.txt")).isEmpty());
    QCOMPARE(NameLists::rewriteClasses({"CM1"}), TextFile::WriteStatus::Failed);
    QCOMPARE(TextFile::appendLine(QStringLiteral("CLASSES.txt"), QStringLiteral("x")),
             TextFile::WriteStatus::Failed);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("../outside.txt")), QByteArray("dehors\r\n"));
    QVERIFY(TextFile::problem(QStringLiteral("CLASSES.txt")).contains(QStringLiteral("CLASSES.txt")));

    QCOMPARE(NameLists::rewritePupils(QStringLiteral("CM1"), {"Anne"}), TextFile::WriteStatus::Failed);
    QCOMPARE(TextFile::appendLine(QStringLiteral("ELEVESCM1.txt"), QStringLiteral("x")),
             TextFile::WriteStatus::Failed);
    // Writing through the dangling link must not create the missing file outside the folder.
    QVERIFY(!QFile::exists(QStringLiteral("../nowhere.txt")));
    QVERIFY(!TextFile::problem(QStringLiteral("ELEVESCM1.txt")).isEmpty());

    // A link that stays in the folder is followed, and stays a link.
    QCOMPARE(TextFile::readLines(QStringLiteral("DEFAUT.txt")), QStringList{"dedans"});
    // The write goes through the link into inside.txt and does not replace the link with a plain
    // file.
    QVERIFY(DefaultPupil::write({QStringLiteral("CM1"), QStringLiteral("Anne")}).ok());
    QVERIFY(QFileInfo(QStringLiteral("DEFAUT.txt")).isSymLink());
    // The default pupil file holds the class, then the pupil, each line ended by CR LF.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("inside.txt")), QByteArray("CM1\r\nAnne\r\n"));
}

void TestFileSafety::dataFolderMayBeALink()
{
    WorkDir outer;
    QDir().mkpath(QStringLiteral("partage/Clignomot"));
    // Here the working folder itself is a link to a folder elsewhere, and the program works inside
    // it.
    QFile::link(QStringLiteral("partage/Clignomot"), QStringLiteral("Clignomot"));
    QDir::setCurrent(QStringLiteral("Clignomot"));
    QCOMPARE(NameLists::rewriteClasses({"CM1"}), TextFile::WriteStatus::Ok);
    QCOMPARE(NameLists::classNames(), QStringList{"CM1"});
    QCOMPARE(ResultRecord::append(QStringLiteral("Anne"), QStringLiteral("1"), 50, kWhen.date(),
                                  QStringLiteral("rapide")),
             TextFile::WriteStatus::Ok);
    // The class list was written into the link's target.
    QCOMPARE(WorkDir::readBytes(outer.path() + QStringLiteral("/partage/Clignomot/CLASSES.txt")),
             QByteArray("CM1\r\n"));
}

void TestFileSafety::staleTemporariesGoAndNothingElse()
{
    WorkDir dir;
    // A fixed now, so file ages are set relative to it rather than to the clock.
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    const auto make = [&](const char *name, int minutesOld) {
        WorkDir::writeBytes(QString::fromUtf8(name), "x");
        // The access and modification times are both set minutesOld minutes before now. utimes
        // takes the name relative to the working folder.
        const timeval times[2] = {{static_cast<time_t>(now.toSecsSinceEpoch() - minutesOld * 60), 0},
                                  {static_cast<time_t>(now.toSecsSinceEpoch() - minutesOld * 60), 0}};
        ::utimes(name, times);
    };
    // The names tried are either a .clignomot- name or a data file's name with six letters or
    // digits added after a dot.
    make(".clignomot-Ab12cD", 11);
    make("CLASSES.txt.mybXPw", 60);
    make("ELEVESCM 1.txt.a1B2c3", 60);
    // At five minutes old the file is too young to remove, since the save may still be running.
    make(".clignomot-Zz99zz", 5);   // a save of another computer, maybe
    make("Paul.txt.abcdef", 60);    // not a name our saves give
    // The part after the dash is not six characters long, so a save does not give this name.
    make(".clignomot-short", 60);
    make("CLASSES.txt", 60);
    make("notes.clignomot-Ab12cD", 60);
    // Fichier10 names a level. Fichier11 and Fichier01 below do not, so their temporaries are
    // left.
    make("Fichier10.txt.q1W2e3", 60);
    make("Fichier11.txt.q1W2e3", 60);
    make("Fichier01.txt.q1W2e3", 60);
    make("Clignomot.ini.Qw3rty", 60);
    make("DEFAUT.txt.abc12Z", 60);
    // Five characters after the dot, or a dash among them, do not match the part a save adds.
    make("CLASSES.txt.mybXP", 60);
    make("CLASSES.txt.mybX-w", 60);
    // Copies kept in the Corbeille before a change, cut short by a kill.
    QVERIFY(QDir().mkpath(QStringLiteral("Corbeille/07-03-2007 10h05/Essais/Images")));
    // Left-overs inside Corbeille and its subfolders are found as well, under the same age rule.
    make("Corbeille/07-03-2007 10h05/.clignomot-Kk11kk", 60);
    make("Corbeille/07-03-2007 10h05/Essais/Images/.clignomot-Ii22ii", 60);
    make("Corbeille/07-03-2007 10h05/.clignomot-Ff33ff", 5);
    make("Corbeille/07-03-2007 10h05/Anne.txt", 60);

    // Eight files go: the 11-minute .clignomot-Ab12cD, the temporaries of CLASSES.txt, ELEVESCM
    // 1.txt, Fichier10.txt, Clignomot.ini and DEFAUT.txt, and the two old ones inside Corbeille.
    QCOMPARE(TextFile::removeStaleTemporaries(now), 8);
    const QStringList left = folderSnapshot().keys();
    QCOMPARE(left, (QStringList{".clignomot-Zz99zz", ".clignomot-short", "CLASSES.txt",
                                "CLASSES.txt.mybX-w", "CLASSES.txt.mybXP",
                                "Corbeille/07-03-2007 10h05/.clignomot-Ff33ff",
                                "Corbeille/07-03-2007 10h05/Anne.txt", "Fichier01.txt.q1W2e3",
                                "Fichier11.txt.q1W2e3", "Paul.txt.abcdef", "notes.clignomot-Ab12cD"}));
}

void TestFileSafety::trashKeepsNamesAndSubfolders()
{
    WorkDir dir;
    QDir().mkdir(QStringLiteral("sous"));
    // The Trash folder's name comes from the time given, down to the minute.
    Trash trash(kWhen);
    QCOMPARE(trash.folder(), QStringLiteral("Corbeille/07-03-2007 10h05"));
    for (int n = 1; n <= 3; ++n) {
        // The same name taken three times is kept as Anne.txt, Anne (2).txt and Anne (3).txt, each
        // with its own content.
        WorkDir::writeBytes(QStringLiteral("Anne.txt"), QByteArray::number(n));
        QVERIFY(trash.take(QStringLiteral("Anne.txt")));
    }
    WorkDir::writeBytes(QStringLiteral("sous/Paul.txt"), "p");
    // A file in a subfolder keeps that subfolder inside the Trash folder.
    QVERIFY(trash.take(QStringLiteral("sous/Paul.txt")));
    // A file that does not exist is not taken, and nothing is created.
    QVERIFY(!trash.take(QStringLiteral("absent.txt")));
    const Files expected{{"Corbeille/07-03-2007 10h05/Anne.txt", "1"},
                         {"Corbeille/07-03-2007 10h05/Anne (2).txt", "2"},
                         {"Corbeille/07-03-2007 10h05/Anne (3).txt", "3"},
                         {"Corbeille/07-03-2007 10h05/sous/Paul.txt", "p"}};
    QCOMPARE(folderSnapshot(), expected);
}

void TestFileSafety::homonymInAnotherClass()
{
    WorkDir dir;
    fillFolder();
    // The lookup ignores case, so zoÉ finds Zoé in CE1, reported with the spelling in the list.
    const auto zoe = NameLists::otherClassListing(QStringLiteral("zoÉ"), QStringLiteral("CM1"));
    QVERIFY(zoe);
    QCOMPARE(zoe->className, QStringLiteral("CE1"));
    QCOMPARE(zoe->pupil, QStringLiteral("Zoé"));
    // A listing in the class that was given does not count as another class's.
    QVERIFY(!NameLists::otherClassListing(QStringLiteral("Zoé"), QStringLiteral("CE1")));
    // Accents are not ignored, so Zoe does not match Zoé.
    QVERIFY(!NameLists::otherClassListing(QStringLiteral("Zoe"), QStringLiteral("CM1")));
}

void TestFileSafety::refusedCharacterShownWhole()
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The refused character comes back whole, equal to the string the test built, not a piece of
    // it.
    QCOMPARE(TextFile::firstUnencodableCharacter(QStringLiteral("Léo ") + smile), smile);
    QVERIFY(NameRules::pupilNameProblem(QStringLiteral("Léo ") + smile)
                .contains(QStringLiteral("« ") + smile + QStringLiteral(" »")));
    // A class name is refused for the same character, and the message shows it.
    QVERIFY(NameRules::classNameProblem(smile).contains(smile));
}

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
