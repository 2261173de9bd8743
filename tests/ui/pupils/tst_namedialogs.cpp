// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "core/store/TextFile.h"
#include <QLabel>

// What the class dialog and the pupil dialog share, driven through the real
// windows: the list and its file, the refusals, the keys, no way out.
class TestNameDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Most tests take a which column naming the class or the pupil dialog, and each builds its own
    // Session.
    void texts_data();
    void texts();
    void listShownSortedAndSaved_data();
    void listShownSortedAndSaved();
    void refusals_data();
    void refusals();
    void exactCaseMatching_data();
    void exactCaseMatching();
    void enterEmptiesTheBoxEscapeRunsOk_data();
    void enterEmptiesTheBoxEscapeRunsOk();
    void noWayOutWithoutAName_data();
    void noWayOutWithoutAName();
    void failedWriteKeepsTheDialogOpen_data();
    void failedWriteKeepsTheDialogOpen();
    void anotherComputerChangesTheListMeanwhile_data();
    void anotherComputerChangesTheListMeanwhile();
};

namespace {
// Opens the dialog of the row: "class" or "pupil" (of the class CM1).
NameDialog *open(Session &s, const QString &which)
{
    // The pupil dialog is opened for CM1, so its list file is ELEVESCM1.txt, as listFile says. The
    // class dialog needs no class set.
    if (which == QLatin1String("class"))
        return s.openClassDialog();
    s.classroom().setClassName(QStringLiteral("CM1"));
    return s.openPupilDialog();
}

// The list file each dialog reads and writes; any value other than class means the pupil dialog.
QString listFile(const QString &which)
{
    return which == QLatin1String("class") ? QStringLiteral("CLASSES.txt")
                                           : QStringLiteral("ELEVESCM1.txt");
}

// The name the main window shows for the dialog's choice.
QString chosenOnMain(Session &s, const QString &which)
{
    return which == QLatin1String("class") ? s.main()->className() : s.main()->pupilName();
}

// Adds the which column that every data function here starts with, so each row gives which first.
void bothDialogs()
{
    QTest::addColumn<QString>("which");
}
} // namespace

void TestNameDialogs::texts_data()
{
    bothDialogs();
    QTest::addColumn<QStringList>("expected");
    // expected holds, in order: object name, title, Label1, Label3, the Nouveau button's object
    // name, its text, the name box's tooltip, Ajouter's tooltip and the window colour. The class
    // dialog has no tooltip on the box or on Ajouter.
    QTest::newRow("class") << "class" << QStringList{
        "frmEntréeChoixClasse", "Entrée et choix de la classe",
        "Si le nom de la classe n'est pas dans la liste, cliquez sur le bouton Nouvelle classe;  "
        "tapez le nom de la classe dans la case vide ; cliquez ensuite sur Ajouter.",
        "Cliquez ici sur  le nom de la classe ; au besoin, faites défiler la liste en utilisant les "
        "flèches.",
        "cmdNouvelle", "&Nouvelle classe", "", "", "#00ff00"};
    QTest::newRow("pupil") << "pupil" << QStringList{
        "frmEntréeChoixElève", "Entrée et choix des élèves     CM1",
        "Si le nom de l'élève n'est pas dans la liste, cliquez sur Nouveau, puis tapez son prénom et "
        "son nom de famille dans la case Nouveau. Cliquez ensuite sur Ajouter.",
        "Cliquez ici sur le nom de l'élève. Au besoin, faites défiler la liste en utilisant les "
        "flèches.",
        "cmdNouveau", "&Nouveau", "Tape ton nom à côté de Nouveau ou clique dans la liste.",
        "Clique ici pour ajouter ton nom dans la liste.", "#c0ffc0"};
}

