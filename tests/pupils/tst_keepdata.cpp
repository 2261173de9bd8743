// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "DialogDrive.h"
#include "exercises/ExerciseScreen.h"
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
    void classListKeptOnAFullDisk();
    void fifoClassListShownAtOnce();
    void sameNameInAnotherClassAsks_data();
    void sameNameInAnotherClassAsks();
    void focusBackToTheNameBox();
    void dialogsBelongToTheMainWindow();
    void refusedEmojiShownWhole();
    void noExerciseWithoutAPupil();
    void otherPupilWithoutAClassOpensTheClassDialog();
};

void TestKeepData::classListKeptOnAFullDisk()
{
    Session s;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CE2"});
    s.start();
    NameDialog *d = s.openClassDialog();
    Drive::type(d, QStringLiteral("CM1"));
    Drive::click(d, "cmdAjouter");
    Drive::clickEntry(d, QStringLiteral("CM1"));
    {
        // Only the OK click runs under the size limit; the limit ends with the block, before the
        // file is read back.
        FileSizeLimit full(4);
        Drive::click(d, "cmdOK");
    }
    // The old list is still there whole: the failed write must not leave a cut or empty file.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("CLASSES.txt")), QByteArray("CE1\r\nCE2\r\n"));
    const QString refused = QStringLiteral(
        "La liste des classes n'a pas pu être enregistrée dans le fichier « CLASSES.txt ».");
    // Exactly one error, the refusal that names the file.
    QCOMPARE(s.errors(), QStringList{refused});
    QVERIFY(d->isVisible());
    // The dialog stays open and no class is chosen, so the teacher can try again.
    QVERIFY(s.main()->className().isEmpty());
}

void TestKeepData::fifoClassListShownAtOnce()
{
    Session s;
    // A FIFO stands in place of the class list; opened for reading like a plain file, it would
    // wait for a writer, yet the dialog must come up at once.
    QCOMPARE(::mkfifo("CLASSES.txt", 0644), 0);
    s.start();
    NameDialog *d = s.openClassDialog();
    QVERIFY(d && d->isVisible());
    // One error so far, from reading the list.
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().contains(QStringLiteral("« CLASSES.txt »")));
    Drive::addAndChoose(d, QStringLiteral("CM1"));
    QCOMPARE(s.errors().size(), 2); // cannot be saved either
    struct stat st {};
    QCOMPARE(::lstat("CLASSES.txt", &st), 0);
    // The FIFO is still there afterwards, not replaced by a regular file.
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestKeepData::sameNameInAnotherClassAsks_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Non") << false;
    QTest::newRow("Oui") << true;
}

void TestKeepData::sameNameInAnotherClassAsks()
{
    QFETCH(bool, answer);
    Session s;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Zoé"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Anne"});
    s.start();
    s.classroom().setClassName(QStringLiteral("CM1"));
    NameDialog *d = s.openPupilDialog();
    QVERIFY(d);
    // The next question shown gets this row's answer.
    s.ts.messages.questionAnswers = {answer};
    Drive::type(d, QStringLiteral("Zoé"));
    Drive::click(d, "cmdAjouter");
    // The single message is the question: Zoé already belongs to CE1.
    QCOMPARE(s.ts.messages.shown.size(), 1);
    const auto &asked = s.ts.messages.shown.first();
    QCOMPARE(asked.kind, QStringLiteral("question"));
    QVERIFY(asked.text.contains(QStringLiteral("« CE1 »")));
    QVERIFY(asked.text.contains(QStringLiteral("partageront")));
    QVERIFY(asked.text.contains(QStringLiteral("initiale")));
    // Zoé joins CM1's list only when the answer is Oui.
    QCOMPARE(Drive::shown(d).contains(QStringLiteral("Zoé")), answer);

    // A name no other class holds is added without a question.
    Drive::type(d, QStringLiteral("Paul"));
    Drive::click(d, "cmdAjouter");
    // Still one message: Paul raised no question.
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
    // After Ajouter the focus goes back to the name box, emptied for the next name.
    QCOMPARE(d->focusWidget(), Drive::box(d));
    QVERIFY(Drive::box(d)->text().isEmpty());
}

