// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "core/store/TextFile.h"
#include "ui/pupils/PupilDialog.h"
#include "ui/pupils/Pupils.h"
#include "core/reports/PrintedReport.h"
#include "ui/results/Reports.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The two printed reports, from the teacher's menu to the printer's
// operations: texts, fonts, sizes, styles and their order.
class TestReports : public QObject
{
    Q_OBJECT
private slots:
    void headerLines();
    void levelNumberRule_data();
    void levelNumberRule();
    void pupilReportOfTheShownPupil();
    void pupilReportOfTheConfirmedPupil();
    void pupilReportPrintsNothing_data();
    void pupilReportPrintsNothing();
    void levelReport_data();
    void levelReport();
    void inputBoxComesBackUntilALevel();
    void levelReportWithoutClass();
    void printerNoteIsShown();
    void entriesDisabledBeforeTheNotice();
};

namespace {

// Records as stored in the results files: the first field is the level, then the score, the date
// and the speed text. The padding after the level is one space shorter for "10", so the score
// starts in the same column.
const QString L4a = QStringLiteral("   4         85         07/03/2007               rapide");
const QString L4b = QStringLiteral("   4         100         08/03/2007               très rapide");
const QString L4c = QStringLiteral("   4         60         09/03/2007               rapide");
const QString L10 = QStringLiteral("   10        100         25/12/2007               très rapide");
const QString L1a = QStringLiteral("   1         5         01/10/2008               rapide");
const QString L1b = QStringLiteral("   1         45         02/10/2008               rapide");
// The speeds beyond the two standard ones name what was done.
const QString L7a = QStringLiteral("   7         70         03/10/2008               à ma vitesse 420 ms");
const QString L7b = QStringLiteral("   7         92         04/10/2008               1500 ms");
const QString L7c = QStringLiteral("   7         30         05/10/2008               sans limite");
const QString Zoe = QStringLiteral("Zoé Martin");

// Every print run must leave these seven entries disabled; checkSevenDisabled and SnapshotMessages
// both walk this list.
const char *const kSevenEntries[] = {"mnuImpRésultElèveChoisi", "mnuLectRésultElèves",
                                     "mnuImpRésultatsElèves",   "mnuSupRésultElevChoisi",
                                     "mnuSuppRésultatsElèves",  "mnuEleveDefaut",
                                     "mnuEnleverEleveDefaut"};

// A class of two pupils listed out of alphabetical order, with records of
// several levels, and a class whose one pupil never finished an exercise.
void writeClasses()
{
    // Eleve1 is listed second, after a name that sorts later, so a level report that follows the
    // file rather than sorting prints the other pupil first.
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {Zoe, QStringLiteral("Eleve1")});
    // Eleve1's two level-4 records are separated by records of other levels, so the level report
    // must gather them in file order.
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), {L4a, L10, L1a, L4b});
    // This pupil has one record each of levels 1 and 4 and three level-7 records, one for each
    // non-standard speed text.
    WorkDir::writeLines(Zoe + QStringLiteral(".txt"), {L1b, L7a, L4c, L7b, L7c});
    // The CE1 list names one pupil who has no results file; no list exists for CE2.
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {QStringLiteral("Paul")});
}

// Expected printer operations for one pupil's section of the level report: a blank line, the
// underlined serif name line, then Courier 12 for the records. With no records the section is only
// these eight operations, which is how a pupil without matching records still shows up.
QStringList pupilSection(const QString &name, const QStringList &records)
{
    QStringList ops{QStringLiteral("font Times New Roman"), QStringLiteral("size 14"),
                    QStringLiteral("line "), QStringLiteral("underline 1"),
                    QStringLiteral("line Résultats de ") + name, QStringLiteral("font Courier New"),
                    QStringLiteral("size 12"), QStringLiteral("underline 0")};
    for (const QString &r : records)
        ops.append(QStringLiteral("line ") + r);
    return ops;
}

// The operations every level report starts with, written before the level is checked: a blank
// line, then the typed text as typed plus three spaces in 16-point underlined italic serif.
// Because the text is printed as typed, "04" stays "04" in the title.
QStringList titleStart(const QString &typed)
{
    return {QStringLiteral("line "),       QStringLiteral("font Times New Roman"),
            QStringLiteral("size 16"),     QStringLiteral("underline 1"),
            QStringLiteral("italic 1"),    QStringLiteral("text ") + typed + QStringLiteral("   ")};
}