void TestNameDialogs::texts()
{
    QFETCH(QString, which);
    QFETCH(QStringList, expected);
    Session s;
    s.start();
    NameDialog *d = open(s, which);
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->objectName(), expected[0]);
    QCOMPARE(d->windowTitle(), expected[1]);
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label1"))->text(), expected[2]);
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label3"))->text(), expected[3]);
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label4"))->text(),
             QStringLiteral("Cliquez enfin sur OK."));
    // The Nouveau button has a different object name in each dialog, so it is looked up through
    // expected[4].
    QPushButton *nouveau = Drive::button(d, expected[4].toUtf8().constData());
    QVERIFY(nouveau);
    QCOMPARE(nouveau->text(), expected[5]);
    // Nouveau is the default button, which enterEmptiesTheBoxEscapeRunsOk relies on when Return
    // empties the box.
    QVERIFY(nouveau->isDefault());
    QCOMPARE(nouveau->toolTip(), QStringLiteral("Clique ici pour effacer la case d'à côté."));
    QCOMPARE(Drive::box(d)->toolTip(), expected[6]);
    QCOMPARE(Drive::button(d, "cmdAjouter")->text(), QStringLiteral("&Ajouter"));
    QCOMPARE(Drive::button(d, "cmdAjouter")->toolTip(), expected[7]);
    QCOMPARE(Drive::button(d, "cmdOK")->text(), QStringLiteral("&OK"));
    QCOMPARE(Drive::button(d, "cmdOK")->toolTip(), QStringLiteral("Clique ici pour retourner au jeu."));
    // The background colour tells the two dialogs apart: bright green for the class, pale green
    // for the pupil.
    QCOMPARE(d->palette().color(QPalette::Window).name(), expected[8]);
    QCOMPARE(d->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(d->font().pointSizeF(), 12.0);
    // The name box has the focus, the buttons stand in a column at its right,
    // Nouveau level with it.
    QCOMPARE(d->focusWidget(), Drive::box(d));
    QCOMPARE(nouveau->y(), Drive::box(d)->y());
    QVERIFY(nouveau->x() > Drive::list(d)->geometry().right());
    QVERIFY(Drive::button(d, "cmdAjouter")->y() > nouveau->y());
    QVERIFY(Drive::button(d, "cmdOK")->y() > Drive::button(d, "cmdAjouter")->y());
    QVERIFY(Drive::list(d)->isVisible());
}

void TestNameDialogs::listShownSortedAndSaved_data()
{
    bothDialogs();
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("added"); // by Ajouter before the choice
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("after");
    // Each row is added for both dialogs, with the dialog's name as a prefix.
    for (const char *which : {"class", "pupil"}) {
        const QString w = QString::fromLatin1(which);
        // A choice without a name added writes nothing.
        QTest::addRow("%s: case ignored, nothing added", which)
            << w << QByteArray("CM2\r\nCE1\r\ncm1\r\n") << QStringList{"CE1", "cm1", "CM2"} << ""
            << "cm1" << QByteArray("CM2\r\nCE1\r\ncm1\r\n");
        // One Ajouter rewrites the whole file in the shown order, with CE2 between CE1 and cm1.
        QTest::addRow("%s: case ignored, one added", which)
            << w << QByteArray("CM2\r\nCE1\r\ncm1\r\n") << QStringList{"CE1", "cm1", "CM2"}
            << "CE2" << "cm1" << QByteArray("CE1\r\nCE2\r\ncm1\r\nCM2\r\n");
        // Empty and duplicate lines are kept, the empty one shown first. The rewrite ends every
        // line with CR LF, including the last one, which lacked it.
        QTest::addRow("%s: empty and duplicate lines, no last CR LF", which)
            << w << QByteArray("L\xE9o\r\n\r\nL\xE9o\r\nAnne") << QStringList{"", "Anne", "Léo", "Léo"}
            << "Zoé" << "Léo" << QByteArray("\r\nAnne\r\nL\xE9o\r\nL\xE9o\r\nZo\xE9\r\n");
        QTest::addRow("%s: only entry, nothing added", which)
            << w << QByteArray("CM1\r\n") << QStringList{"CM1"} << "" << "CM1" << QByteArray("CM1\r\n");
    }
}

void TestNameDialogs::listShownSortedAndSaved()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, shown);
    QFETCH(QString, added);
    QFETCH(QString, choice);
    QFETCH(QByteArray, after);
    Session s;
    // Written before start so the dialog opens on this content.
    WorkDir::writeBytes(listFile(which), before);
    s.start();
    NameDialog *d = open(s, which);
    QCOMPARE(Drive::shown(d), shown);
    if (!added.isEmpty()) {
        Drive::type(d, added);
        Drive::click(d, "cmdAjouter");
    }
    // The main window stays disabled until OK is accepted.
    QVERIFY(!s.main()->isEnabled());
    // Clicking an entry puts its text in the name box, and OK then takes it.
    QVERIFY(Drive::clickEntry(d, choice));
    QCOMPARE(Drive::box(d)->text(), choice);
    Drive::click(d, "cmdOK");
    QVERIFY(!d->isVisible());
    QVERIFY(s.main()->isEnabled());
    // Compared byte for byte, so the encoding and line ends count.
    QCOMPARE(WorkDir::readBytes(listFile(which)), after);
    QCOMPARE(chosenOnMain(s, which), choice);
    QCOMPARE(s.errors(), QStringList());
}

