// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "Play.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ProgramFixture.h"
#include "core/pupils/FlashDurations.h"
#include "core/pupils/ReadingAids.h"
#include "core/store/TextFile.h"
#include "ui/pupils/ListsWindow.h"
#include "ui/shell/HelpWindow.h"
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// "Gérer les listes…" as a teacher uses it on a first morning: a mistyped
// pupil renamed, a pupil moved to the right class, another removed, a class
// renamed and removed, and a whole class pasted from a spreadsheet or
// imported from a file, through the real window; the current class and
// pupil of the main window follow.
class TestListsWindow : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from the folder init writes and from a fresh program. cleanup drops both,
    // so no window or file state carries into the next test.
    void init();
    void cleanup();
    void behindThePassword();
    void renameMoveAndRemovePupils();
    void renameAndRemoveClasses();
    void pasteAWholeClass();
    void importAFile_data();
    void importAFile();
    void renameRefusedWhileASettingFileCannotBeRead_data();
    void renameRefusedWhileASettingFileCannotBeRead();
    void importASpreadsheetFile();

private:
    // Unlocks the teacher's items first, because the menu entry stays disabled until then. Then it
    // opens the window through the menu as a teacher would. It returns what the pupils part
    // reports as its lists window, which is null once that window has closed.
    QWidget *open()
    {
        m_run->unlock();
        m_run->item("mnuGérerListes")->trigger();
        return m_run->program.pupils().listsWindow();
    }
    QListWidget *list(const char *name) { return child<QListWidget>(m_window, QString::fromUtf8(name)); }
    // Fails with the button's name when the button is disabled. A click on a disabled button would
    // do nothing, and the later checks would then fail without saying why.
    void click(const char *name)
    {
        auto *button = child<QPushButton>(m_window, QString::fromUtf8(name));
        QVERIFY2(button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Clicks the entry of the list showing this text.
    void pick(const char *listName, const QString &text)
    {
        QListWidget *l = list(listName);
        const auto found = l->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on
        // it. The final check proves the click made the item current, as a user's click would.
        l->scrollToItem(found.first());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
        QCOMPARE(l->currentItem()->text(), text);
    }
    // Texts in the order the list shows them, so comparisons check the sorting as well as the
    // content.
    QStringList shown(const char *listName)
    {
        QStringList texts;
        for (int i = 0; i < list(listName)->count(); ++i)
            texts.append(list(listName)->item(i)->text());
        return texts;
    }
    // Message boxes recorded by the fixture: tests queue answers here before a click, then read
    // back what was shown.
    RecordingMessages &messages() { return m_run->ts.messages; }

    // Created in init and destroyed in cleanup for each test.
    std::unique_ptr<ProgramFixture> m_run;
    // Set by each test from open(). Cleared in cleanup so that no test sees the previous test's
    // window.
    QWidget *m_window = nullptr;
};

void TestListsWindow::init()
{
    m_run = std::make_unique<ProgramFixture>();
    // Written before start so the program reads them as it starts: two classes, three pupils in
    // CM1 (one name misspelt) and one pupil in CE1.
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Léa Martn", "Paul", "Zoé"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Tom"});
    // Names CM1 and Léa Martn as the current class and pupil at start; behindThePassword checks
    // that the window picks them.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Léa Martn"});
    // Result files for two CM1 pupils, so a rename, a move and a removal each have a file to carry
    // or send to the Corbeille. Paul has none.
    WorkDir::writeBytes(QStringLiteral("Léa Martn.txt"),
                        "   4         85         07/03/2007               rapide\r\n");
    WorkDir::writeBytes(QStringLiteral("Zoé.txt"), "   1         70         07/03/2007               rapide\r\n");
    m_run->start();
}

void TestListsWindow::cleanup()
{
    m_run.reset();
    m_window = nullptr;
}