// After the title the underline goes off, 12-point blank lines follow with italic turned off and a
// bold blank line, then the 10-point column header whose last column is Tables.
QStringList titleAndHeader(const QString &typed, const QString &title)
{
    return titleStart(typed)
           + QStringList{QStringLiteral("line ") + title, QStringLiteral("underline 0"),
                         QStringLiteral("size 12"),       QStringLiteral("line "),
                         QStringLiteral("italic 0"),      QStringLiteral("bold 1"),
                         QStringLiteral("line "),         QStringLiteral("bold 0"),
                         QStringLiteral("size 10"),
                         QStringLiteral("line ") + PrintedReport::levelHeader()};
}

// The exercise title the level report prints for level 4.
const QString kTitle4 =
    QStringLiteral("Trouver un mot parmi 12 mots de même longueur (première lettre différente)");

// The program with its main window, unlocked by the password for a class and
// a pupil, as the teacher has it before choosing a print entry.
struct Session : ProgramFixture
{
    // Starts the program on the files written so far and gives the teacher
    // the password for these names.
    void open(const QString &className, const QString &pupil = QString())
    {
        // The program reads its files when it starts, so callers write them before calling open.
        // The names are set after start and unlock runs last, so the entries depend on these
        // names.
        start();
        classroom().setClassName(className);
        classroom().setPupilName(pupil);
        unlock();
    }
    void choose(const char *entry) const
    {
        // QVERIFY2 returns only from this helper, so on a missing or disabled entry the calling
        // test keeps going and its later checks fail as well.
        QAction *action = main()->item(QString::fromUtf8(entry));
        QVERIFY2(action && action->isEnabled(), entry);
        action->trigger();
    }
    void checkSevenDisabled() const
    {
        // After any print run all seven entries must be off, whether or not anything was printed.
        for (const char *entry : kSevenEntries)
            QVERIFY2(!main()->item(QString::fromUtf8(entry))->isEnabled(), entry);
        // The word editors stay open to the teacher.
        QVERIFY(main()->item(QStringLiteral("mnuChanger"))->isEnabled());
    }
};

QString shown(const RecordingMessages::Shown &s)
{
    // Joins kind, title and text with '|' so whole message sequences compare as string lists.
    return s.kind + u'|' + s.title + u'|' + s.text;
}

QStringList shownAll(const RecordingMessages &m)
{
    QStringList out;
    for (const auto &s : m.shown)
        out.append(shown(s));
    return out;
}

// The readiness question shown before every print run, and the level prompt that only the level
// report asks.
const QString kReady = QStringLiteral("notice|Clignomot|L'imprimante est-elle prête ?");
const QString kAsk = QStringLiteral("input|Choix du niveau|Tapez le niveau choisi (Ex : 4)");

} // namespace

void TestReports::headerLines()
{
    const QString pupil = PrintedReport::pupilHeader();
    const QString level = PrintedReport::levelHeader();
    // Both headers share one column layout: 7 spaces, Niveau, 21 spaces, Score, 44 spaces, Date,
    // 47 spaces, which is 134 characters. Adding "Critère" (7) gives 141 and adding "Tables" (6)
    // gives 140.
    QCOMPARE(pupil.size(), 141);
    QCOMPARE(level.size(), 140);
    const QByteArray columns = QByteArray(7, ' ') + "Niveau" + QByteArray(21, ' ') + "Score"
                               + QByteArray(44, ' ') + "Date" + QByteArray(47, ' ');
    // The encoded forms are compared byte for byte with the column layout built above.
    QCOMPARE(TextFile::encode(pupil), columns + "Crit\xE8re");
    QCOMPARE(TextFile::encode(level), columns + "Tables");
    QCOMPARE(pupil,
             QStringLiteral("       Niveau                     Score                                   "
                            "         Date                                               Critère"));
}

void TestReports::levelNumberRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("4") << "4" << 4.0 << true;
    QTest::newRow("10") << "10" << 10.0 << true;
    // leadingNumber reads a number after leading spaces and stops at the first character that
    // cannot continue it: "7 ans" gives 7, "4,5" gives 4 because a comma does not continue the
    // number, and "a4" or "abc" gives 0. levelAccepted rejects 0, 0.5, 10.5, 11 and -3 but accepts
    // 4.5, so a fraction inside the range passes.
    QTest::newRow("0") << "0" << 0.0 << false;
    QTest::newRow("11") << "11" << 11.0 << false;
    QTest::newRow("abc") << "abc" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("spaces then 5") << "   5" << 5.0 << true;
    QTest::newRow("7 ans") << "7 ans" << 7.0 << true;
    QTest::newRow("04") << "04" << 4.0 << true;
    QTest::newRow("4.5") << "4.5" << 4.5 << true;
    QTest::newRow("10.5") << "10.5" << 10.5 << false;
    QTest::newRow("0.5") << "0.5" << 0.5 << false;
    QTest::newRow("-3") << "-3" << -3.0 << false;
    QTest::newRow("decimal comma") << "4,5" << 4.0 << true;
    QTest::newRow("letter first") << "a4" << 0.0 << false;
}

