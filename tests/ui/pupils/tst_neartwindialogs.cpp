// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "FolderSnapshot.h"
#include "core/store/TextFile.h"
#include "ui/pupils/ListsWindow.h"
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// A name a reader takes for another one ("Lea", "léa", "LÉA" beside "Léa",
// "Paul  Martin" beside "Paul Martin") asks the teacher first, with what
// sets the two apart, through every window that puts names in the lists:
// the pupil and class dialogs, and "Gérer les listes…" (a pasted class, a
// rename, a move, a new class). Non changes nothing.
class TestNearTwinDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Resetting the pointer destroys the Session after each test function and after each data row,
    // so the next init builds a fresh one from the same files.
    void cleanup() { m_run.reset(); }
    void pupilDialogAsks_data();
    void pupilDialogAsks();
    void classDialogAsks_data();
    void classDialogAsks();
    void pastedClassAsksOnce();
    void manageListsAsks();

private:
    // Valid only between init and cleanup, while m_run holds a Session. Tests fill questionAnswers
    // or inputAnswers here before the click that uses them.
    RecordingMessages &messages() { return m_run->ts.messages; }
    // Keeps only messages of kind "question", so errors and reports shown alongside do not count.
    // It is rebuilt on every call from everything shown since init, so counts grow over a test,
    // for example 1, 2, 3, 4, 5 through manageListsAsks.
    QList<RecordingMessages::Shown> questions() const
    {
        QList<RecordingMessages::Shown> asked;
        for (const auto &shown : std::as_const(m_run->ts.messages.shown))
            if (shown.kind == QLatin1String("question"))
                asked.append(shown);
        return asked;
    }
    // Unlocks the session, then triggers the menu item. The window is then taken from the
    // program's pupils part rather than from the trigger.
    QWidget *openLists()
    {
        m_run->unlock();
        m_run->item("mnuGérerListes")->trigger();
        return m_run->program.pupils().listsWindow();
    }
    // Selects by a real mouse click, as a user would. The item is scrolled into view first so that
    // its visual rect lies inside the viewport and the click lands on it.
    void pick(QWidget *window, const char *listName, const QString &text)
    {
        auto *l = child<QListWidget>(window, QString::fromUtf8(listName));
        const auto found = l->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        l->scrollToItem(found.first());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
    }
    void press(QWidget *window, const char *name)
    {
        QTest::mouseClick(child<QPushButton>(window, QString::fromUtf8(name)), Qt::LeftButton);
    }

    // Created in init and reset in cleanup, so no test function sees another's dialogs, messages
    // or files.
    std::unique_ptr<Session> m_run;
};

namespace {
// Fragments of the question text that tell what sets the typed name apart from the one already
// listed. Each data row expects one of them.
const QString kCase = QStringLiteral("ne diffèrent que par les majuscules");
const QString kAccents = QStringLiteral("écrit avec d'autres accents");
const QString kSpaces = QStringLiteral("avec d'autres espaces");
} // namespace

// Three classes are listed, but only CM1 and CE1 get pupil files. CE2 exists only as a class name,
// for the near-twin checks on class names.
void TestNearTwinDialogs::init()
{
    m_run = std::make_unique<Session>();
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CE2", "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Léa", "Paul Martin"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Tom", "Zoé"});
    m_run->start();
}

// "why" empty means that no question is expected and the name is added directly, as with "Noé".
// "where" is the class of the existing twin. "Zoe" is typed in CM1's dialog but matches "Zoé" of
// CE1, so pupils of every class are compared.
void TestNearTwinDialogs::pupilDialogAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("why"); // empty: no question
    QTest::addColumn<QString>("where");
    QTest::newRow("Lea, Non") << "Lea" << false << kAccents << "CM1";
    QTest::newRow("léa, Oui") << "léa" << true << kCase << "CM1";
    QTest::newRow("LÉA, Oui") << "LÉA" << true << kCase << "CM1";
    QTest::newRow("Zoe in another class") << "Zoe" << true << kAccents << "CE1";
    QTest::newRow("two spaces, Non") << "Paul  Martin" << false << kSpaces << "CM1";
    QTest::newRow("Martín, Oui") << "Paul Martín" << true << kAccents << "CM1";
    QTest::newRow("unlike any") << "Noé" << true << "" << "";
}

