// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "Play.h"
#include "ProgramFixture.h"
#include "core/share/LockedEdits.h"
#include "core/share/PendingResults.h"
#include "core/store/TextFile.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/widgets/Look.h"
#include "core/trial/FrameTiming.h"
#include <QScreen>
#include <cmath>
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

// A pupil plays level 1 through the real window, as a pupil would.
class TestExerciseScreen : public QObject
{
    Q_OBJECT
private slots:
    // Each slot opens its own level 1 exercise in a fresh fixture.
    void wholeExerciseThroughTheWindow();
    void closingRecordsNothing();
    void ownPaceThroughTheWindow();
    void untimedThroughTheWindow();
    void fixedDurationThroughTheWindow();
    void wordListReadOnlyWhenTheScreenOpens();
    // Pupil names that would make the record file land outside the working folder or on one of the
    // program's own files.
    void unsafeDefaultPupilGetsNoRecord_data();
    void unsafeDefaultPupilGetsNoRecord();
    void fullDiskKeepsTheResultWithItsLog();
    void fullDiskIsNotAnotherComputer();
};

namespace {
// Léo of CM1 at level 1 on 9 January 2008, in a folder of its own; the test
// writes its other files before it opens the screen.
struct LeoAtLevel1 : ProgramFixture
{
    LeoAtLevel1()
    {
        Play::writeLevel1();
        WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
        ts.clock.date = QDate(2008, 1, 9);
    }
    // The program is started only here, so anything a test writes between constructing the fixture
    // and calling open is in place when the exercise screen first reads its files.
    ExerciseScreen *open()
    {
        program.start();
        program.openExercise(1);
        return program.exerciseScreen(1);
    }
};
} // namespace

