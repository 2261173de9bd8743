// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/pupils/ReadingAids.h"
#include "core/pupils/SyllableFile.h"
#include "core/share/FolderLock.h"
#include <QtTest>

using ReadingAids::Font;
using ReadingAids::Profile;
using ReadingAids::Scope;
using ReadingAids::Spacing;
using ReadingAids::Table;
Q_DECLARE_METATYPE(Profile)

namespace ReadingAids {
// A failed comparison shows the aids as the teacher reads them.
char *toString(const Profile &profile)
{
    return qstrdup(describe(profile).toUtf8().constData());
}
} // namespace ReadingAids

namespace {
const Profile kNone;
const Profile kCursive{true, Font::Cursive, Spacing::Normal, false};
const Profile kDyslexia{false, Font::Dyslexia, Spacing::VeryWide, true};
} // namespace

// The aids the teacher sets: which ones a pupil gets, the file as the
// teacher may also edit it, and the file rewritten under the folder's lock.
class TestReadingAids : public QObject
{
    Q_OBJECT
private slots:
    void inForce_data();
    void inForce();
    void linesKeptAndRewritten();
    void unknownKeysOfEverySection();
    void oddNamesNameOneSection();
    void fileRewrittenUnderTheLock();
    void syllableCorrections();
};

void TestReadingAids::inForce_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<Profile>("expected");
    QTest::newRow("the class's aids") << "CP" << "Léo" << kCursive;
    QTest::newRow("a pupil's own win") << "CP" << "Zoé" << kDyslexia;
    QTest::newRow("a pupil's own: none") << "CP" << "Paul" << kNone;
    QTest::newRow("own aids in another class") << "CE1" << "Zoé" << kDyslexia;
    QTest::newRow("class without aids") << "CE1" << "Léo" << kNone;
    QTest::newRow("no pupil yet") << "CP" << "" << kCursive;
}

void TestReadingAids::inForce()
{
    QFETCH(QString, className);
    QFETCH(QString, pupil);
    QFETCH(Profile, expected);
    const Table table = Table::parse({"[classe CP]", "syllabes=oui", "police=cursive",
                                      "[élève Zoé]", "police=dyslexie", "espacement=très large",
                                      "voix=oui", "[élève Paul]", "syllabes=non"});
    QCOMPARE(table.inForce(className, pupil), expected);
}

// Keys and sections this version does not know stay; a value it cannot read
// counts as no aid and stays too; a class set back to no aid leaves no
// section unless it holds keys this version does not know, a pupil keeps one
// that says no aid.
void TestReadingAids::linesKeptAndRewritten()
{
    Table table = Table::parse({"; écrit à la main", "[classe CP]", "syllabes=OUI", "couleurs=vert",
                                "police=gothique", "[réglages]", "x=1", "[élève Léo]",
                                "espacement=large"});
    QCOMPARE(table.find(Scope::Class, QStringLiteral("CP")), Profile{true});
    table.set(Scope::Pupil, QStringLiteral("Léo"), std::nullopt);
    table.set(Scope::Pupil, QStringLiteral("Zoé"), kNone);
    QVERIFY(table.rename(Scope::Class, QStringLiteral("CP"), QStringLiteral("CP-A")));
    QCOMPARE(table.lines(),
             QStringList({"; écrit à la main", "[réglages]", "x=1", "", "[classe CP-A]",
                          "syllabes=oui", "police=habituelle", "espacement=normal", "voix=non",
                          "couleurs=vert", "police=gothique", "", "[élève Zoé]", "syllabes=non",
                          "police=habituelle", "espacement=normal", "voix=non"}));
    table.set(Scope::Class, QStringLiteral("CP-A"), kNone);
    QCOMPARE(table.find(Scope::Class, QStringLiteral("CP-A")), kNone);
    QVERIFY(table.lines().contains(QStringLiteral("couleurs=vert")));
    table.set(Scope::Class, QStringLiteral("CE1"), kCursive);
    table.set(Scope::Class, QStringLiteral("CE1"), kNone);
    QVERIFY(!table.find(Scope::Class, QStringLiteral("CE1")));
    QCOMPARE(Table::parse(table.lines()).lines(), table.lines());
}

