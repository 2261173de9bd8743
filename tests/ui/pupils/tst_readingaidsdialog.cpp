// SPDX-License-Identifier: GPL-3.0-or-later
#include "Golden.h"
#include "Play.h"
#include "ProgramFixture.h"
#include "core/platform/LazySpeaker.h"
#include "core/pupils/ReadingAids.h"
#include "core/store/TextFile.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

// The teacher gives one pupil coloured syllables and the school cursive
// through the real dialog; that pupil's exercise is drawn with them, the
// flashed item and every candidate alike, and another pupil's screen stays
// pixel for pixel what it was. The answer is said after a mistake only for
// the pupils whose aids ask for it.
class TestReadingAidsDialog : public QObject
{
    Q_OBJECT
private slots:
    void syllablesAndCursiveForOnePupil();
    void answerSaidAfterAMistake();
    void voiceGreyedWithoutSpeech();
    void answerSpokenBySpeechDispatcher();
    void savingKeepsWhatItDoesNotKnow();
};

namespace {
QWidget *openDialog(ProgramFixture &run)
{
    run.item("mnuAidesLecture")->trigger();
    return ProgramFixture::window(QStringLiteral("frmAidesLecture"));
}

void click(QWidget *dialog, const char *name)
{
    auto *button = child<QAbstractButton>(dialog, QString::fromUtf8(name));
    const QPoint at = QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void writeClass(const QString &defaultPupil)
{
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa"), QStringLiteral("Paul")});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), defaultPupil});
}

// A fresh screen of the level for the pupil now chosen: it draws what the
// first screen of the run drew.
ExerciseScreen *opened(ProgramFixture &run, int level)
{
    if (ExerciseScreen *open = run.program.exerciseScreen(level)) {
        open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    run.ts.randoms.restart();
    run.program.openExercise(level);
    return run.program.exerciseScreen(level);
}

// The same, its speed chosen and started.
ExerciseScreen *started(ProgramFixture &run, int level)
{
    ExerciseScreen *screen = opened(run, level);
    QTest::mouseClick(child(screen, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child(screen, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    return screen;
}

QImage firstCandidates(ProgramFixture &run)
{
    ExerciseScreen *screen = started(run, 2);
    Play::toCandidates(screen->engine());
    return screen->grab().toImage();
}

QLabel *box(QWidget *screen, int i)
{
    return child<QLabel>(screen, QStringLiteral("lblMotFin%1").arg(i));
}
} // namespace

void TestReadingAidsDialog::syllablesAndCursiveForOnePupil()
{
    ProgramFixture run;
    writeClass(QStringLiteral("Paul"));
    WorkDir::writeBytes(QStringLiteral("Fichier2.txt"),
                        WorkDir::readBytes(QStringLiteral(ASSETS_DIR "/Fichier2.txt")));
    run.start();
    const QImage paulBefore = firstCandidates(run);
    run.classroom().confirmPupil(QStringLiteral("Léa"), false);
    run.unlock();

    QWidget *dialog = openDialog(run);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Aides à la lecture"));
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optElève"))->isChecked());
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optCommeClasse"))->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, QStringLiteral("chkSyllabes"))->isEnabled());
    click(dialog, "optPropresAides");
    click(dialog, "chkSyllabes");
    child<QComboBox>(dialog, QStringLiteral("cboPolice"))->setCurrentIndex(1);
    // The sample changes with the aids.
    auto *sample = child<QLabel>(dialog, QStringLiteral("lblAperçu"));
    const QImage cursive = sample->pixmap().toImage();
    child<QComboBox>(dialog, QStringLiteral("cboPolice"))->setCurrentIndex(0);
    QVERIFY(sample->pixmap().toImage() != cursive);
    child<QComboBox>(dialog, QStringLiteral("cboPolice"))->setCurrentIndex(1);
    QCOMPARE(sample->pixmap().toImage(), cursive);
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblEnVigueur"))->text(),
             QStringLiteral("En ce moment, pour Léa : aucune aide (les aides de la classe)."));
    click(dialog, "cmdOK");
    QVERIFY(!ProgramFixture::window(QStringLiteral("frmAidesLecture")));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("AIDES.ini")),
             QByteArray("[\xE9l\xE8ve L\xE9\x61]\r\nsyllabes=oui\r\npolice=cursive\r\n"
                        "espacement=normal\r\nvoix=non\r\n"));

    // Léa's screen says her aids under the speeds.
    ExerciseScreen *screen = opened(run, 2);
    auto *aids = child<QLabel>(screen, QStringLiteral("lblAides"));
    QVERIFY(aids->isVisible());
    QCOMPARE(aids->text(), QStringLiteral("Aides : syllabes en couleur, écriture cursive"));

    // The flashed item and the candidate that holds it are drawn alike, and
    // every box of the trial on one baseline.
    screen = started(run, 2);
    TrialEngine &engine = screen->engine();
    while (engine.phase() != TrialEngine::Phase::Flash)
        QVERIFY(Play::manual(engine.displayTimer())->fire());
    const QImage flashed = child<QLabel>(screen, QStringLiteral("lblMotDép"))->pixmap().toImage();
    QVERIFY(!flashed.isNull());
    Play::toCandidates(engine);
    const int answer = Play::rightBox(engine);
    QCOMPARE(box(screen, answer)->pixmap().toImage(), flashed);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(box(screen, i)->pixmap().height(), flashed.height());
    QVERIFY(!child<QLabel>(screen, QStringLiteral("lblAides"))->isVisible());
    const QImage lea = screen->grab().toImage();

    // Paul keeps his screen exactly.
    run.classroom().confirmPupil(QStringLiteral("Paul"), false);
    QVERIFY(firstCandidates(run) == paulBefore);
    QVERIFY(!child<QLabel>(run.program.exerciseScreen(2), QStringLiteral("lblAides"))->isVisible());
    QVERIFY(run.errors().isEmpty());
    compareWithReference(lea, QStringLiteral(CLIGNOMOT_REFERENCE_DIR "/aides-niveau2.png"));
}

void TestReadingAidsDialog::answerSaidAfterAMistake()
{
    ProgramFixture run;
    writeClass(QStringLiteral("Léa"));
    WorkDir::writeLines(QStringLiteral("AIDES.ini"), {"[élève Léa]", "voix=oui"});
    Play::writeLevel1();
    run.start();
    QCOMPARE(child<QLabel>(opened(run, 1), QStringLiteral("lblAides"))->text(),
             QStringLiteral("Aides : mot redit après une erreur"));
    ExerciseScreen *screen = started(run, 1);
    TrialEngine &engine = screen->engine();

    // Right at once: nothing said.
    Play::toCandidates(engine);
    engine.click(Play::rightBox(engine));
    QVERIFY(run.ts.speech.said.isEmpty());
    Play::endFeedback(engine);

    // A wrong click, then the right one: the answer, once it is framed.
    Play::toCandidates(engine);
    const QString answer = engine.currentDraw().answer;
    engine.click(Play::wrongBox(engine));
    QVERIFY(run.ts.speech.said.isEmpty());
    engine.click(Play::rightBox(engine));
    QCOMPARE(run.ts.speech.said, QStringList{answer});
    // The next flash silences it.
    Play::endFeedback(engine);
    while (engine.phase() != TrialEngine::Phase::Flash)
        QVERIFY(Play::manual(engine.displayTimer())->fire());
    QCOMPARE(run.ts.speech.stops, 1);

    // Two wrong clicks: the answer framed in blue, and said.
    Play::toCandidates(engine);
    engine.click(Play::wrongBox(engine));
    engine.click(Play::wrongBox(engine));
    QCOMPARE(run.ts.speech.said.size(), 2);
    QCOMPARE(run.ts.speech.said.last(), engine.currentDraw().answer);

    // Paul's aids ask for no voice.
    run.classroom().confirmPupil(QStringLiteral("Paul"), false);
    screen = started(run, 1);
    Play::toCandidates(screen->engine());
    screen->engine().click(Play::wrongBox(screen->engine()));
    screen->engine().click(Play::wrongBox(screen->engine()));
    QCOMPARE(run.ts.speech.said.size(), 2);
}

// Without a voice on the computer the aid is offered greyed, with a note,
// and a pupil's setting stays as it was.
void TestReadingAidsDialog::voiceGreyedWithoutSpeech()
{
    ProgramFixture run([](TestServices &ts) { ts.speech.canSpeak = false; });
    writeClass(QStringLiteral("Léa"));
    WorkDir::writeLines(QStringLiteral("AIDES.ini"), {"[élève Léa]", "voix=oui"});
    run.start();
    run.unlock();
    QWidget *dialog = openDialog(run);
    QVERIFY(dialog);
    auto *voice = child<QCheckBox>(dialog, QStringLiteral("chkVoix"));
    QVERIFY(voice->isChecked());
    QVERIFY(!voice->isEnabled());
    QVERIFY(child<QLabel>(dialog, QStringLiteral("lblVoixAbsente"))->isVisible());
    click(dialog, "chkSyllabes");
    click(dialog, "cmdOK");
    QCOMPARE(ReadingAids::read().find(ReadingAids::Scope::Pupil, QStringLiteral("Léa")),
             (ReadingAids::Profile{true, ReadingAids::Font::Usual, ReadingAids::Spacing::Normal, true}));
}

// The real voice, under tests/support/with_speechd.sh (Speech Dispatcher
// with espeak-ng into a null audio output): a wrong answer makes the
// program say the answer, from Speaking back to Ready without an error; a
// right one says nothing.
void TestReadingAidsDialog::answerSpokenBySpeechDispatcher()
{
    if (qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"))
        QSKIP("needs a Speech Dispatcher of its own: run under tests/support/with_speechd.sh");
    LazySpeaker voice(testPluginFolders());
    QStringList heard;
    voice.setStateListener([&heard](Speaker::State state) {
        heard.append(state == Speaker::State::Ready      ? QStringLiteral("Ready")
                     : state == Speaker::State::Speaking ? QStringLiteral("Speaking")
                                                         : QStringLiteral("Error"));
    });
    ProgramFixture run([&voice](TestServices &ts) { ts.services.speech = &voice; });
    writeClass(QStringLiteral("Léa"));
    WorkDir::writeLines(QStringLiteral("AIDES.ini"), {"[élève Léa]", "voix=oui"});
    Play::writeLevel1();
    run.start();
    ExerciseScreen *screen = started(run, 1);
    TrialEngine &engine = screen->engine();
    QTRY_VERIFY_WITH_TIMEOUT(voice.available(), 30000);

    Play::toCandidates(engine);
    engine.click(Play::rightBox(engine));
    Play::endFeedback(engine);
    Play::toCandidates(engine);
    engine.click(Play::wrongBox(engine));
    QVERIFY(heard.isEmpty());
    engine.click(Play::rightBox(engine));
    QTRY_COMPARE_WITH_TIMEOUT(heard, QStringList({"Speaking", "Ready"}), 10000);
    QCOMPARE(voice.state(), Speaker::State::Ready);
    QVERIFY(run.errors().isEmpty());
}

// The file promises later versions their keys: saving one pupil's aids
// keeps those of a class at no aid and of both sections of a pupil written
// twice. A folder in the file's place is named in the refusal.
void TestReadingAidsDialog::savingKeepsWhatItDoesNotKnow()
{
    ProgramFixture run;
    writeClass(QStringLiteral("Léa"));
    WorkDir::writeLines(QStringLiteral("AIDES.ini"),
                        {"[classe CM1]", "taille=grande", "", "[élève Paul]", "voix=oui",
                         "couleurs=rouge-vert", "", "[élève Paul]", "syllabes=oui", "fond=jaune"});
    run.start();
    run.unlock();
    QWidget *dialog = openDialog(run);
    click(dialog, "optPropresAides");
    click(dialog, "chkSyllabes");
    click(dialog, "cmdOK");
    QVERIFY(run.errors().isEmpty());
    QVERIFY(!ProgramFixture::window(QStringLiteral("frmAidesLecture")));
    const QStringList lines = TextFile::readLines(QStringLiteral("AIDES.ini"));
    for (const char *key : {"taille=grande", "couleurs=rouge-vert", "fond=jaune"})
        QVERIFY2(lines.contains(QString::fromUtf8(key)), key);
    const ReadingAids::Table saved = ReadingAids::read();
    QCOMPARE(saved.inForce(QStringLiteral("CM1"), QStringLiteral("Paul")).syllables, true);
    QCOMPARE(saved.inForce(QStringLiteral("CM1"), QStringLiteral("Paul")).speech, false);
    QCOMPARE(saved.inForce(QStringLiteral("CM1"), QStringLiteral("Léa")).syllables, true);

    QVERIFY(QFile::remove(QStringLiteral("AIDES.ini")));
    QVERIFY(QDir().mkdir(QStringLiteral("AIDES.ini")));
    dialog = openDialog(run);
    click(dialog, "cmdOK");
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().first().contains(
                 QStringLiteral("« AIDES.ini » n'est pas un fichier ordinaire")),
             qPrintable(run.errors().first()));
    QVERIFY(ProgramFixture::window(QStringLiteral("frmAidesLecture")));
}

QTEST_MAIN(TestReadingAidsDialog)
#include "tst_readingaidsdialog.moc"