// CM1 is set as the class before the dialog opens, so the list starts as Léa and Paul Martin. Only
// one answer is queued, for at most one question.
void TestNearTwinDialogs::pupilDialogAsks()
{
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(QString, why);
    QFETCH(QString, where);
    m_run->classroom().setClassName(QStringLiteral("CM1"));
    NameDialog *d = m_run->openPupilDialog();
    QVERIFY(d);
    messages().questionAnswers = {answer};
    Drive::type(d, typed);
    Drive::click(d, "cmdAjouter");
    const QStringList before{"Léa", "Paul Martin"};
    // With no question the name is added, so "answer" is true for that row too. The list then
    // grows from 2 to 3, or stays at 2 after Non.
    QCOMPARE(Drive::shown(d).contains(typed), answer);
    QCOMPARE(Drive::shown(d).size(), before.size() + (answer ? 1 : 0));
    QCOMPARE(questions().size(), why.isEmpty() ? 0 : 1);
    if (!why.isEmpty()) {
        const QString asked = questions().first().text;
        QCOMPARE(questions().first().title, QStringLiteral("Nom très proche d'un autre"));
        // The question must name the twin's class, quote the typed name first, and carry the
        // reason. For "Zoe" this means « CE1 », « Zoe » et, and the accents fragment.
        QVERIFY2(asked.contains(QStringLiteral("dans la classe « %1 »").arg(where))
                     && asked.contains(QStringLiteral("« %1 » et ").arg(typed)) && asked.contains(why),
                 qPrintable(asked));
        // Non leaves the name in the box, to be told apart.
        QCOMPARE(Drive::box(d)->text(), answer ? QString() : typed);
    }

    // A true twin is refused as before, without a question.
    Drive::type(d, QStringLiteral("Léa"));
    // An exact duplicate gives the existing error, and the question count stays where the first
    // click left it.
    Drive::click(d, "cmdAjouter");
    QCOMPARE(m_run->errors(), QStringList{QStringLiteral("Ton nom est déjà dans la liste !")});
    QCOMPARE(questions().size(), why.isEmpty() ? 0 : 1);
    // What Oui added is saved with the choice.
    if (answer) {
        // The name added after Oui is selected and confirmed, and must then appear in CM1's pupil
        // file.
        QVERIFY(Drive::clickEntry(d, typed));
        Drive::click(d, "cmdOK");
        QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM1.txt")).contains(typed), true);
    }
}

// Each row is near one of CE1, CE2 or CM1: "cm1" differs in case, "CÉ2" in accents, "CE1 " by a
// trailing space.
void TestNearTwinDialogs::classDialogAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("why");
    QTest::newRow("cm1, Non") << "cm1" << false << kCase;
    QTest::newRow("CÉ2, Oui") << "CÉ2" << true << kAccents;
    QTest::newRow("space at the end, Non") << "CE1 " << false << kSpaces;
}

// Every row here asks exactly one question. The class list grows from 3 to 4 only on Oui.
void TestNearTwinDialogs::classDialogAsks()
{
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(QString, why);
    NameDialog *d = m_run->openClassDialog();
    QVERIFY(d);
    messages().questionAnswers = {answer};
    Drive::type(d, typed);
    Drive::click(d, "cmdAjouter");
    QCOMPARE(questions().size(), 1);
    QCOMPARE(questions().first().title, QStringLiteral("Nom de classe très proche d'un autre"));
    const QString asked = questions().first().text;
    QVERIFY2(asked.startsWith(QStringLiteral("Une classe nommée « ")) && asked.contains(why)
                 && asked.contains(QStringLiteral("Voulez-vous ajouter cette classe quand même ?")),
             qPrintable(asked));
    QCOMPARE(Drive::shown(d).size(), answer ? 4 : 3);
    QCOMPARE(Drive::shown(d).contains(typed), answer);

    // The class's own name is refused as before.
    Drive::type(d, QStringLiteral("CM1"));
    // Typing the exact name of a listed class is refused with the error and no further question.
    Drive::click(d, "cmdAjouter");
    QCOMPARE(m_run->errors(), QStringList{QStringLiteral("Le nom de ta classe est déjà dans la liste !")});
    QCOMPARE(questions().size(), 1);
}