void TestReports::levelNumberRule()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    QCOMPARE(PrintedReport::leadingNumber(typed), value);
    QCOMPARE(PrintedReport::levelAccepted(typed), accepted);
}

void TestReports::pupilReportOfTheShownPupil()
{
    // Started with a default pupil: the pupil dialog has confirmed nobody, so
    // the report prints the pupil the main window shows.
    Session s;
    writeClasses();
    // A default file naming CM1 and Eleve1: the pupil dialog has confirmed nobody, so the report
    // falls back to the name the main window shows.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Eleve1")});
    s.open(QStringLiteral("CM1"), QStringLiteral("Eleve1"));
    s.choose("mnuImpRésultElèveChoisi");

    s.checkSevenDisabled();
    QCOMPARE(shownAll(s.ts.messages), QStringList{kReady});
    // The pupil report differs from the level report. It has a 14-point title without italic, a
    // 10-point header ending in Critère, and then every record of every level in Courier 12, in
    // file order, followed by end.
    const QStringList expected{QStringLiteral("font Times New Roman"),
                               QStringLiteral("size 14"),
                               QStringLiteral("line "),
                               QStringLiteral("underline 1"),
                               QStringLiteral("line Résultats de Eleve1"),
                               QStringLiteral("line "),
                               QStringLiteral("size 10"),
                               QStringLiteral("underline 0"),
                               QStringLiteral("line ") + PrintedReport::pupilHeader(),
                               QStringLiteral("font Courier New"),
                               QStringLiteral("size 12"),
                               QStringLiteral("line ") + L4a,
                               QStringLiteral("line ") + L10,
                               QStringLiteral("line ") + L1a,
                               QStringLiteral("line ") + L4b,
                               QStringLiteral("end")};
    QCOMPARE(s.ts.printer.ops, expected);
}

void TestReports::pupilReportOfTheConfirmedPupil()
{
    // NomEleveChoisi, confirmed in the pupil dialog, names the pupil even
    // when the main window shows another name.
    Session s;
    writeClasses();
    s.open(QStringLiteral("CM1"));
    s.choose("mnuEntChoixElève");
    PupilDialog *dialog = s.program.pupils().pupilDialog();
    QVERIFY(dialog);
    // The pupil is typed into the dialog's combo box editor and confirmed with OK, which must set
    // the classroom's chosen pupil.
    dialog->findChild<QLineEdit *>(QStringLiteral("Combo1"))->setText(Zoe);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(s.program.classroom().chosenPupil(), Zoe);
    // The main window is then made to show Eleve1, and unlocked again, as open() does after
    // setting names.
    s.classroom().setPupilName(QStringLiteral("Eleve1"));
    s.unlock();
    s.choose("mnuImpRésultElèveChoisi");

    QVERIFY(s.ts.printer.ops.contains(QStringLiteral("line Résultats de ") + Zoe));
    QVERIFY(s.ts.printer.ops.contains(QStringLiteral("line ") + L4c));
    // The other pupil's level-4 record is printed and Eleve1's is not, so the confirmed name wins
    // over the shown one.
    QVERIFY(!s.ts.printer.ops.contains(QStringLiteral("line ") + L4a));
}

void TestReports::pupilReportPrintsNothing_data()
{
    QTest::addColumn<QString>("pupil");
    // Three names for which nothing may be printed: none, one without a results file, and one
    // matching a pupil list file of the program.
    QTest::newRow("no pupil") << "";
    QTest::newRow("no results file") << "Paul";
    // A name that would read one of the program's own files as results.
    QTest::newRow("name of a program file") << "ELEVESCM1";
}

