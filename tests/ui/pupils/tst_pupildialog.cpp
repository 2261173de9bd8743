// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "ui/exercise/ExerciseScreen.h"
#include "core/levels/LevelTable.h"
#include <QLabel>

// What the pupil dialog does beyond its list: the class it belongs to, the
// exercise screens it holds while open, and what its OK hands on.
class TestPupilDialog : public QObject
{
    Q_OBJECT
private slots:
    void registerClassAndPupilFromAnEmptyFolder();
    void holdsEveryExerciseScreenWhileOpen();
    void resultsItemFollowsTheResultsFile_data();
    void resultsItemFollowsTheResultsFile();
    void chosenPupilLastsBetweenOpenings();
    void classesWithATrailingSpaceHaveTheirOwnList();
    void classDialogClosesThePupilDialog();
    void otherPupilWithoutAClass();
};

namespace {
QLabel *screenName(ExerciseScreen *screen)
{
    return screen->findChild<QLabel *>(QStringLiteral("lblNomElève"));
}
} // namespace

// Starts from a folder with no files. Each dialog starts empty, and its first added name is
// written at once with CRLF.
void TestPupilDialog::registerClassAndPupilFromAnEmptyFolder()
{
    Session s;
    s.start();
    NameDialog *classes = s.openClassDialog();
    QVERIFY(Drive::shown(classes).isEmpty());
    Drive::addAndChoose(classes, QStringLiteral("CM1"));
    QVERIFY(!classes->isVisible());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("CLASSES.txt")), QByteArray("CM1\r\n"));
    QCOMPARE(s.main()->className(), QStringLiteral("CM1"));
    QCOMPARE(s.main()->pupilName(), QString());

    NameDialog *pupils = s.openPupilDialog();
    QVERIFY(pupils && pupils->isVisible());
    QCOMPARE(pupils->windowTitle(), QStringLiteral("Entrée et choix des élèves     CM1"));
    QVERIFY(Drive::shown(pupils).isEmpty());
    Drive::addAndChoose(pupils, QStringLiteral("Léa Martin"));
    QVERIFY(!pupils->isVisible());
    // é is stored as the single byte 0xE9, not as UTF-8's two bytes.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1.txt")), QByteArray("L\xE9" "a Martin\r\n"));
    QCOMPARE(s.main()->pupilName(), QStringLiteral("Léa Martin"));
    QCOMPARE(s.program.classroom().chosenPupil(), QStringLiteral("Léa Martin"));
    QCOMPARE(s.main()->className(), QStringLiteral("CM1"));
    QVERIFY(s.main()->isEnabled());
    QVERIFY(s.errors().isEmpty());
    // The level buttons are there for her.
    QVERIFY(s.main()->findChild<QPushButton *>(QStringLiteral("cmd1"))->isEnabled());
}

