// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/pupils/FlashDurations.h"
#include "core/share/FolderLock.h"
#include <QtTest>

using FlashDurations::Scope;
using FlashDurations::Setting;
using FlashDurations::Table;
// Registers Setting with Qt's meta-type system, so that it can be a column type in the data tables
// and be fetched back with QFETCH in inForce.
Q_DECLARE_METATYPE(Setting)

namespace FlashDurations {
// A failed comparison shows the settings as the teacher reads them.
char *toString(const Setting &setting)
{
    // QCOMPARE finds this overload by argument-dependent lookup in FlashDurations and deletes the
    // returned string with delete[]. qstrdup gives a copy allocated that way, so the
    // teacher-readable text from describe outlives the temporary QByteArray.
    return qstrdup(describe(setting).toUtf8().constData());
}
} // namespace FlashDurations

// The durations the teacher sets: which one a pupil gets, the file's lines
// as the teacher may also edit them, and the file rewritten under the
// folder's lock into what is there now.
class TestFlashDurations : public QObject
{
    Q_OBJECT
private slots:
    void inForce_data();
    void inForce();
    void linesKeptAndRewritten();
    void settingAndClearing();
    void fileRewrittenUnderTheLock();
};

namespace {
// A default-built Setting, which the rows expect wherever neither the class nor the pupil sets
// anything, and where a pupil's line reads "habituelles".
const Setting kUsual;
const QString kTab = QStringLiteral("\t");
// Joins the three fields with tabs. `rest` may hold a tab of its own between two numbers:
// ("classe", "CP", "1500\t1200") gives "classe\tCP\t1500\t1200".
QString line(const QString &kind, const QString &name, const QString &rest)
{
    return kind + kTab + name + kTab + rest;
}
} // namespace

void TestFlashDurations::inForce_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<Setting>("expected");

    // One file shared by most rows. A pupil's line wins over the class's line whatever either
    // says: Paul's "habituelles" gives the usual speeds in CP, whose line is fixed at 1500 and
    // 1200.
    const QStringList file{
        line(QStringLiteral("classe"), QStringLiteral("CP"), QStringLiteral("1500\t1200")),
        line(QStringLiteral("classe"), QStringLiteral("CE1"), QStringLiteral("sans limite")),
        line(QStringLiteral("élève"), QStringLiteral("Léa Martin"), QStringLiteral("sans limite")),
        line(QStringLiteral("élève"), QStringLiteral("Paul"), QStringLiteral("habituelles")),
        line(QStringLiteral("élève"), QStringLiteral("Zoé"), QStringLiteral("800\t700")),
    };
    // Each call copies the file and the row's values into the test table, so capturing `file` by
    // reference is only needed while the rows are added.
    const auto row = [&](const char *name, const QString &cls, const QString &pupil, Setting s) {
        QTest::newRow(name) << file << cls << pupil << s;
    };
    row("class fixed", "CP", "Jules", Setting::fixed(1500, 1200));
    row("class untimed", "CE1", "Jules", Setting::untimed());
    row("class without a line", "CM1", "Jules", kUsual);
    row("pupil untimed in a fixed class", "CP", "Léa Martin", Setting::untimed());
    row("pupil usual in a fixed class", "CP", "Paul", kUsual);
    row("pupil fixed in an untimed class", "CE1", "Zoé", Setting::fixed(800, 700));
    row("pupil fixed in a class without a line", "CM1", "Zoé", Setting::fixed(800, 700));
    // An empty name matches no line, so the other scope decides alone.
    row("no class chosen", "", "Jules", kUsual);
    row("no pupil chosen", "CP", "", Setting::fixed(1500, 1200));
    // "cp" and "paul" match no line, so the names are compared with their case.
    row("names compared exactly", "cp", "paul", kUsual);
    row("a pupil name is no class name", "Léa Martin", "Jules", kUsual);

    QTest::newRow("empty file") << QStringList() << "CP" << "Paul" << kUsual;
    // Values outside the allowed range are brought to its bounds: 20 comes back as 100 and 9000 as
    // 3000.
    QTest::newRow("out of range, brought within")
        << QStringList{line(QStringLiteral("classe"), QStringLiteral("CP"), QStringLiteral("20\t9000"))}
        << "CP" << "Paul" << Setting::fixed(100, 3000);
    QTest::newRow("keywords in any case, spaces around")
        << QStringList{line(QStringLiteral("CLASSE"), QStringLiteral("CP"), QStringLiteral(" Sans Limite "))}
        << "CP" << "Paul" << Setting::untimed();
    // A later line for the same scope and name replaces an earlier one.
    QTest::newRow("the last line of a name counts")
        << QStringList{line(QStringLiteral("classe"), QStringLiteral("CP"), QStringLiteral("sans limite")),
                       line(QStringLiteral("classe"), QStringLiteral("CP"), QStringLiteral("900\t800"))}
        << "CP" << "Paul" << Setting::fixed(900, 800);
    // An unknown keyword ("vite"), a single number where two are needed, and spaces instead of
    // tabs each leave the line without effect, so Paul falls back to the usual speeds.
    QTest::newRow("broken lines read as nothing")
        << QStringList{line(QStringLiteral("classe"), QStringLiteral("CP"), QStringLiteral("vite")),
                       line(QStringLiteral("élève"), QStringLiteral("Paul"), QStringLiteral("1500")),
                       QStringLiteral("classe CP 1500 1200")}
        << "CP" << "Paul" << kUsual;
}

