// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "DialogDrive.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QLabel>
#include <QWindow>
#include <sys/stat.h>

// What the teacher and the pupils store through the windows is never lost:
// a full disk, a FIFO in place of a list, two pupils of the same name, a
// screen without a pupil name.
class TestKeepData : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheListAndLetsGo_data();
    void fullDiskKeepsTheListAndLetsGo();
    void fifoClassListShownAtOnce();
    void sameNameInAnotherClassAsks_data();
    void sameNameInAnotherClassAsks();
    void focusBackToTheNameBox();
    void dialogsBelongToTheMainWindow();
    void refusedEmojiShownWhole();
    void noExerciseWithoutAPupil();
    void otherPupilWithoutAClassOpensTheClassDialog();
};

void TestKeepData::fullDiskKeepsTheListAndLetsGo_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("then"); // how the teacher goes on
    QTest::newRow("class, Escape") << "class" << "Escape";
    QTest::newRow("pupil, Escape") << "pupil" << "Escape";
    QTest::newRow("class, close request") << "class" << "close";
    QTest::newRow("pupil, a listed name") << "pupil" << "listed";
    QTest::newRow("class, OK again once there is room") << "class" << "OK";
}

// The list write fails only while the limit is in force; after that the dialog must still close in
// the way each data row names, with no second error.
void TestKeepData::fullDiskKeepsTheListAndLetsGo()
{
    QFETCH(QString, which);
    QFETCH(QString, then);
    Session s;
    const bool classes = which == QLatin1String("class");
    const QString file = classes ? QStringLiteral("CLASSES.txt") : QStringLiteral("ELEVESCM1.txt");
    WorkDir::writeLines(file, {"CE1", "CE2"});
    s.start();
    if (!classes)
        s.classroom().setClassName(QStringLiteral("CM1"));
    // A QPointer becomes null once the dialog is deleted, which the check after Drive::settle
    // relies on.
    QPointer<NameDialog> d = classes ? s.openClassDialog() : s.openPupilDialog();
    Drive::type(d, QStringLiteral("CM1"));
    Drive::click(d, "cmdAjouter");
    Drive::clickEntry(d, QStringLiteral("CM1"));
    {
        // The limit holds only for this block, so only this OK fails to save; the "OK" row later
        // saves with no limit.
        FileSizeLimit full(4);
        Drive::click(d, "cmdOK");
    }
    // The failed save must not cut the file short: it still holds the two earlier lines with their
    // CRLF endings.
    QCOMPARE(WorkDir::readBytes(file), QByteArray("CE1\r\nCE2\r\n"));
    const QString refused =
        (classes ? QStringLiteral("La liste des classes") : QStringLiteral("La liste des élèves"))
        + QStringLiteral(" n'a pas pu être enregistrée dans le fichier « %1 ».").arg(file);
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().startsWith(refused));
    QVERIFY(s.errors().first().contains(QStringLiteral("Échap")));
    QVERIFY(d->isVisible());
    // The main window stays disabled while the dialog is open after the failure, and no class or
    // pupil has been chosen.
    QVERIFY(!s.main()->isEnabled());
    const auto chosen = [&] { return classes ? s.main()->className() : s.main()->pupilName(); };
    QVERIFY(chosen().isEmpty());

    // The dialog stays usable: a name already listed is chosen without
    // writing, OK is tried again, or the dialog is left without a choice.
    Drive::click(d, classes ? "cmdNouvelle" : "cmdNouveau");
    QVERIFY(Drive::box(d)->text().isEmpty());
    QString expected;
    if (then == QLatin1String("Escape")) {
        QTest::keyClick(Drive::box(d), Qt::Key_Escape);
    } else if (then == QLatin1String("close")) {
        QVERIFY(d->close());
    } else if (then == QLatin1String("listed")) {
        // "CE1" is already in the file, so it can be chosen under the limit: choosing it needs no
        // write.
        FileSizeLimit full(4);
        Drive::type(d, QStringLiteral("CE1"));
        Drive::click(d, "cmdOK");
        expected = QStringLiteral("CE1");
    } else {
        Drive::clickEntry(d, QStringLiteral("CM1"));
        Drive::click(d, "cmdOK");
        expected = QStringLiteral("CM1");
    }
    // Drive::settle lets the dialog's deletion happen, so d is null if the dialog closed.
    Drive::settle();
    QVERIFY(!d);
    // None of the four endings adds an error to the one from the failed save.
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.main()->isEnabled());
    QCOMPARE(chosen(), expected);
    // Only the row that pressed OK again without the limit adds CM1 to the file.
    QCOMPARE(WorkDir::readBytes(file), then == QLatin1String("OK")
                                           ? QByteArray("CE1\r\nCE2\r\nCM1\r\n")
                                           : QByteArray("CE1\r\nCE2\r\n"));
}