// DEFAUT.txt supplies class CM1 and pupil Anne, so level buttons work at start. Only screen 4 is
// created.
void TestPupilDialog::holdsEveryExerciseScreenWhileOpen()
{
    Session s;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nAnne\r\n");
    WorkDir::writeBytes(QStringLiteral("ELEVESCM1.txt"), "Anne\r\nPaul\r\n");
    s.start();
    QTest::mouseClick(s.main()->findChild<QPushButton *>(QStringLiteral("cmd4")), Qt::LeftButton);
    ExerciseScreen *four = s.program.exerciseScreen(4);
    QVERIFY(four && four->isVisible());
    QVERIFY(!s.program.exerciseScreen(1));

    NameDialog *d = s.openPupilDialog();
    QVERIFY(d);
    QVERIFY(!s.main()->isEnabled());
    // The open screen waits for the pupil: it takes no click.
    QVERIFY(!four->isEnabled());
    QTest::mouseClick(child<QLabel>(four, QStringLiteral("Critère0")), Qt::LeftButton);
    // The click on the disabled screen is ignored, so the phase stays at SpeedChoice.
    QCOMPARE(four->engine().phase(), TrialEngine::Phase::SpeedChoice);

    QVERIFY(Drive::clickEntry(d, QStringLiteral("Paul")));
    Drive::click(d, "cmdOK");
    QVERIFY(!d->isVisible());
    QVERIFY(s.main()->isEnabled());
    QCOMPARE(s.main()->pupilName(), QStringLiteral("Paul"));
    QVERIFY(four->isEnabled());
    QVERIFY(four->isVisible());
    QCOMPARE(screenName(four)->text(), QStringLiteral("Paul"));
    QCOMPARE(four->pupilName(), QStringLiteral("Paul"));

    // A screen opened later shows the pupil too, and reads its word list as
    // it stands when it opens.
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), {QStringLiteral("plus tard")});
    QTest::mouseClick(child<QPushButton>(s.main(), QStringLiteral("cmd1")), Qt::LeftButton);
    ExerciseScreen *one = s.program.exerciseScreen(1);
    QVERIFY(one && one->isVisible() && one->isEnabled());
    QCOMPARE(screenName(one)->text(), QStringLiteral("Paul"));
    QCOMPARE(one->engine().table().cell(1, 1), QStringLiteral("plus tard"));
}

void TestPupilDialog::resultsItemFollowsTheResultsFile_data()
{
    QTest::addColumn<bool>("resultsFile");
    QTest::newRow("with results") << true;
    QTest::newRow("without results") << false;
}

void TestPupilDialog::resultsItemFollowsTheResultsFile()
{
    QFETCH(bool, resultsFile);
    Session s;
    // Only the presence of Paul.txt differs between rows. It alone decides the results item after
    // OK, while cmd10 is enabled in both rows.
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nAnne\r\n");
    WorkDir::writeBytes(QStringLiteral("ELEVESCM1.txt"), "Anne\r\nPaul\r\n");
    if (resultsFile)
        WorkDir::writeBytes(QStringLiteral("Paul.txt"),
                            "   4         85         07/03/2007               rapide\r\n");
    s.start();
    QAction *results = s.item("mnuLectRésultElève");
    NameDialog *d = s.openPupilDialog();
    QVERIFY(results->isEnabled()); // choosing a pupil enables it first
    Drive::type(d, QStringLiteral("Paul"));
    Drive::click(d, "cmdOK");
    QCOMPARE(results->isEnabled(), resultsFile);
    QVERIFY(s.main()->findChild<QPushButton *>(QStringLiteral("cmd10"))->isEnabled());
}

void TestPupilDialog::chosenPupilLastsBetweenOpenings()
{
    Session s;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nAnne\r\n");
    WorkDir::writeBytes(QStringLiteral("ELEVESCM1.txt"), "Anne\r\nPaul\r\n");
    s.start();
    // A default pupil is not a pupil confirmed in the dialog.
    QCOMPARE(s.main()->pupilName(), QStringLiteral("Anne"));
    // The pupil from DEFAUT.txt is shown but is not the chosen pupil, which stays empty until an
    // OK.
    QCOMPARE(s.program.classroom().chosenPupil(), QString());

    NameDialog *d = s.openPupilDialog();
    Drive::type(d, QStringLiteral("Paul"));
    Drive::click(d, "cmdOK");
    Drive::settle();
    QCOMPARE(s.program.classroom().chosenPupil(), QStringLiteral("Paul"));

    d = s.openPupilDialog();
    // Reopening clears the box and the main window's pupil name, but the chosen pupil from the
    // last OK is kept.
    QCOMPARE(Drive::box(d)->text(), QString());
    QCOMPARE(Drive::shown(d), (QStringList{"Anne", "Paul"}));
    QCOMPARE(s.main()->pupilName(), QString());
    QCOMPARE(s.program.classroom().chosenPupil(), QStringLiteral("Paul"));
    // A refused OK leaves it as it was.
    Drive::type(d, QStringLiteral("paul"));
    // "paul" differs from the listed Paul only in case. Its OK is refused and the chosen pupil
    // stays Paul.
    Drive::click(d, "cmdOK");
    QCOMPARE(s.program.classroom().chosenPupil(), QStringLiteral("Paul"));
    Drive::type(d, QStringLiteral("Anne"));
    Drive::click(d, "cmdOK");
    QCOMPARE(s.program.classroom().chosenPupil(), QStringLiteral("Anne"));
}