void TestFlashDurations::inForce()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, className);
    QFETCH(QString, pupil);
    QFETCH(Setting, expected);
    QCOMPARE(Table::parse(lines).inForce(className, pupil), expected);
}

// Lines this version writes come back as they were; lines it cannot read
// stay in the file for whoever wrote them.
void TestFlashDurations::linesKeptAndRewritten()
{
    const QStringList lines{
        line(QStringLiteral("classe"), QStringLiteral("CP"), QStringLiteral("1500\t1200")),
        line(QStringLiteral("élève"), QStringLiteral("Paul"), QStringLiteral("habituelles")),
        line(QStringLiteral("élève"), QStringLiteral("Léa"), QStringLiteral("sans limite")),
        line(QStringLiteral("groupe"), QStringLiteral("Lecture"), QStringLiteral("400\t300")),
    };
    // The round trip keeps the order, and it keeps the "groupe" line that the table does not
    // understand, word for word.
    QCOMPARE(Table::parse(lines).lines(), lines);
    // A class set to the usual speeds needs no line.
    QCOMPARE(Table::parse({line(QStringLiteral("classe"), QStringLiteral("CP"),
                                QStringLiteral("habituelles"))})
                 .lines(),
             QStringList());
}

void TestFlashDurations::settingAndClearing()
{
    Table t;
    t.set(Scope::Class, QStringLiteral("CP"), Setting::fixed(1500, 1200));
    t.set(Scope::Pupil, QStringLiteral("Léa"), Setting::untimed());
    QCOMPARE(t.inForce(QStringLiteral("CP"), QStringLiteral("Léa")), Setting::untimed());
    // The pupil set to the usual speeds, then back to the class's setting.
    t.set(Scope::Pupil, QStringLiteral("Léa"), kUsual);
    // find gives an optional: an explicit usual setting for a pupil is a value and keeps its line,
    // which overrides the class's line.
    QVERIFY(t.find(Scope::Pupil, QStringLiteral("Léa")) == kUsual);
    QCOMPARE(t.inForce(QStringLiteral("CP"), QStringLiteral("Léa")), kUsual);
    // std::nullopt removes the pupil's entry, so the class's 1500 and 1200 apply again.
    t.set(Scope::Pupil, QStringLiteral("Léa"), std::nullopt);
    QVERIFY(!t.find(Scope::Pupil, QStringLiteral("Léa")));
    QCOMPARE(t.inForce(QStringLiteral("CP"), QStringLiteral("Léa")), Setting::fixed(1500, 1200));
    // The class back to the usual speeds: its line goes.
    t.set(Scope::Class, QStringLiteral("CP"), kUsual);
    QVERIFY(!t.find(Scope::Class, QStringLiteral("CP")));
    QCOMPARE(t.lines(), QStringList());
}

void TestFlashDurations::fileRewrittenUnderTheLock()
{
    WorkDir dir;
    FolderLock::setTiming({60000, 0});
    // Another computer set Paul's durations after this one's dialog opened.
    WorkDir::writeBytes(QStringLiteral("DUREES.txt"), "\xE9l\xE8ve\tPaul\tsans limite\r\n");
    // change reads the file again under the lock before rewriting it, so Paul's line, written
    // after the dialog opened, survives.
    QVERIFY(FlashDurations::change(Scope::Class, QStringLiteral("CP"), Setting::fixed(1500, 1200)).ok());
    QVERIFY(FlashDurations::change(Scope::Pupil, QStringLiteral("Zoé"), kUsual).ok());
    // New lines are appended in the order of the changes, each ended by CR LF, and the file keeps
    // the same single-byte encoding as the line the test wrote.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DUREES.txt")),
             QByteArray("\xE9l\xE8ve\tPaul\tsans limite\r\n"
                        "classe\tCP\t1500\t1200\r\n"
                        "\xE9l\xE8ve\tZo\xE9\thabituelles\r\n"));
    // The lock file is gone once each change has finished.
    QVERIFY(!QFile::exists(FolderLock::fileName()));
    QCOMPARE(FlashDurations::read().inForce(QStringLiteral("CP"), QStringLiteral("Paul")),
             Setting::untimed());

    // While another computer holds the lock, nothing changes.
    LockHolder other = LockHolder::thisProcess();
    other.host = QStringLiteral("poste12");
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());
    const QByteArray before = WorkDir::readBytes(QStringLiteral("DUREES.txt"));
    QCOMPARE(FlashDurations::change(Scope::Class, QStringLiteral("CP"), std::nullopt).status,
             LockedEdits::Status::Busy);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DUREES.txt")), before);
}

QTEST_GUILESS_MAIN(TestFlashDurations)
#include "tst_flashdurations.moc"