void TestExerciseScreen::wholeExerciseThroughTheWindow()
{
    LeoAtLevel1 run;
    run.start();
    Program &program = run.program;
    TestServices &ts = run.ts;
    MainWindow *main = run.main();
    // The main window's cmd1 button is what opens the level 1 screen.
    QTest::mouseClick(child<QPushButton>(main, QStringLiteral("cmd1")), Qt::LeftButton);
    ExerciseScreen *s = program.exerciseScreen(1);
    QVERIFY(s && s->isVisible());
    QCOMPARE(s->objectName(), QStringLiteral("frmNiveau1"));
    QCOMPARE(s->windowTitle(), QStringLiteral("Trouver un mot parmi 8 mots de longueur différente"));
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblNomElève"))->text(), QStringLiteral("Léo"));
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblClasse"))->text(), QStringLiteral("CM1"));

    auto *commencer = child<QPushButton>(s, QStringLiteral("CmdCommencer"));
    auto *fermer = child<QPushButton>(s, QStringLiteral("cmdFermer"));
    // Commencer stays disabled until a speed is clicked, and cmdFermer stays hidden until the
    // exercise starts.
    QVERIFY(!commencer->isEnabled());
    QVERIFY(!fermer->isVisible());
    QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère1")), Qt::LeftButton);
    QVERIFY(commencer->isEnabled());
    // The chosen speed is appended to the title after fifteen spaces.
    QCOMPARE(s->windowTitle(), QStringLiteral("Trouver un mot parmi 8 mots de longueur différente")
                                   + QString(15, u' ') + QStringLiteral("très rapide"));
    QTest::mouseClick(commencer, Qt::LeftButton);
    QVERIFY(!commencer->isVisible());
    QVERIFY(!child<QLabel>(s, QStringLiteral("Critère0"))->isVisible());
    QVERIFY(fermer->isVisible() && !fermer->isEnabled());
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblNbEssais"))->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblNbPoints"))->text(), QString());

    TrialEngine &e = s->engine();
    auto *display = Play::manual(e.displayTimer());
    QString firstAnswer, firstWrong;
    // "très rapide" (Critère1) flashes the reference word for 600 ms.
    QCOMPARE(display->interval(), 600);
    auto *motDep = child<QLabel>(s, QStringLiteral("lblMotDép"));
    for (int trial = 1; trial <= 20; ++trial) {
        // A click before the candidates does nothing.
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin0")), Qt::LeftButton);
        // Tick 1 shows the reference word in lblMotDép. Tick 2 clears it and fills the candidate
        // boxes, one of which holds the answer.
        display->fire();
        QCOMPARE(motDep->text(), e.currentDraw().answer);
        display->fire();
        QCOMPARE(motDep->text(), QString());
        const int right = Play::rightBox(e);
        QCOMPARE(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(right))->text(), e.currentDraw().answer);
        // On the first trial, a wrong click outlines its box. Ticks 2 to 4 then pass, so the right
        // click lands at tick 5 and costs one point.
        if (trial == 1) {
            // The first trial: one wrong click, then the right one at tick 5.
            const int wrong = Play::wrongBox(e);
            firstAnswer = e.currentDraw().answer;
            firstWrong = e.boxTexts().at(wrong);
            QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(wrong)), Qt::LeftButton);
            QVERIFY(child<QWidget>(s, QStringLiteral("CadreMotFin%1").arg(wrong))->isVisible());
            for (int t = 2; t < 5; ++t)
                display->fire();
        }
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(right)), Qt::LeftButton);
        QVERIFY(child<QWidget>(s, QStringLiteral("CadreMotFin%1").arg(right))->isVisible());
        Play::endFeedback(e);
    }
    // 19 quick answers and one at tick 5: 99 points.
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblNbPoints"))->text(), QStringLiteral("99"));
    // The progress bar mirrors the score.
    QCOMPARE(child<QProgressBar>(s, QStringLiteral("ProgressBar1"))->value(), 99);
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblNbEssais"))->text(), QStringLiteral("20"));
    QVERIFY(fermer->isEnabled());
    QVERIFY(child<QPushButton>(s, QStringLiteral("cmdNE"))->isVisible());
    // The record line is written in a single-byte encoding with CRLF endings. It carries the
    // level, score, date and speed label in fixed columns.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Léo.txt")),
             QByteArray("   1         99         09/01/2008               tr\xE8s rapide\r\n"));
    QVERIFY(main->findChild<QAction *>(QStringLiteral("mnuLectRésultElève"))->isEnabled());
    QVERIFY(ts.messages.shown.isEmpty());
    // Beside the record, the detail of the twenty trials.
    const QStringList log = TextFile::readLines(QStringLiteral("Essais/Léo.txt"));
    // One header line followed by one line for each of the twenty trials.
    QCOMPARE(log.size(), 21);
    QCOMPARE(log.at(0), QStringLiteral("Exercice\t1\t09/01/2008 10:05:00\ttrès rapide\t99"));
    // The first trial's line repeats its answer in two fields and then names the wrong word that
    // was clicked.
    QCOMPARE(log.at(1), QStringLiteral("1\t%1\t%1\t%2\t5\t4").arg(firstAnswer, firstWrong));
    // And the frames of each flash: asked, but not measured where nothing
    // reports them; the trial log is left as older programs read it.
    const QStringList frames = TextFile::readLines(QStringLiteral("Essais/Images/Léo.txt"));
    // One frame line per trial, each asking for 36 frames.
    QCOMPARE(frames.size(), 20);
    QCOMPARE(frames.at(0), QStringLiteral("09/01/2008 10:05:00\t1\t36\tnon mesuré"));
    QCOMPARE(frames.at(19), QStringLiteral("09/01/2008 10:05:00\t20\t36\tnon mesuré"));

    QTest::mouseClick(fermer, Qt::LeftButton);
    // The screen is deleted later, so posted deletions are delivered before checking that
    // program.exerciseScreen(1) no longer returns it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!program.exerciseScreen(1));
}