void TestKeepData::fifoClassListShownAtOnce()
{
    Session s;
    // The FIFO has no writer, so a plain blocking read of it would never end; the dialog must
    // still open, with one error naming the file.
    QCOMPARE(::mkfifo("CLASSES.txt", 0644), 0);
    s.start();
    NameDialog *d = s.openClassDialog();
    QVERIFY(d && d->isVisible());
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().contains(QStringLiteral("« CLASSES.txt »")));
    Drive::addAndChoose(d, QStringLiteral("CM1"));
    // The save of the new class fails as well, giving a second error.
    QCOMPARE(s.errors().size(), 2); // cannot be saved either
    struct stat st {};
    // lstat shows that CLASSES.txt is still the FIFO: the failed save has not replaced it with a
    // regular file.
    QCOMPARE(::lstat("CLASSES.txt", &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestKeepData::sameNameInAnotherClassAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("why");
    const QString shared = QStringLiteral("partageront");
    const QString confused = QStringLiteral("ne diffèrent que par les majuscules");
    QTest::newRow("Non") << "Zoé" << false << shared;
    QTest::newRow("Oui") << "Zoé" << true << shared;
    QTest::newRow("leading space") << " Zoé" << true << shared;
    QTest::newRow("trailing space") << "Zoé " << false << shared;
    QTest::newRow("lower case") << "zoé" << true << confused;
    // Rows ending in "partageront" have a name equal to "Zoé" once spaces are trimmed; those
    // ending in the case text differ from it only by capitals, even with spaces around.
    QTest::newRow("upper case, spaces") << " ZOÉ  " << false << confused;
}

void TestKeepData::sameNameInAnotherClassAsks()
{
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(QString, why);
    Session s;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Zoé"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Anne"});
    s.start();
    s.classroom().setClassName(QStringLiteral("CM1"));
    NameDialog *d = s.openPupilDialog();
    QVERIFY(d);
    // The queued answer replies to the one question that adding the name raises: true adds the
    // name, false leaves the list as it was.
    s.ts.messages.questionAnswers = {answer};
    Drive::type(d, typed);
    Drive::click(d, "cmdAjouter");
    QCOMPARE(s.ts.messages.shown.size(), 1);
    const auto &asked = s.ts.messages.shown.first();
    QCOMPARE(asked.kind, QStringLiteral("question"));
    QVERIFY(asked.text.startsWith(QStringLiteral("Un élève nommé « Zoé » est déjà inscrit dans la "
                                                 "classe « CE1 »")));
    QVERIFY(asked.text.contains(why));
    // The question text contains the word "initiale" in every row.
    QVERIFY(asked.text.contains(QStringLiteral("initiale")));
    // Spaces at the ends never reach the list.
    const QString name = typed.trimmed();
    QCOMPARE(Drive::shown(d), answer ? (QStringList{"Anne", name}) : QStringList{"Anne"});

    // A name no other class holds is added without a question.
    Drive::type(d, QStringLiteral("Paul"));
    Drive::click(d, "cmdAjouter");
    // The message count stays at 1, so adding "Paul" asked nothing.
    QCOMPARE(s.ts.messages.shown.size(), 1);
    QVERIFY(Drive::shown(d).contains(QStringLiteral("Paul")));
}