void TestNameDialogs::refusals_data()
{
    bothDialogs();
    // An empty value means no list file is written at all.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action"); // a button, or "Escape"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QStringList>("shownAfter");

    const QByteArray one("CM1\r\n");
    const QStringList cm1{"CM1"};
    const QString slash = QStringLiteral(
        "Le nom %1 ne peut pas contenir le caractère « / », car il sert à nommer un fichier.");
    // A listed name or an empty box leaves the box empty afterwards; a name that can be corrected
    // stays in the box.
    QTest::newRow("class: Ajouter a listed name")
        << "class" << one << "CM1" << "cmdAjouter" << "Le nom de ta classe est déjà dans la liste !"
        << "" << cm1;
    QTest::newRow("class: Ajouter nothing")
        << "class" << one << "" << "cmdAjouter"
        << "Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !" << "" << cm1;
    QTest::newRow("class: OK on nothing")
        << "class" << one << "" << "cmdOK" << "Tu n'as pas cliqué sur le nom de ta classe !" << ""
        << cm1;
    // Escape on nothing gives the same message as OK on nothing, because Escape runs OK.
    QTest::newRow("class: Escape on nothing")
        << "class" << one << "" << "Escape" << "Tu n'as pas cliqué sur le nom de ta classe !" << ""
        << cm1;
    // cm1 differs from CM1 only in case, so OK does not find it in the list.
    QTest::newRow("class: OK in another case")
        << "class" << one << "cm1" << "cmdOK"
        << "Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !" << "cm1"
        << cm1;
    // With no list file, the list is empty and, as checked below, the folder holds no file.
    QTest::newRow("class: OK without Ajouter, empty folder")
        << "class" << QByteArray() << "CE2" << "cmdOK"
        << "Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !" << "CE2"
        << QStringList{};
    QTest::newRow("class: Ajouter ../x") << "class" << one << "../x" << "cmdAjouter"
                                         << slash.arg("de la classe") << "../x" << cm1;
    QTest::newRow("class: Ajouter a name with ł")
        << "class" << one << "CM1 Wrocław" << "cmdAjouter"
        << "Le nom de la classe contient le caractère « ł », que le logiciel ne sait pas enregistrer."
        << "CM1 Wrocław" << cm1;
    // A name with a slash is refused on OK even when the file already lists it, so a bad entry
    // cannot be chosen.
    QTest::newRow("class: OK on a listed a/b") << "class" << QByteArray("CM1\r\na/b\r\n") << "a/b"
                                               << "cmdOK" << slash.arg("de la classe") << "a/b"
                                               << QStringList{"a/b", "CM1"};

    const QByteArray lea("L\xE9" "a\r\n");
    const QStringList leaList{"Léa"};
    // These names are the program's own files: CLASSES in either case, the ELEVES file of the
    // current class, and DEFAUT.
    const QString reserved =
        QStringLiteral("Le nom « %1 » est réservé aux fichiers du logiciel ; choisissez un autre nom.");
    QTest::newRow("pupil: Ajouter a listed name")
        << "pupil" << lea << "Léa" << "cmdAjouter" << "Ton nom est déjà dans la liste !" << ""
        << leaList;
    QTest::newRow("pupil: Ajouter nothing") << "pupil" << lea << "" << "cmdAjouter"
                                            << "Tu n'as pas tapé ton nom dans la case Nouveau !" << ""
                                            << leaList;
    QTest::newRow("pupil: OK on nothing")
        << "pupil" << lea << "" << "cmdOK" << "Tu n'as pas cliqué sur ton nom !" << "" << leaList;
    QTest::newRow("pupil: Escape on nothing")
        << "pupil" << lea << "" << "Escape" << "Tu n'as pas cliqué sur ton nom !" << "" << leaList;
    QTest::newRow("pupil: OK in another case")
        << "pupil" << lea << "léa" << "cmdOK"
        << "Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !" << "léa" << leaList;
    QTest::newRow("pupil: Ajouter a/b") << "pupil" << lea << "a/b" << "cmdAjouter"
                                        << slash.arg("de l'élève") << "a/b" << leaList;
    QTest::newRow("pupil: Ajouter CLASSES") << "pupil" << lea << "CLASSES" << "cmdAjouter"
                                            << reserved.arg("CLASSES") << "CLASSES" << leaList;
    QTest::newRow("pupil: Ajouter classes") << "pupil" << lea << "classes" << "cmdAjouter"
                                            << reserved.arg("classes") << "classes" << leaList;
    QTest::newRow("pupil: Ajouter ELEVESCM1") << "pupil" << lea << "ELEVESCM1" << "cmdAjouter"
                                              << reserved.arg("ELEVESCM1") << "ELEVESCM1" << leaList;
    QTest::newRow("pupil: Ajouter a name with ł")
        << "pupil" << lea << "Paweł" << "cmdAjouter"
        << "Le nom de l'élève contient le caractère « ł », que le logiciel ne sait pas enregistrer."
        << "Paweł" << leaList;
    QTest::newRow("pupil: OK on a listed DEFAUT")
        << "pupil" << QByteArray("DEFAUT\r\nL\xE9" "a\r\n") << "DEFAUT" << "cmdOK"
        << reserved.arg("DEFAUT") << "DEFAUT" << QStringList{"DEFAUT", "Léa"};
}