void TestExerciseScreen::ownPaceThroughTheWindow()
{
    LeoAtLevel1 run;
    // Léo's last exercise "à ma vitesse" at level 1 found 420 ms; the one
    // at level 2 does not count here.
    WorkDir::writeBytes(QStringLiteral("L\xE9o.txt"),
                        "   1         80         08/01/2008               \xE0 ma vitesse 420 ms\r\n"
                        "   2         80         08/01/2008               \xE0 ma vitesse 900 ms\r\n");
    // The level 1 record, 420 ms, is the one the screen starts from. The level 2 line is ignored.
    ExerciseScreen *s = run.open();
    TestServices &ts = run.ts;
    auto *vitesse = child<QLabel>(s, QStringLiteral("Critère2"));
    QCOMPARE(vitesse->text(), QStringLiteral("à ma vitesse"));
    QVERIFY(vitesse->isVisible());
    QTest::mouseClick(vitesse, Qt::LeftButton);
    QCOMPARE(s->windowTitle(), QStringLiteral("Trouver un mot parmi 8 mots de longueur différente")
                                   + QString(15, u' ') + QStringLiteral("à ma vitesse"));
    auto *commencer = child<QPushButton>(s, QStringLiteral("CmdCommencer"));
    // Commencer sits below the "à ma vitesse" label, so the label never overlaps the button.
    QVERIFY(commencer->geometry().top() > vitesse->geometry().bottom());
    QTest::mouseClick(commencer, Qt::LeftButton);

    TrialEngine &e = s->engine();
    auto *display = Play::manual(e.displayTimer());
    // Without a screen the refresh rate is taken as 0, and FrameTiming::toFrames is given that
    // value.
    const double hz = s->screen() ? s->screen()->refreshRate() : 0;
    // Whole frames to the nanosecond, not to the nearest millisecond.
    QCOMPARE(display->preciseInterval().count(), std::llround(FrameTiming::toFrames(420, hz) * 1e6));
    // The threshold banner stays hidden for the whole exercise and appears only at the end.
    auto *seuil = child<QLabel>(s, QStringLiteral("lblSeuil"));
    while (e.phase() != TrialEngine::Phase::Finished) {
        QVERIFY(!seuil->isVisible());
        Play::toCandidates(e);
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(Play::rightBox(e))),
                          Qt::LeftButton);
        Play::endFeedback(e);
    }
    // Always right: twenty trials, ten steps shorter, no reversal, down to
    // the shortest flash there is; no threshold was measured, and the pupil
    // is told so in words of their own.
    const int threshold = *e.threshold();
    // The measured threshold comes out below the starting 420 ms.
    QVERIFY(threshold < 420);
    QVERIFY(seuil->isVisible());
    QCOMPARE(seuil->text(), QStringLiteral("Bravo ! Tu as lu chaque mot, même à la vitesse la plus "
                                           "rapide de Clignomot !"));
    QVERIFY(!seuil->text().contains(QStringLiteral("milli")));
    // The banner covers no frame and no box, and holds its whole text.
    for (QWidget *other : s->findChildren<QWidget *>()) {
        // Only visible direct children among the word frame Shape1, the candidate boxes and their
        // frames, and the reference label are checked against the banner's rectangle.
        const QString name = other->objectName();
        if (other->isVisible() && other->parentWidget() == s
            && (name == QLatin1String("Shape1") || name.startsWith(QLatin1String("lblMotFin"))
                || name.startsWith(QLatin1String("CadreMotFin")) || name == QLatin1String("lblMotDép")))
            QVERIFY2(!other->geometry().intersects(seuil->geometry()), qPrintable(name));
    }
    // The banner is sized so that its text, wrapped in its own font, fits inside its contents.
    QVERIFY(Look::wrappedTextFits(seuil->font(), seuil->text(), seuil->contentsRect().size()));
    const QStringList records = TextFile::readLines(QStringLiteral("Léo.txt"));
    // The own-pace record carries score 100 and the threshold in ms. The trial log header ends the
    // same way, followed by the score.
    QCOMPARE(records.last(), QStringLiteral("   1        100         09/01/2008               à ma vitesse %1 ms")
                                 .arg(threshold));
    QVERIFY(TextFile::readLines(QStringLiteral("Essais/Léo.txt"))
                .at(0).endsWith(QStringLiteral("\tà ma vitesse %1 ms\t100").arg(threshold)));
    QVERIFY(ts.messages.shown.isEmpty());
}