void TestKeepData::dialogsBelongToTheMainWindow()
{
    Session s;
    s.start();
    NameDialog *d = s.openClassDialog();
    QVERIFY(d->windowHandle());
    // The dialog's window is transient for the main window's.
    QCOMPARE(d->windowHandle()->transientParent(), s.main()->windowHandle());
    // A class is chosen first, since the pupil dialog is opened for a class.
    Drive::addAndChoose(d, QStringLiteral("CM1"));
    Drive::settle();
    NameDialog *p = s.openPupilDialog();
    QCOMPARE(p->windowHandle()->transientParent(), s.main()->windowHandle());

    // Minimised anyway, it comes back.
    p->setWindowState(Qt::WindowMinimized);
    // Events are processed once; by then the dialog must already be restored and visible.
    QCoreApplication::processEvents();
    QVERIFY(!p->isMinimized());
    QVERIFY(p->isVisible());
}

void TestKeepData::refusedEmojiShownWhole()
{
    Session s;
    s.start();
    NameDialog *d = s.openClassDialog();
    // A four-byte UTF-8 character, which is two UTF-16 units in a QString.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    Drive::box(d)->setText(QStringLiteral("CM") + smile);
    Drive::click(d, "cmdAjouter");
    QCOMPARE(s.errors().size(), 1);
    // The message quotes the refused character between « and » with both its units together, not
    // cut in half.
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
    // The exercise button stays enabled without a pupil; the refusal comes from the exercise
    // screen.
    QVERIFY(cmd1->isEnabled()); // the main window's states stay as they are
    QTest::mouseClick(cmd1, Qt::LeftButton);
    ExerciseScreen *screen = s.program.exerciseScreen(1);
    QVERIFY(screen && screen->isVisible());
    QTest::mouseClick(child<QLabel>(screen, "Critère0"), Qt::LeftButton);
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::Ready);
    QTest::mouseClick(child<QPushButton>(screen, "CmdCommencer"), Qt::LeftButton);
    // Neither the Critère0 click nor Commencer moves the engine out of Ready.
    QCOMPARE(screen->engine().phase(), TrialEngine::Phase::Ready);
    const QString firstChoose =
        QStringLiteral("Choisis d'abord ta classe, puis ton nom, dans la fenêtre principale.");
    // Only one error, although two clicks tried to start.
    QCOMPARE(s.errors(), QStringList{firstChoose});
    // ".txt" would be the results file of an empty name; none is made.
    QVERIFY(!QFile::exists(QStringLiteral(".txt")));
}

void TestKeepData::otherPupilWithoutAClassOpensTheClassDialog()
{
    Session s;
    Drive::writeLevel1();
    // This time the class line is empty and the pupil line is Anne.
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"", "Anne"});
    s.start();
    QVERIFY(s.main()->className().isEmpty());
    QTest::mouseClick(child<QPushButton>(s.main(), "cmd1"), Qt::LeftButton);
    ExerciseScreen *screen = s.program.exerciseScreen(1);
    QVERIFY(screen);
    // With no class, cmdNE opens the class dialog and not the pupil dialog, and reports no error.
    child<QPushButton>(screen, "cmdNE")->click();
    QVERIFY(s.program.pupils().classDialog());
    QVERIFY(!s.program.pupils().pupilDialog());
    QVERIFY(s.errors().isEmpty());
    // Nothing the pupil presses now records under no name.
    Drive::settle();
    child<QPushButton>(screen, "cmdRecommencer")->click();
    // Recommencer without a class must not create a results file of an empty name either.
    QVERIFY(!QFile::exists(QStringLiteral(".txt")));
}

QTEST_MAIN(TestKeepData)
#include "tst_keepdata.moc"