void TestPupilDialog::classesWithATrailingSpaceHaveTheirOwnList()
{
    Session s;
    s.start();
    NameDialog *classes = s.openClassDialog();
    Drive::type(classes, QStringLiteral("CM1"));
    Drive::click(classes, "cmdAjouter");
    // "CM1 " is asked about first: Oui.
    s.ts.messages.questionAnswers = {true};
    // "CM1 " is near CM1, so the one queued Oui lets it be added as a class of its own.
    Drive::addAndChoose(classes, QStringLiteral("CM1 "));
    QCOMPARE(s.ts.messages.shown.size(), 1);
    QCOMPARE(s.main()->className(), QStringLiteral("CM1 "));
    Drive::addAndChoose(s.openPupilDialog(), QStringLiteral("Anne"));

    classes = s.openClassDialog();
    QCOMPARE(Drive::shown(classes), (QStringList{"CM1", "CM1 "}));
    Drive::type(classes, QStringLiteral("CM1"));
    Drive::click(classes, "cmdOK");
    NameDialog *pupils = s.openPupilDialog();
    QCOMPARE(pupils->windowTitle(), QStringLiteral("Entrée et choix des élèves     CM1"));
    QVERIFY(Drive::shown(pupils).isEmpty());
    Drive::addAndChoose(pupils, QStringLiteral("Paul"));

    QCOMPARE(WorkDir::readBytes(QStringLiteral("CLASSES.txt")), QByteArray("CM1\r\nCM1 \r\n"));
    // Each class keeps its own pupil file, whose name contains the class name as typed, space
    // included.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1 .txt")), QByteArray("Anne\r\n"));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("ELEVESCM1.txt")), QByteArray("Paul\r\n"));
    QVERIFY(s.errors().isEmpty());
}

void TestPupilDialog::classDialogClosesThePupilDialog()
{
    Session s;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nAnne\r\n");
    s.start();
    // Exercise 7 is opened first, so that the pupil dialog has a screen to disable.
    s.program.openExercise(7);
    QPointer<NameDialog> pupils = s.openPupilDialog();
    QVERIFY(!s.program.exerciseScreen(7)->isEnabled());
    // The menus are out of reach meanwhile; the program itself may still
    // ask for the class dialog.
    s.program.pupils().openClassDialog();
    Drive::settle();
    // Opening the class dialog closes the pupil dialog, which is destroyed, so the QPointer is
    // null after settle. The exercise screen is enabled again.
    QVERIFY(!pupils);
    NameDialog *classes = s.program.pupils().classDialog();
    QVERIFY(classes && classes->isVisible());
    QVERIFY(!s.main()->isEnabled());
    QVERIFY(s.program.exerciseScreen(7)->isEnabled());
    // Nothing was written, so DEFAUT.txt is still the only file.
    QVERIFY(QDir().entryList(QDir::Files) == QStringList{"DEFAUT.txt"});
}

void TestPupilDialog::otherPupilWithoutAClass()
{
    Session s;
    // A default pupil without a class.
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "\r\nAnne\r\n");
    s.start();
    s.program.openPupilDialog();
    QVERIFY(!s.program.pupils().pupilDialog());
    // Without a class, the dialog is not created. The error is shown instead, and the main window
    // stays usable.
    QCOMPARE(s.errors(), QStringList{"Vous n'avez pas choisi la classe !"});
    QVERIFY(s.main()->isEnabled());
    QVERIFY(!s.program.exerciseScreen(1));
}

QTEST_MAIN(TestPupilDialog)
#include "tst_pupildialog.moc"