// The teacher set no time limit for Léo's class: one speed, the item stays
// until Léo clicks it or presses Space, and the record says so.
void TestExerciseScreen::untimedThroughTheWindow()
{
    LeoAtLevel1 run;
    // A class-wide "sans limite" line for CM1 in DUREES.txt leaves a single speed.
    WorkDir::writeBytes(QStringLiteral("DUREES.txt"), "classe\tCM1\tsans limite\r\n");
    ExerciseScreen *s = run.open();
    auto *only = child<QLabel>(s, QStringLiteral("Critère0"));
    QCOMPARE(only->text(), QStringLiteral("sans limite de temps"));
    QVERIFY(only->isVisible());
    QVERIFY(!child<QLabel>(s, QStringLiteral("Critère1"))->isVisible());
    QVERIFY(!child<QLabel>(s, QStringLiteral("Critère2"))->isVisible());
    // The instruction names the Space key, but not the "sans limite" label itself.
    QVERIFY(child<QLabel>(s, QStringLiteral("lblConsDép"))->text().contains(QStringLiteral("Espace")));
    // The one speed is chosen already: Commencer needs no click before it.
    QCOMPARE(s->engine().criterion(), 0);
    QVERIFY(child<QPushButton>(s, QStringLiteral("CmdCommencer"))->isEnabled());
    QVERIFY(!child<QLabel>(s, QStringLiteral("lblConsDép"))->text().contains(QStringLiteral("sans limite")));
    // T does not change the criterion here; it stays at 0.
    QTest::keyClick(s, Qt::Key_T); // no other speed to choose
    QCOMPARE(s->engine().criterion(), 0);
    QCOMPARE(s->windowTitle(), QStringLiteral("Trouver un mot parmi 8 mots de longueur différente")
                                   + QString(15, u' ') + QStringLiteral("sans limite"));
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);

    TrialEngine &e = s->engine();
    auto *display = Play::manual(e.displayTimer());
    auto *motDep = child<QLabel>(s, QStringLiteral("lblMotDép"));
    for (int trial = 1; trial <= 20; ++trial) {
        // Each trial's display timer is set to 1000 ms.
        QCOMPARE(display->interval(), 1000);
        display->fire();
        QCOMPARE(motDep->text(), e.currentDraw().answer);
        // After the item appears, the timer gives no tick, so only Space or a click on the item
        // moves on to the candidates.
        QVERIFY(!display->fire()); // no tick takes the item away
        QCOMPARE(motDep->text(), e.currentDraw().answer);
        if (trial == 1)
            QTest::keyClick(s, Qt::Key_Space);
        else
            QTest::mouseClick(motDep, Qt::LeftButton);
        QCOMPARE(motDep->text(), QString());
        const int right = Play::rightBox(e);
        QCOMPARE(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(right))->text(), e.currentDraw().answer);
        // Three more ticks after the candidates appear delay the answer to tick 5. This costs one
        // point and gives 99, as in wholeExerciseThroughTheWindow.
        if (trial == 2) // answered at tick 5 of "rapide" after the candidates came
            for (int t = 2; t < 5; ++t)
                display->fire();
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(right)), Qt::LeftButton);
        Play::endFeedback(e);
    }
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Léo.txt")),
             QByteArray("   1         99         09/01/2008               sans limite\r\n"));
    QVERIFY(TextFile::readLines(QStringLiteral("Essais/Léo.txt")).at(0).endsWith(QStringLiteral("\tsans limite\t99")));
    QVERIFY(run.ts.messages.shown.isEmpty());
}

// Fixed durations for Léo alone, over his class's: the speeds say them, the
// flash lasts them in whole frames, and the record names the one played.
void TestExerciseScreen::fixedDurationThroughTheWindow()
{
    LeoAtLevel1 run;
    // Léo's own line, with 1500 and 1200 ms, takes precedence over his class's "sans limite".
    WorkDir::writeBytes(QStringLiteral("DUREES.txt"),
                        "classe\tCM1\tsans limite\r\n\xE9l\xE8ve\tL\xE9o\t1500\t1200\r\n");
    ExerciseScreen *s = run.open();
    const QStringList labels{QStringLiteral("1500 ms"), QStringLiteral("1200 ms"),
                             QStringLiteral("à ma vitesse")};
    // The two fixed durations come first, in the order written, followed by "à ma vitesse".
    for (int i = 0; i < 3; ++i) {
        auto *speed = child<QLabel>(s, QStringLiteral("Critère%1").arg(i));
        QCOMPARE(speed->text(), labels.at(i));
        QVERIFY(speed->isVisible());
    }
    // The instruction names the very choices shown, in their order.
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblConsDép"))->text(),
             QStringLiteral("Cliquez sur la vitesse de lecture du mot de référence (1500 ms, "
                            "1200 ms ou à ma vitesse), puis cliquez sur commencer."));
    QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère1")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    TrialEngine &e = s->engine();
    const double hz = s->screen() ? s->screen()->refreshRate() : 0;
    // A fixed speed is converted to whole frames at the screen's refresh rate and rounded to whole
    // milliseconds for the timer. The own-pace test uses nanoseconds instead.
    QCOMPARE(Play::manual(e.displayTimer())->interval(),
             int(std::lround(FrameTiming::toFrames(1200, hz))));
    Play::playAll(e);
    // With every answer right the score is 100, and the record names the duration that was played.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Léo.txt")),
             QByteArray("   1        100         09/01/2008               1200 ms\r\n"));
    QVERIFY(run.ts.messages.shown.isEmpty());
}