void TestKeepData::focusBackToTheNameBox()
{
    Session s;
    s.start();
    NameDialog *d = s.openClassDialog();
    Drive::type(d, QStringLiteral("CM1"));
    Drive::click(d, "cmdAjouter");
    // After Ajouter the focus goes back to the name box, which is left empty for the next name.
    QCOMPARE(d->focusWidget(), Drive::box(d));
    QVERIFY(Drive::box(d)->text().isEmpty());
}

void TestKeepData::dialogsBelongToTheMainWindow()
{
    Session s;
    s.start();
    NameDialog *d = s.openClassDialog();
    QVERIFY(d->windowHandle());
    // Each dialog's window is transient for the main window's, for the class dialog and the pupil
    // dialog alike.
    QCOMPARE(d->windowHandle()->transientParent(), s.main()->windowHandle());
    Drive::addAndChoose(d, QStringLiteral("CM1"));
    Drive::settle();
    NameDialog *p = s.openPupilDialog();
    QCOMPARE(p->windowHandle()->transientParent(), s.main()->windowHandle());

    // Minimised anyway, it comes back.
    p->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // Once events are processed the minimised dialog is no longer minimised and is still shown.
    QVERIFY(!p->isMinimized());
    QVERIFY(p->isVisible());
}

void TestKeepData::refusedEmojiShownWhole()
{
    Session s;
    s.start();
    NameDialog *d = s.openClassDialog();
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    Drive::box(d)->setText(QStringLiteral("CM") + smile);
    Drive::click(d, "cmdAjouter");
    QCOMPARE(s.errors().size(), 1);
    // The error quotes the emoji whole between « and », not just part of it.
    QVERIFY(s.errors().first().contains(QStringLiteral("« ") + smile + QStringLiteral(" »")));
}

void TestKeepData::noExerciseWithoutAPupil()
{
    Session s;
    Drive::writeLevel1();
    // An old default pupil file without a pupil line.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", ""});
    s.start();
    auto *cmd1 = child<QPushButton>(s.main(), "cmd1");
    QVERIFY(cmd1->isEnabled()); // the main window's states stay as they are
    QTest::mouseClick(cmd1, Qt::LeftButton);
    ExerciseScreen *screen = s.program.exerciseScreen(1);
    QVERIFY(screen && screen->isVisible());
    QTest::mouseClick(child<QLabel>(screen, "Critère0"), Qt::LeftButton);
    // Clicking a speed label does not move the engine out of Ready while no pupil is chosen.
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::Ready);
    QTest::mouseClick(child<QPushButton>(screen, "CmdCommencer"), Qt::LeftButton);
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::Ready);
    const QString firstChoose =
        QStringLiteral("Choisis d'abord ta classe, puis ton nom, dans la fenêtre principale.");
    // Only one message comes out, asking the pupil to choose a class and then a name.
    QCOMPARE(s.errors(), QStringList{firstChoose});
    // A file named from an empty pupil name would be ".txt"; none must be made.
    QVERIFY(!QFile::exists(QStringLiteral(".txt")));
}

void TestKeepData::otherPupilWithoutAClassOpensTheClassDialog()
{
    Session s;
    Drive::writeLevel1();
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"", "Anne"});
    s.start();
    QVERIFY(s.main()->className().isEmpty());
    QTest::mouseClick(child<QPushButton>(s.main(), "cmd1"), Qt::LeftButton);
    ExerciseScreen *screen = s.program.exerciseScreen(1);
    QVERIFY(screen);
    // With no class chosen, cmdNE opens the class dialog rather than the pupil dialog, and shows
    // no error.
    child<QPushButton>(screen, "cmdNE")->click();
    QVERIFY(s.program.pupils().classDialog());
    QVERIFY(!s.program.pupils().pupilDialog());
    QVERIFY(s.errors().isEmpty());
    // Nothing the pupil presses now records under no name.
    Drive::settle();
    child<QPushButton>(screen, "cmdRecommencer")->click();
    // Recommencer, pressed after the class dialog opened, records nothing under an empty name
    // either.
    QVERIFY(!QFile::exists(QStringLiteral(".txt")));
}

QTEST_MAIN(TestKeepData)
#include "tst_keepdata.moc"