void TestListsWindow::behindThePassword()
{
    QVERIFY(!m_run->item("mnuGérerListes")->isEnabled());
    m_window = open();
    QVERIFY(m_window && m_window->isVisible());
    QCOMPARE(m_window->objectName(), QStringLiteral("frmGérerListes"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Gérer les listes"));
    // The main window stays disabled while the lists window is open, and comes back after Fermer.
    QVERIFY(!m_run->main()->isEnabled());
    // The current class and pupil are picked at once.
    QCOMPARE(shown("lstClasses"), (QStringList{"CE1", "CM1"}));
    QCOMPARE(list("lstClasses")->currentItem()->text(), QStringLiteral("CM1"));
    QCOMPARE(list("lstElèves")->currentItem()->text(), QStringLiteral("Léa Martn"));
    // The window's object name leads to its help section, both through the lookup and in a help
    // window opened for the teacher.
    QCOMPARE(HelpWindow::sectionFor(m_window->objectName()),
             QStringLiteral("Gérer les listes de classes et d'élèves"));
    HelpWindow help(HelpWindow::Reader::Teacher);
    help.showSectionFor(m_window->objectName());
    QCOMPARE(help.currentSection(), QStringLiteral("Gérer les listes de classes et d'élèves"));
    click("cmdFermer");
    QVERIFY(m_run->main()->isEnabled());
    // Locked with the other teacher's items, the window open or not.
    m_window = open();
    // Locking while the window is open closes it, so the pupils part no longer reports a window
    // and the main window is enabled again.
    m_run->classroom().menuEvent(&MenuState::lock);
    QVERIFY(!m_run->item("mnuGérerListes")->isEnabled());
    QVERIFY(!m_run->program.pupils().listsWindow());
    QVERIFY(m_run->main()->isEnabled());
}

void TestListsWindow::renameMoveAndRemovePupils()
{
    // An exercise screen is opened first so the test can see the rename reach it.
    Play::writeLevel1();
    m_run->program.openExercise(1);
    m_window = open();
    // The answer has spaces around the name; the list, the file name and DEFAUT.txt all show it
    // trimmed.
    messages().inputAnswers = {QStringLiteral("  Léa Martin ")};
    click("cmdRenommerElève");
    QVERIFY2(m_run->errors().isEmpty(), qPrintable(m_run->errors().join(u'\n')));
    QCOMPARE(messages().shown.last().text, QStringLiteral("Nouveau nom de « Léa Martn » :"));
    // The box starts from the name, to be corrected rather than retyped.
    QCOMPARE(messages().shown.last().given, QStringLiteral("Léa Martn"));
    QCOMPARE(shown("lstElèves"), (QStringList{"Léa Martin", "Paul", "Zoé"}));
    // The rename carries the pupil's result file, the DEFAUT.txt entry and the main window's pupil
    // over to the new name.
    QVERIFY(QFile::exists(QStringLiteral("Léa Martin.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("Léa Martn.txt")));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DEFAUT.txt")), TextFile::encode("CM1\r\nLéa Martin\r\n"));
    QCOMPARE(m_run->main()->pupilName(), QStringLiteral("Léa Martin"));
    // An open exercise screen keeps its results under the new name too.
    QCOMPARE(child<QLabel>(m_run->program.exerciseScreen(1), QStringLiteral("lblNomElève"))->text(),
             QStringLiteral("Léa Martin"));

    // A name already taken is refused with its reason; nothing changes.
    const auto before = folderSnapshot();
    pick("lstElèves", QStringLiteral("Paul"));
    messages().inputAnswers = {QStringLiteral("Tom")};
    click("cmdRenommerElève");
    // Tom is in CE1, not in CM1, yet the name is refused, so names are checked across classes.
    // This is the one error so far.
    QCOMPARE(m_run->errors().size(), 1);
    QVERIFY(m_run->errors().first().contains(QStringLiteral("déjà dans la classe « CE1 »")));
    QCOMPARE(folderSnapshot(), before);

    // Léa goes to CE1: the main window's class follows her.
    pick("lstElèves", QStringLiteral("Léa Martin"));
    // The target class is set on the combo box directly; only the move itself goes through a
    // click.
    child<QComboBox>(m_window, QStringLiteral("cboAutreClasse"))->setCurrentText(QStringLiteral("CE1"));
    click("cmdDéplacerElève");
    QCOMPARE(list("lstClasses")->currentItem()->text(), QStringLiteral("CE1"));
    QCOMPARE(shown("lstElèves"), (QStringList{"Léa Martin", "Tom"}));
    // CM1's file is rewritten without her, and Zoé's é is stored as the single byte shown here.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1.txt")), QByteArray("Paul\r\nZo\xE9\r\n"));
    // Léa was the current pupil, so the main window's class and DEFAUT.txt both switch to CE1.
    QCOMPARE(m_run->main()->className(), QStringLiteral("CE1"));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DEFAUT.txt")), TextFile::encode("CE1\r\nLéa Martin\r\n"));

    // Zoé leaves CM1, her results to the Corbeille; Non first keeps her.
    pick("lstClasses", QStringLiteral("CM1"));
    pick("lstElèves", QStringLiteral("Zoé"));
    // One answer per click below: Non for the first, Oui for the second.
    messages().confirmAnswers = {false, true};
    click("cmdRetirerElève");
    QCOMPARE(shown("lstElèves"), (QStringList{"Paul", "Zoé"}));
    click("cmdRetirerElève");
    QVERIFY(messages().shown.last().text.startsWith(
        QStringLiteral("Voulez-vous retirer « Zoé » de la classe « CM1 » ?")));
    QCOMPARE(shown("lstElèves"), QStringList{"Paul"});
    // Her result file goes into a folder under Corbeille instead of being deleted.
    QVERIFY(QFile::exists(QStringLiteral("Corbeille/07-03-2007 10h05/Zoé.txt")));
    // The one error is still the refused rename above; the move and the removal added none.
    QCOMPARE(m_run->errors().size(), 1);
}

void TestListsWindow::renameAndRemoveClasses()
{
    m_window = open();
    pick("lstClasses", QStringLiteral("CE1"));
    messages().inputAnswers = {QStringLiteral("CE1 A")};
    click("cmdRenommerClasse");
    // The input box starts from the old class name.
    QCOMPARE(messages().shown.last().given, QStringLiteral("CE1"));
    QCOMPARE(shown("lstClasses"), (QStringList{"CE1 A", "CM1"}));
    // The class's ELEVES file is renamed with it, and its content is unchanged.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCE1 A.txt")), QByteArray("Tom\r\n"));
    QVERIFY(!QFile::exists(QStringLiteral("ELEVESCE1.txt")));

    // A new class, empty, goes with one confirmation.
    messages().inputAnswers = {QStringLiteral("CP")};
    click("cmdNouvelleClasse");
    QCOMPARE(list("lstClasses")->currentItem()->text(), QStringLiteral("CP"));
    click("cmdSupprimerClasse");
    // The kind separates a plain confirmation, used for an empty class, from the explicit question
    // asked below for a class with pupils.
    QCOMPARE(messages().shown.last().kind, QStringLiteral("confirm"));
    QCOMPARE(shown("lstClasses"), (QStringList{"CE1 A", "CM1"}));

    // The current class, with pupils: an explicit question; Non keeps it.
    pick("lstClasses", QStringLiteral("CM1"));
    // No question answer is queued for this click, and the class stays listed.
    click("cmdSupprimerClasse");
    QCOMPARE(messages().shown.last().kind, QStringLiteral("question"));
    QVERIFY(messages().shown.last().text.startsWith(
        QStringLiteral("La classe « CM1 » compte 3 élèves.")));
    QCOMPARE(shown("lstClasses"), (QStringList{"CE1 A", "CM1"}));
    messages().questionAnswers = {true};
    click("cmdSupprimerClasse");
    QCOMPARE(shown("lstClasses"), QStringList{"CE1 A"});
    // Both its list file and its pupils' result files go to the Corbeille.
    QVERIFY(QFile::exists(QStringLiteral("Corbeille/07-03-2007 10h05/ELEVESCM1.txt")));
    QVERIFY(QFile::exists(QStringLiteral("Corbeille/07-03-2007 10h05/Léa Martn.txt")));
    // CM1 was the main window's current class, so both the class and the pupil are cleared.
    QCOMPARE(m_run->main()->className(), QString());
    QCOMPARE(m_run->main()->pupilName(), QString());
    QVERIFY(m_run->errors().isEmpty());
}

void TestListsWindow::pasteAWholeClass()
{
    m_window = open();
    // CM2 is created empty, becomes current and receives the pasted names.
    messages().inputAnswers = {QStringLiteral("CM2")};
    click("cmdNouvelleClasse");
    QStringList column;
    // 22 numbered names, then: Paul, who is in CM1; Çağla, whose letter cannot be stored; a repeat
    // of Élève 01; an empty line; and a name with a slash. That makes 27 lines, so 26 breaks.
    for (int i = 1; i <= 22; ++i)
        column.append(QStringLiteral("Élève %1").arg(i, 2, 10, QLatin1Char('0')));
    column << "Paul" << "Çağla" << "Élève 01" << "" << "A/B";
    auto *box = child<QPlainTextEdit>(m_window, QStringLiteral("txtNoms"));
    box->setFocus();
    // Pasted with Ctrl+V from the clipboard, with lines separated by CR LF as a spreadsheet copies
    // them.
    QApplication::clipboard()->setText(column.join(QStringLiteral("\r\n")));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText().count(u'\n'), 26);

    // Paul is in CM1: one question for all such names; Oui adds him too.
    messages().questionAnswers = {true};
    // Trace: of 27 lines, the empty one is skipped, the second Élève 01 is left out, and Çağla and
    // A/B are refused. Paul is kept after Oui. That gives 22 + 1 = 23, matching the list and
    // ELEVESCM2.txt.
    click("cmdAjouterNoms");
    const int asked = static_cast<int>(messages().shown.size());
    // The question comes just before the summary, which is the last message shown.
    QCOMPARE(messages().shown.at(asked - 2).kind, QStringLiteral("question"));
    QVERIFY(messages().shown.at(asked - 2).text.contains(QStringLiteral("Paul (classe « CM1 »)")));
    const QString told = messages().shown.last().text;
    QVERIFY2(told.startsWith(QStringLiteral("23 élèves ont été ajoutés à la classe « CM2 »."))
                 && told.contains(QStringLiteral("« Élève 01 » : ce nom est donné deux fois : le "
                                                             "second est laissé de côté."))
                 && told.contains(QStringLiteral("Nom proposé : « Çagla »."))
                 && told.contains(QStringLiteral("« A/B » : Le nom de l'élève ne peut pas contenir")),
             qPrintable(told));
    QCOMPARE(list("lstElèves")->count(), 23);
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM2.txt")).size(), 23);

    // The names that can be corrected stay, the nearest one in place: one
    // more click adds Çagla.
    QCOMPARE(box->toPlainText(), QStringLiteral("Çagla\nA/B"));
    messages().inputAnswers.clear();
    // Only Çagla is left; A/B is removed by hand, as a teacher would do.
    box->setPlainText(QStringLiteral("Çagla"));
    click("cmdAjouterNoms");
    QCOMPARE(list("lstElèves")->count(), 24);
    QVERIFY(shown("lstElèves").contains(QStringLiteral("Çagla")));
    // Added names leave the box, so with nothing refused the box ends empty.
    QCOMPARE(box->toPlainText(), QString());
}

void TestListsWindow::importAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The same two names, once in UTF-8 with a byte-order mark and once in Windows-1252 without
    // one; both rows must import alike.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFL\xC3\xA9o\r\nIn\xC3\xA8s\r\n");
    QTest::newRow("Windows-1252") << QByteArray("L\xE9o\r\nIn\xE8s\r\n");
}