void TestReports::pupilReportPrintsNothing()
{
    QFETCH(QString, pupil);
    Session s;
    writeClasses();
    s.open(QStringLiteral("CM1"), pupil);
    if (pupil.isEmpty()) {
        // Only a pupil name unlocks the entry; the handler is what it runs.
        s.program.reports().printPupilReport();
    } else {
        s.choose("mnuImpRésultElèveChoisi");
    }
    s.checkSevenDisabled();
    // Even when nothing can be printed, the readiness question is still asked and the seven
    // entries are still disabled, yet the printer gets no operation at all, not even end.
    QCOMPARE(shownAll(s.ts.messages), QStringList{kReady});
    QVERIFY(s.ts.printer.ops.isEmpty());
}

void TestReports::levelReport_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList end{QStringLiteral("end")};

    QTest::newRow("level 4, two pupils in file order")
        << "CM1" << "4"
        << titleAndHeader(QStringLiteral("4"), kTitle4) + pupilSection(Zoe, {L4c})
               + pupilSection(QStringLiteral("Eleve1"), {L4a, L4b}) + end;
    // The other pupil has no level-10 record but still gets an empty section, in list order.
    QTest::newRow("level 10")
        << "CM1" << "10"
        << titleAndHeader(QStringLiteral("10"), QStringLiteral("Trouver la phrase parmi 8 phrases"))
               + pupilSection(Zoe, {}) + pupilSection(QStringLiteral("Eleve1"), {L10}) + end;
    QTest::newRow("level 1, no level-10 record")
        << "CM1" << "1"
        << titleAndHeader(QStringLiteral("1"),
                          QStringLiteral("Trouver un mot parmi 8 mots de longueur différente"))
               + pupilSection(Zoe, {L1b}) + pupilSection(QStringLiteral("Eleve1"), {L1a}) + end;
    QTest::newRow("level 7, the other speeds")
        << "CM1" << "7"
        << titleAndHeader(QStringLiteral("7"), QStringLiteral("Trouver le mot synonyme parmi 8 mots"))
               + pupilSection(Zoe, {L7a, L7b, L7c}) + pupilSection(QStringLiteral("Eleve1"), {})
               + end;
    QTest::newRow("pupil without results file")
        << "CE1" << "6"
        << titleAndHeader(QStringLiteral("6"), QStringLiteral("Trouver l'intrus parmi 8 mots"))
               + pupilSection(QStringLiteral("Paul"), {}) + end;
    // With no pupil list for CE2 the report holds the title and header only, then end.
    QTest::newRow("class without pupil list")
        << "CE2" << "9"
        << titleAndHeader(QStringLiteral("9"),
                          QStringLiteral("Trouver le GN parmi 8 groupes nominaux"))
               + end;
    // Texts that levelAccepted takes but that are not exactly a level's text: the title start
    // shows them as typed, then "Ce niveau n'existe pas !" replaces the title, with no header and
    // no sections.
    for (const char *typed : {"04", "4.5", "7 ans", " 5"}) {
        const QString t = QString::fromLatin1(typed);
        QTest::newRow(typed) << "CM1" << t
                             << titleStart(t)
                                    + QStringList{QStringLiteral("line Ce niveau n'existe pas !")}
                                    + end;
    }
}

void TestReports::levelReport()
{
    QFETCH(QString, className);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Session s;
    writeClasses();
    s.open(className);
    // Answers are queued before the entry is chosen, because the prompt is answered from this
    // queue during the trigger.
    s.ts.messages.inputAnswers = {typed};
    s.choose("mnuImpRésultatsElèves");

    s.checkSevenDisabled();
    // Messages come in this order: readiness first, then exactly one level prompt for an accepted
    // answer.
    QCOMPARE(shownAll(s.ts.messages), (QStringList{kReady, kAsk}));
    QCOMPARE(s.ts.printer.ops, expected);
}

void TestReports::inputBoxComesBackUntilALevel()
{
    Session s;
    writeClasses();
    s.open(QStringLiteral("CM1"));
    // Each of 0, 11, abc, an empty text and a missing answer brings the prompt back; only "4" ends
    // it. That makes six prompts for six answers, so even the missing answer does not end the
    // report.
    s.ts.messages.inputAnswers = {QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("abc"),
                                  QString(),          std::nullopt,        QStringLiteral("4")};
    s.choose("mnuImpRésultatsElèves");

    QCOMPARE(shownAll(s.ts.messages), (QStringList{kReady, kAsk, kAsk, kAsk, kAsk, kAsk, kAsk}));
    QVERIFY(s.ts.messages.inputAnswers.isEmpty());
    QCOMPARE(s.ts.printer.ops.mid(0, 6), titleStart(QStringLiteral("4")));
    QCOMPARE(s.ts.printer.ops.last(), QStringLiteral("end"));
}