// Every section keeps what this version does not know: a class whose known
// aids are at their defaults, and the first of a name written twice, whose
// aids the second replaces.
void TestReadingAids::unknownKeysOfEverySection()
{
    const Table table = Table::parse({"[classe CP]", "taille=grande", "[classe CE1]",
                                      "syllabes=non", "couleurs=rouge-vert", "[élève Léa]",
                                      "voix=oui", "fond=jaune", "[élève Léa]", "police=cursive",
                                      "interligne=double", "fond=jaune"});
    QCOMPARE(table.lines(),
             QStringList({"[classe CP]", "syllabes=non", "police=habituelle", "espacement=normal",
                          "voix=non", "taille=grande", "", "[classe CE1]", "syllabes=non",
                          "police=habituelle", "espacement=normal", "voix=non",
                          "couleurs=rouge-vert", "", "[élève Léa]", "syllabes=non",
                          "police=cursive", "espacement=normal", "voix=non", "fond=jaune",
                          "interligne=double"}));
    QCOMPARE(table.inForce(QStringLiteral("CP"), QStringLiteral("Léa")),
             (Profile{false, Font::Cursive, Spacing::Normal, false}));
}

// A name holding brackets, an equal sign or spaces names its own section and
// cannot reach another one's aids.
void TestReadingAids::oddNamesNameOneSection()
{
    Table table;
    const QString odd = QStringLiteral("Zoé] [classe CP]=oui ");
    table.set(Scope::Pupil, odd, kDyslexia);
    table.set(Scope::Pupil, QStringLiteral("Zoé"), kCursive);
    const Table read = Table::parse(table.lines());
    QCOMPARE(read.find(Scope::Pupil, odd), kDyslexia);
    QCOMPARE(read.find(Scope::Pupil, QStringLiteral("Zoé")), kCursive);
    QVERIFY(!read.find(Scope::Class, QStringLiteral("CP")));
}

void TestReadingAids::fileRewrittenUnderTheLock()
{
    WorkDir dir;
    FolderLock::setTiming({60000, 0});
    // Another computer set Paul's aids after this one's dialog opened.
    WorkDir::writeBytes(QStringLiteral("AIDES.ini"), "[\xE9l\xE8ve Paul]\r\nvoix=oui\r\n");
    QVERIFY(ReadingAids::change(Scope::Class, QStringLiteral("CP"), kCursive).ok());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("AIDES.ini")),
             QByteArray("[\xE9l\xE8ve Paul]\r\nsyllabes=non\r\npolice=habituelle\r\n"
                        "espacement=normal\r\nvoix=oui\r\n\r\n"
                        "[classe CP]\r\nsyllabes=oui\r\npolice=cursive\r\nespacement=normal\r\n"
                        "voix=non\r\n"));
    QVERIFY(!QFile::exists(FolderLock::fileName()));

    // While another computer holds the lock, nothing changes.
    LockHolder other = LockHolder::thisProcess();
    other.host = QStringLiteral("poste12");
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());
    const QByteArray before = WorkDir::readBytes(QStringLiteral("AIDES.ini"));
    QCOMPARE(ReadingAids::change(Scope::Class, QStringLiteral("CP"), std::nullopt).status,
             LockedEdits::Status::Busy);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("AIDES.ini")), before);
}

// The teacher's splits: one line per word, the last one kept, none for the
// rules' own split; and what cannot be a split is refused.
void TestReadingAids::syllableCorrections()
{
    WorkDir dir;
    FolderLock::setTiming({60000, 0});
    WorkDir::writeBytes(QStringLiteral("SYLLABES.ini"), "; mes mots\r\ntab-le\r\n");
    QVERIFY(Syllables::correct(QStringLiteral("TA-BL-E")).ok());
    QVERIFY(Syllables::correct(QStringLiteral("é-co-le")).ok()); // the rules' own
    QVERIFY(Syllables::correct(QStringLiteral("fleu-r")).ok());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("SYLLABES.ini")),
             QByteArray("; mes mots\r\nTA-BL-E\r\nfleu-r\r\n"));
    QCOMPARE(Syllables::read().hyphenated(QStringLiteral("une table en fleur")),
             QStringLiteral("u-ne ta-bl-e en fleu-r"));
    QVERIFY(!Syllables::splitProblem(QStringLiteral("ta--ble")).isEmpty());
    QVERIFY(!Syllables::splitProblem(QStringLiteral("ta-ble!")).isEmpty());
    QVERIFY(Syllables::splitProblem(QStringLiteral("É-co-le")).isEmpty());
}

QTEST_GUILESS_MAIN(TestReadingAids)
#include "tst_readingaids.moc"