void TestListsWindow::importAFile()
{
    QFETCH(QByteArray, bytes);
    WorkDir::writeBytes(QStringLiteral("eleves.csv"), bytes);
    m_window = open();
    pick("lstClasses", QStringLiteral("CE1"));
    // The fixture answers the file dialog with this path.
    m_run->ts.files.answers = {QDir::current().absoluteFilePath(QStringLiteral("eleves.csv"))};
    click("cmdImporter");
    // Importing only fills the box, one name per line; Ajouter then adds them.
    QCOMPARE(child<QPlainTextEdit>(m_window, QStringLiteral("txtNoms"))->toPlainText(),
             QStringLiteral("Léo\nInès\n"));
    click("cmdAjouterNoms");
    // The new names are sorted together with Tom, who was already in CE1. The file is written in
    // the same single-byte form whatever the source's encoding.
    QCOMPARE(shown("lstElèves"), (QStringList{"Inès", "Léo", "Tom"}));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCE1.txt")), QByteArray("In\xE8s\r\nL\xE9o\r\nTom\r\n"));
}

// The aids and durations of a pupil or class follow a new name: while their
// file is there but cannot be read, the rename is refused with the reason,
// not made with the settings left under the old name.
void TestListsWindow::renameRefusedWhileASettingFileCannotBeRead_data()
{
    // Each row puts a folder where a setting file is read, for a CM1 pupil or for class CE1, and
    // tries the matching rename.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("newName");
    QTest::newRow("pupil, reading aids") << ReadingAids::fileName() << "CM1"
                                         << QByteArray("cmdRenommerElève") << "Léa Martin";
    QTest::newRow("pupil, durations") << FlashDurations::fileName() << "CM1"
                                      << QByteArray("cmdRenommerElève") << "Léa Martin";
    QTest::newRow("class, reading aids") << ReadingAids::fileName() << "CE1"
                                         << QByteArray("cmdRenommerClasse") << "CE1 A";
}