void TestReports::levelReportWithoutClass()
{
    // The class was cleared by choosing a new class after the password: the
    // entry is still enabled, and the level is asked before the class is
    // checked.
    Session s;
    writeClasses();
    s.open(QStringLiteral("CM1"));
    // Clearing the class after the password leaves the level report entry enabled.
    s.classroom().setClassName(QString());
    s.ts.messages.inputAnswers = {QStringLiteral("abc"), QStringLiteral("4")};
    s.choose("mnuImpRésultatsElèves");

    s.checkSevenDisabled();
    // "abc" is refused, "4" is accepted, and only then is the missing class reported as a critical
    // error, with nothing printed.
    QCOMPARE(shownAll(s.ts.messages),
             (QStringList{kReady, kAsk, kAsk,
                          QStringLiteral("critical|Erreur|Vous n'avez pas choisi le nom de la "
                                         "classe !")}));
    QVERIFY(s.ts.printer.ops.isEmpty());
}

namespace {
// A printer that kept the document elsewhere and says where.
class KeepingPrinter : public RecordingPrinter
{
public:
    // Records the end like its base, then returns a note; the program must show that note to the
    // teacher.
    QString endDoc() override
    {
        RecordingPrinter::endDoc();
        return QStringLiteral("Le document a été enregistré dans le fichier « x.pdf ».");
    }
};
} // namespace

void TestReports::printerNoteIsShown()
{
    // One printer is shared by both runs below, so its operations collect both documents; two
    // "end" operations mean each run finished its document.
    KeepingPrinter keeping;
    for (const char *entry : {"mnuImpRésultElèveChoisi", "mnuImpRésultatsElèves"}) {
        // The fixture's printer service is replaced before it starts, so the fixture's own
        // recording printer must stay empty.
        ProgramFixture f([&](TestServices &ts) { ts.services.printer = &keeping; });
        writeClasses();
        // Answers are queued before start; only the level report entry asks for one.
        f.ts.messages.inputAnswers = {QStringLiteral("4")};
        f.start();
        f.classroom().setClassName(QStringLiteral("CM1"));
        f.classroom().setPupilName(QStringLiteral("Eleve1"));
        f.classroom().rightPassword();
        f.main()->item(QString::fromUtf8(entry))->trigger();
        QVERIFY2(!f.ts.messages.shown.isEmpty(), entry);
        // The printer's note is the last message shown, after the readiness question and any level
        // prompt.
        QCOMPARE(shown(f.ts.messages.shown.last()),
                 QStringLiteral("notice|Clignomot|Le document a été enregistré dans le fichier "
                                "« x.pdf »."));
        QVERIFY(f.ts.printer.ops.isEmpty());
    }
    QCOMPARE(keeping.ops.count(QStringLiteral("end")), 2);
}

namespace {
// Notes, when the printer notice shows, which of the seven entries are on.
class SnapshotMessages : public RecordingMessages
{
public:
    void notice(QWidget *parent, const QString &title, const QString &text) override
    {
        // Records the notice like its base, then notes which of the seven entries are still
        // enabled at that moment.
        RecordingMessages::notice(parent, title, text);
        for (const char *entry : kSevenEntries)
            if (main->item(QString::fromUtf8(entry))->isEnabled())
                enabledAtNotice.append(QString::fromUtf8(entry));
    }
    // Set after the fixture starts and before any entry is triggered, since notice dereferences
    // it.
    MainWindow *main = nullptr;
    QStringList enabledAtNotice;
};
} // namespace

void TestReports::entriesDisabledBeforeTheNotice()
{
    for (const char *entry : {"mnuImpRésultElèveChoisi", "mnuImpRésultatsElèves"}) {
        SnapshotMessages messages;
        messages.inputAnswers = {QStringLiteral("4")};
        ProgramFixture f([&](TestServices &ts) { ts.services.messages = &messages; });
        writeClasses();
        f.start();
        messages.main = f.main();
        f.classroom().setClassName(QStringLiteral("CM1"));
        f.classroom().setPupilName(QStringLiteral("Eleve1"));
        f.classroom().rightPassword();
        f.main()->item(QString::fromUtf8(entry))->trigger();
        QCOMPARE(messages.shown.first().text, QStringLiteral("L'imprimante est-elle prête ?"));
        // The list stays empty over every notice of the run, so the seven entries are already off
        // when the readiness question appears, before anything is printed.
        QCOMPARE(messages.enabledAtNotice, QStringList());
    }
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