// A full disk: the teacher is told so, the result waits on this computer
// with the detail of its trials, and both go in with the next exercise,
// the teacher told again.
void TestExerciseScreen::fullDiskKeepsTheResultWithItsLog()
{
    LeoAtLevel1 run;
    // Eighty record lines. With only ten bytes of room above their size, the new record line
    // cannot be added.
    const QByteArray earlier =
        QByteArray("   1         80         08/01/2008               tr\xE8s rapide\r\n").repeated(80);
    WorkDir::writeBytes(QStringLiteral("Léo.txt"), earlier);
    // Clears any pending results left from earlier, so the counts below start from none.
    QFile::remove(PendingResults::filePath());
    ExerciseScreen *s = run.open();
    auto play = [&] {
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère1")), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
        Play::playAll(s->engine());
    };
    {
        // The size limit applies only inside this block. The replay after it runs without a limit.
        FileSizeLimit full(earlier.size() + 10);
        play();
    }
    // The record file keeps its earlier bytes, and no trial log was started.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Léo.txt")), earlier);
    QVERIFY(!QFile::exists(QStringLiteral("Essais/Léo.txt")));
    QCOMPARE(run.ts.messages.shown.size(), 1);
    const QString told = run.ts.messages.shown.at(0).text;
    QVERIFY2(told.contains(QStringLiteral("Le disque est plein.")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("1 résultat attend")), qPrintable(told));
    QVERIFY(!told.contains(QStringLiteral("partagé")));
    QCOMPARE(PendingResults::entries().size(), 1);
    // The waiting result carries its whole log: a header plus twenty trial lines.
    QCOMPARE(PendingResults::entries().at(0).logLines.size(), 21);

    run.ts.messages.shown.clear();
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("cmdFermer")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.program.openExercise(1);
    s = run.program.exerciseScreen(1);
    play();
    // The second exercise replays the waiting result, and the teacher sees only the replay
    // message.
    QCOMPARE(run.ts.messages.texts(), QStringList{LockedEdits::replayedMessage(1)});
    // 82 lines: the eighty earlier ones, then the replayed result, then the new one.
    QCOMPARE(TextFile::readLines(QStringLiteral("Léo.txt")).size(), 82);
    const QStringList log = TextFile::readLines(QStringLiteral("Essais/Léo.txt"));
    QCOMPARE(log.size(), 42);
    QCOMPARE(log.at(0).section(u'\t', 0, 1), QStringLiteral("Exercice\t1"));
    QCOMPARE(log.at(21).section(u'\t', 0, 1), QStringLiteral("Exercice\t1"));
    QVERIFY(PendingResults::entries().isEmpty());
}

// Not one byte free: the lock is made empty and its stamp finds no room.
// The lock is still this computer's; the teacher is told the disk is full.
void TestExerciseScreen::fullDiskIsNotAnotherComputer()
{
    LeoAtLevel1 run;
    const QByteArray earlier("   1         80         08/01/2008               rapide\r\n");
    WorkDir::writeBytes(QStringLiteral("Léo.txt"), earlier);
    ExerciseScreen *s = run.open();
    {
        // With no byte free, every write is refused for the whole exercise.
        FileSizeLimit full(0);
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère1")), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
        Play::playAll(s->engine());
    }
    QCOMPARE(WorkDir::readBytes(QStringLiteral("Léo.txt")), earlier);
    QCOMPARE(run.ts.messages.shown.size(), 1);
    const QString told = run.ts.messages.shown.at(0).text;
    QVERIFY2(told.contains(QStringLiteral("Le disque est plein.")), qPrintable(told));
    // The refused write is reported as a full disk, not as the folder being held by another
    // computer.
    QVERIFY2(!told.contains(QStringLiteral("autre ordinateur")), qPrintable(told));
    // No lock file is left once the exercise ends.
    QVERIFY(!QFile::exists(FolderLock::fileName()));
}