// Of the seven pasted lines, Lea, Zoe and "Paul  Martin" are near listed pupils, and Noe is near
// Noé from the same paste. Léa is an exact duplicate, and Noé and Anne are new. The four near
// twins are gathered into a single question.
void TestNearTwinDialogs::pastedClassAsksOnce()
{
    QWidget *w = openLists();
    pick(w, "lstClasses", QStringLiteral("CM1"));
    auto *box = child<QPlainTextEdit>(w, QStringLiteral("txtNoms"));
    box->setPlainText(QStringLiteral("Lea\nZoe\nNoé\nNoe\nPaul  Martin\nAnne\nLéa"));
    messages().questionAnswers = {false};
    press(w, "cmdAjouterNoms");
    QCOMPARE(questions().size(), 1);
    QCOMPARE(questions().first().title, QStringLiteral("Noms très proches d'autres noms"));
    const QString asked = questions().first().text;
    for (const QString &line :
         {QStringLiteral("« Lea » et « Léa » (classe « CM1 ») sont le même nom, ") + kAccents,
          QStringLiteral("« Zoe » et « Zoé » (classe « CE1 ») sont le même nom, ") + kAccents,
          QStringLiteral("« Noe » et « Noé » (classe « CM1 ») sont le même nom, ") + kAccents,
          QStringLiteral("« Paul  Martin » et « Paul Martin » (classe « CM1 ») sont le même nom, ")
              + kSpaces})
        QVERIFY2(asked.contains(line), qPrintable(asked));
    // Anne is unlike every name, so the question must not mention her.
    QVERIFY(!asked.contains(QStringLiteral("« Anne »")));
    // Non: the others are added, the near twins stay in the box.
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM1.txt")),
             (QStringList{"Anne", "Léa", "Noé", "Paul Martin"}));
    // Only the near twins stay, in pasted order. Léa is dropped from the box and reported as
    // already in the class instead.
    QCOMPARE(box->toPlainText(), QStringLiteral("Lea\nZoe\nNoe\nPaul  Martin"));
    // The last message shown is the report. It counts the 2 added (Noé, Anne), names the refused
    // Léa and lists the four left behind.
    const QString told = messages().shown.last().text;
    QVERIFY2(told.startsWith(QStringLiteral("2 élèves ont été ajoutés à la classe « CM1 »."))
                 && told.contains(QStringLiteral("« Léa » : ce nom est déjà dans la classe."))
                 && told.contains(QStringLiteral("« Lea »\n« Zoe »\n« Noe »\n« Paul  Martin »\n")),
             qPrintable(told));

    // Once more, Oui: all four join.
    messages().questionAnswers = {true};
    press(w, "cmdAjouterNoms");
    QCOMPARE(questions().size(), 2);
    // The 4 names in the file plus the 4 near twins accepted on Oui give 8 lines.
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM1.txt")).size(), 8);
    QCOMPARE(box->toPlainText(), QString());
}