void TestNameDialogs::refusals()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, boxAfter);
    QFETCH(QStringList, shownAfter);
    Session s;
    if (!file.isEmpty())
        WorkDir::writeBytes(listFile(which), file);
    s.start();
    NameDialog *d = open(s, which);
    Drive::type(d, typed);
    QCOMPARE(Drive::box(d)->text(), typed);
    if (action == QLatin1String("Escape"))
        QTest::keyClick(Drive::box(d), Qt::Key_Escape);
    else
        Drive::click(d, action.toUtf8().constData());

    // The refusal is the only message shown, and it is recorded as the only error.
    QCOMPARE(s.errors(), QStringList{message});
    QCOMPARE(s.ts.messages.shown.size(), 1);
    QCOMPARE(Drive::box(d)->text(), boxAfter);
    QCOMPARE(Drive::shown(d), shownAfter);
    // Nothing written, nothing chosen, no way out.
    QVERIFY(d->isVisible());
    QVERIFY(!s.main()->isEnabled());
    QCOMPARE(WorkDir::readBytes(listFile(which)), file);
    // Only the list file, or no file at all, is in the folder, so the refusal wrote nothing else.
    QCOMPARE(QDir().entryList(QDir::Files).size(), file.isEmpty() ? 0 : 1);
    QCOMPARE(chosenOnMain(s, which), QString());
    QCOMPARE(s.program.classroom().chosenPupil(), QString());
}

void TestNameDialogs::exactCaseMatching_data()
{
    bothDialogs();
    QTest::newRow("class") << "class";
    QTest::newRow("pupil") << "pupil";
}

void TestNameDialogs::exactCaseMatching()
{
    QFETCH(QString, which);
    Session s;
    WorkDir::writeBytes(listFile(which), "CM1\r\n");
    s.start();
    NameDialog *d = open(s, which);
    // A name that differs only in case is a new entry, kept beside the other
    // once the teacher has said Oui to the question about it.
    s.ts.messages.questionAnswers = {true};
    Drive::type(d, QStringLiteral("cm1"));
    Drive::click(d, "cmdAjouter");
    QCOMPARE(s.ts.messages.shown.size(), 1);
    QCOMPARE(s.ts.messages.shown.first().kind, QStringLiteral("question"));
    QCOMPARE(Drive::box(d)->text(), QString());
    // The box is emptied after the add, and cm1 sorts before CM1.
    QCOMPARE(Drive::shown(d), (QStringList{"cm1", "CM1"}));
    QVERIFY(s.errors().isEmpty());
    // The typed name is accepted without a click in the list.
    Drive::type(d, QStringLiteral("CM1"));
    Drive::click(d, "cmdOK");
    QVERIFY(!d->isVisible());
    QCOMPARE(chosenOnMain(s, which), QStringLiteral("CM1"));
    // Both spellings are kept in the file, in the shown order.
    QCOMPARE(WorkDir::readBytes(listFile(which)), QByteArray("cm1\r\nCM1\r\n"));
}

void TestNameDialogs::enterEmptiesTheBoxEscapeRunsOk_data()
{
    // The same two rows, class and pupil.
    exactCaseMatching_data();
}