void TestListsWindow::renameRefusedWhileASettingFileCannotBeRead()
{
    QFETCH(QString, file);
    QFETCH(QString, className);
    QFETCH(QByteArray, button);
    QFETCH(QString, newName);
    // A folder with the setting file's name exists but cannot be read as a file.
    QVERIFY(QDir().mkdir(file));
    m_window = open();
    pick("lstClasses", className);
    // The snapshot is taken after the window opens, so only the rename's effect is compared.
    const auto before = folderSnapshot();
    messages().inputAnswers = {newName};
    click(button.constData());
    QCOMPARE(m_run->errors().size(), 1);
    const QString told = m_run->errors().first();
    QVERIFY2(told.contains(QStringLiteral("« %1 » n'est pas un fichier ordinaire").arg(file)),
             qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("Rien n'a été changé")), qPrintable(told));
    // Nothing was moved or rewritten: no list, result or setting file appears under the new name.
    QCOMPARE(folderSnapshot(), before);
}

// A school's export saved by a spreadsheet in French: its header names the
// columns, its cells come as "Prénom Nom"; a cell holding ";" is refused.
void TestListsWindow::importASpreadsheetFile()
{
    // A header row, two plain rows, then a row whose quoted first cell holds a semicolon and whose
    // second cell is empty.
    WorkDir::writeBytes(QStringLiteral("eleves.csv"),
                        "Nom;Pr\xE9nom;Classe\r\nMARTIN;L\xE9""a;CE1\r\n\"DUBOIS\";\"Tom\";CE1\r\n"
                        "\"MARTIN;L\xE9o\";;CE1\r\n");
    m_window = open();
    pick("lstClasses", QStringLiteral("CE1"));
    m_run->ts.files.answers = {QDir::current().absoluteFilePath(QStringLiteral("eleves.csv"))};
    click("cmdImporter");
    click("cmdAjouterNoms");
    // The header is not imported. Each row gives first name then last name, with quotes removed,
    // and sorts together with the existing Tom.
    QCOMPARE(shown("lstElèves"), (QStringList{"Léa MARTIN", "Tom", "Tom DUBOIS"}));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCE1.txt")),
             QByteArray("L\xE9""a MARTIN\r\nTom\r\nTom DUBOIS\r\n"));
    const QString told = messages().shown.last().text;
    // Two names were added; the third is refused for its ; and left in the box as its only line.
    QVERIFY2(told.startsWith(QStringLiteral("2 élèves ont été ajoutés à la classe « CE1 »."))
                 && told.contains(QStringLiteral("« MARTIN;Léo » : Le nom de l'élève ne peut pas "
                                                 "contenir « ; »")),
             qPrintable(told));
    QCOMPARE(child<QPlainTextEdit>(m_window, QStringLiteral("txtNoms"))->toPlainText(),
             QStringLiteral("MARTIN;Léo"));
}

QTEST_MAIN(TestListsWindow)
#include "tst_listswindow.moc"