// Zoe is added to CM1 here so that moving Zoé from CE1 later meets a near twin.
void TestNearTwinDialogs::manageListsAsks()
{
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Léa", "Paul Martin", "Zoe"});
    QWidget *w = openLists();
    // Returns an empty string when nothing was asked, so the contains checks fail with the text
    // printed instead of reading past an empty list.
    const auto lastQuestion = [&] { return questions().isEmpty() ? QString() : questions().last().text; };

    // Rename: Paul Martin to "Lea", beside Léa; Non changes nothing.
    pick(w, "lstClasses", QStringLiteral("CM1"));
    pick(w, "lstElèves", QStringLiteral("Paul Martin"));
    const auto before = folderSnapshot();
    messages().inputAnswers = {QStringLiteral("Lea")};
    messages().questionAnswers = {false};
    press(w, "cmdRenommerElève");
    QCOMPARE(questions().size(), 1);
    QVERIFY2(lastQuestion().contains(QStringLiteral("« Lea » et « Léa » sont le même nom, ") + kAccents)
                 && lastQuestion().contains(QStringLiteral("Voulez-vous lui donner ce nom quand même ?")),
             qPrintable(lastQuestion()));
    // After Non the folder snapshot taken before the rename must be unchanged, so nothing was
    // written.
    QCOMPARE(folderSnapshot(), before);
    // Oui renames.
    messages().inputAnswers = {QStringLiteral("Lea")};
    messages().questionAnswers = {true};
    press(w, "cmdRenommerElève");
    QCOMPARE(questions().size(), 2);
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM1.txt")), (QStringList{"Lea", "Léa", "Zoe"}));
    // Equal but for case: refused as before, without a question.
    pick(w, "lstElèves", QStringLiteral("Lea"));
    // "zoé" differs from CE1's Zoé only in case. That is refused as an error, not asked, so the
    // question count stays at 2 and one error is recorded.
    messages().inputAnswers = {QStringLiteral("zoé")};
    press(w, "cmdRenommerElève");
    QCOMPARE(questions().size(), 2);
    QCOMPARE(m_run->errors().size(), 1);
    QVERIFY(m_run->errors().first().contains(QStringLiteral("déjà dans la classe « CE1 »")));

    // Move: Zoé of CE1 into CM1, beside Zoe.
    pick(w, "lstClasses", QStringLiteral("CE1"));
    pick(w, "lstElèves", QStringLiteral("Zoé"));
    child<QComboBox>(w, QStringLiteral("cboAutreClasse"))->setCurrentText(QStringLiteral("CM1"));
    messages().questionAnswers = {false};
    press(w, "cmdDéplacerElève");
    QCOMPARE(questions().size(), 3);
    QVERIFY2(lastQuestion().contains(QStringLiteral("« Zoé » et « Zoe » sont le même nom, ") + kAccents)
                 && lastQuestion().contains(QStringLiteral("Voulez-vous le déplacer quand même ?")),
             qPrintable(lastQuestion()));
    // After Non the move leaves Zoé in CE1's file.
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCE1.txt")), (QStringList{"Tom", "Zoé"}));

    // A new class "cm1", and CE1 renamed "CÉ2": a question each; Non.
    messages().inputAnswers = {QStringLiteral("cm1")};
    press(w, "cmdNouvelleClasse");
    QCOMPARE(questions().size(), 4);
    QCOMPARE(questions().last().title, QStringLiteral("Nom de classe très proche d'un autre"));
    QVERIFY2(lastQuestion().contains(QStringLiteral("« cm1 » et « CM1 » ") + kCase), qPrintable(lastQuestion()));
    pick(w, "lstClasses", QStringLiteral("CE1"));
    messages().inputAnswers = {QStringLiteral("CÉ2")};
    press(w, "cmdRenommerClasse");
    QCOMPARE(questions().size(), 5);
    QVERIFY2(lastQuestion().contains(QStringLiteral("Voulez-vous renommer la classe ainsi quand même ?")),
             qPrintable(lastQuestion()));
    // Both class questions were answered Non, so CLASSES.txt is unchanged. The error count is
    // still the single one from the case-only rename.
    QCOMPARE(TextFile::readLines(QStringLiteral("CLASSES.txt")), (QStringList{"CE1", "CE2", "CM1"}));
    QCOMPARE(m_run->errors().size(), 1);
}

QTEST_MAIN(TestNearTwinDialogs)
#include "tst_neartwindialogs.moc"