void TestNameDialogs::enterEmptiesTheBoxEscapeRunsOk()
{
    QFETCH(QString, which);
    Session s;
    WorkDir::writeBytes(listFile(which), "CE1\r\n");
    s.start();
    NameDialog *d = open(s, which);
    Drive::type(d, QStringLiteral("CE2"));
    // Return in the box empties it and adds nothing, so the list still has only CE1.
    QTest::keyClick(Drive::box(d), Qt::Key_Return);
    QCOMPARE(Drive::box(d)->text(), QString());
    QCOMPARE(Drive::shown(d), QStringList{"CE1"});
    QVERIFY(d->isVisible());

    Drive::type(d, QStringLiteral("CE1"));
    // Escape runs OK on the typed, listed CE1, so the dialog closes with it chosen.
    QTest::keyClick(Drive::box(d), Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QCOMPARE(chosenOnMain(s, which), QStringLiteral("CE1"));
    QVERIFY(s.main()->isEnabled());
    QVERIFY(s.errors().isEmpty());
}

void TestNameDialogs::noWayOutWithoutAName_data()
{
    exactCaseMatching_data();
}

void TestNameDialogs::noWayOutWithoutAName()
{
    QFETCH(QString, which);
    Session s;
    s.start();
    // QPointer becomes null once the dialog is deleted, which the end of the test checks.
    QPointer<NameDialog> d = open(s, which);
    // No close or minimise/maximise buttons, and a fixed size.
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    // close() is refused, and the dialog stays shown.
    QVERIFY(!d->close());
    Drive::settle();
    QVERIFY(d && d->isVisible());
    QVERIFY(!s.main()->isEnabled());
    // A second opening brings the same dialog back.
    QCOMPARE(open(s, which), d.data());

    // Closing the main window ends the program: the dialog goes with it.
    QVERIFY(s.main()->close());
    Drive::settle();
    QVERIFY(!d);
    // No choice was made, so no file was written.
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

void TestNameDialogs::failedWriteKeepsTheDialogOpen_data()
{
    exactCaseMatching_data();
}

void TestNameDialogs::failedWriteKeepsTheDialogOpen()
{
    QFETCH(QString, which);
    Session s;
    // A folder where the list file should be: it cannot be written.
    QVERIFY(QDir().mkdir(listFile(which)));
    s.start();
    NameDialog *d = open(s, which);
    // Lou is added and chosen, but the save fails.
    Drive::addAndChoose(d, QStringLiteral("Lou"));
    // The folder was named when the dialog opened, and again when the save
    // failed.
    QCOMPARE(s.errors().size(), 2);
    for (const QString &error : s.errors())
        QVERIFY(error.contains(QStringLiteral("« ") + listFile(which)
                               + QStringLiteral(" » n'est pas un fichier ordinaire")));
    QVERIFY(d->isVisible());
    QVERIFY(!s.main()->isEnabled());
    QCOMPARE(chosenOnMain(s, which), QString());
    QCOMPARE(s.program.classroom().chosenPupil(), QString());
    // Lou is still shown in the dialog's list even though it was not saved.
    QCOMPARE(Drive::shown(d), QStringList{"Lou"});

    // Once the folder is gone the same OK goes through.
    QVERIFY(QDir().rmdir(listFile(which)));
    Drive::click(d, "cmdOK");
    QVERIFY(!d->isVisible());
    QCOMPARE(chosenOnMain(s, which), QStringLiteral("Lou"));
    // The retry writes just Lou, as the folder had given no list to read.
    QCOMPARE(WorkDir::readBytes(listFile(which)), QByteArray("Lou\r\n"));
}

void TestNameDialogs::anotherComputerChangesTheListMeanwhile_data()
{
    bothDialogs();
    QTest::newRow("class") << "class";
    QTest::newRow("pupil") << "pupil";
}

void TestNameDialogs::anotherComputerChangesTheListMeanwhile()
{
    QFETCH(QString, which);
    Session s;
    // The file lists Anne and Bruno when the dialog opens.
    WorkDir::writeLines(listFile(which), {QStringLiteral("Anne"), QStringLiteral("Bruno")});
    s.start();
    NameDialog *d = open(s, which);
    // Another computer adds Chloé and takes Bruno away after the dialog opened.
    WorkDir::writeLines(listFile(which), {QStringLiteral("Anne"), QStringLiteral("Chloé")});
    // Ajouter reads the file again before adding: Bruno is gone, Chloé is in, and Zoé is added.
    Drive::type(d, QStringLiteral("Zoé"));
    Drive::click(d, "cmdAjouter");
    QCOMPARE(Drive::shown(d), (QStringList{"Anne", "Chloé", "Zoé"}));
    // Before OK, the file changes again, now with Denis.
    WorkDir::writeLines(listFile(which), {QStringLiteral("Anne"), QStringLiteral("Chloé"),
                                          QStringLiteral("Denis")});
    QVERIFY(Drive::clickEntry(d, QStringLiteral("Zoé")));
    Drive::click(d, "cmdOK");
    QVERIFY(!d->isVisible());
    // OK merges with the file once more, keeping Denis, so the saved list holds all four names and
    // no change from the other computer is lost.
    QCOMPARE(TextFile::readLines(listFile(which)), (QStringList{"Anne", "Chloé", "Denis", "Zoé"}));
    QCOMPARE(chosenOnMain(s, which), QStringLiteral("Zoé"));
    QCOMPARE(s.errors(), QStringList());
}

QTEST_MAIN(TestNameDialogs)
#include "tst_namedialogs.moc"