void TestExerciseScreen::closingRecordsNothing()
{
    ProgramFixture f;
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nLéa\r\n");
    f.start();
    f.program.openExercise(1);
    ExerciseScreen *s = f.program.exerciseScreen(1);
    // The engine is driven directly, without the window: speed 0, then start, then nineteen
    // answers at tick 2.
    s->engine().chooseSpeed(0);
    s->engine().start();
    for (int i = 0; i < 19; ++i)
        Play::answerAt(s->engine(), 2);
    Play::toCandidates(s->engine());
    // The twentieth trial is answered, and the screen is closed while that answer's feedback is
    // still running.
    s->engine().click(Play::rightBox(s->engine()));
    s->close();
    // Closing stops the feedback timer, and neither the record nor the trial log is written.
    QVERIFY(!s->engine().feedbackTimer()->isActive());
    QVERIFY(!QFile::exists(QStringLiteral("Léa.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("Essais/Léa.txt")));
}

void TestExerciseScreen::wordListReadOnlyWhenTheScreenOpens()
{
    ProgramFixture f;
    Program &program = f.program;
    Play::writeLevel1();
    f.start();
    program.openExercise(1);
    // Cell (1, 1) of the table built from the level 1 list that writeLevel1 wrote.
    QCOMPARE(program.exerciseScreen(1)->engine().table().cell(1, 1), QStringLiteral("aa1"));
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), {QStringLiteral("zz")});
    // Opening level 1 again while its screen is still open keeps the table it already read, even
    // though the file has changed.
    program.openExercise(1);
    QCOMPARE(program.exerciseScreen(1)->engine().table().cell(1, 1), QStringLiteral("aa1"));
    program.exerciseScreen(1)->close();
    // The screen is deleted later, so the deletion is delivered here. The next openExercise then
    // builds a new screen that reads "zz".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.openExercise(1);
    QCOMPARE(program.exerciseScreen(1)->engine().table().cell(1, 1), QStringLiteral("zz"));

    // A pupil chosen before the screen opens: the screen takes the list as it
    // stands when the pupil opens it.
    program.classroom().confirmPupil(QStringLiteral("Lea"), false);
    // Written after the program started and after the pupil was confirmed: level 2 reads its list
    // only when its screen opens.
    WorkDir::writeLines(QStringLiteral("Fichier2.txt"), {QStringLiteral("neuf")});
    program.openExercise(2);
    QCOMPARE(program.exerciseScreen(2)->engine().table().cell(1, 1), QStringLiteral("neuf"));
}

void TestExerciseScreen::unsafeDefaultPupilGetsNoRecord_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("file");
    QTest::newRow("outside the folder") << "../x" << "../x.txt";
    QTest::newRow("the class list") << "CLASSES" << "CLASSES.txt";
    QTest::newRow("a word list") << "fichier1" << "Fichier1.txt";
}

void TestExerciseScreen::unsafeDefaultPupilGetsNoRecord()
{
    QFETCH(QString, pupil);
    QFETCH(QString, file);
    ProgramFixture f;
    QDir().mkdir(QStringLiteral("sub"));
    // Runs one folder down, so "../x.txt" lands in the test's own folder rather than outside it.
    QDir::setCurrent(QStringLiteral("sub"));
    Play::writeLevel1();
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), pupil});
    // The target file's bytes are taken before the exercise, so any write to it would show as a
    // change.
    const QByteArray before = WorkDir::readBytes(file);
    f.start();
    f.program.openExercise(1);
    TrialEngine &e = f.program.exerciseScreen(1)->engine();
    e.chooseSpeed(0);
    e.start();
    // A whole exercise is played. The unsafe name leaves its file as it was and shows a single
    // error naming the pupil.
    Play::playAll(e);
    QCOMPARE(WorkDir::readBytes(file), before);
    QCOMPARE(f.ts.messages.shown.size(), 1);
    QCOMPARE(f.ts.messages.shown.at(0).title, QStringLiteral("Erreur"));
    QVERIFY(f.ts.messages.shown.at(0).text.contains(pupil));
}

QTEST_MAIN(TestExerciseScreen)
#include "tst_exercisescreen.moc"
