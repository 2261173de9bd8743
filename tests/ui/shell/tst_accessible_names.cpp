// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWindows.h"
#include "core/trial/AnswerKeys.h"
#include <QtTest>

// What a screen reader says of each control: every control a pupil or a
// teacher meets has a name, the level buttons say their exercise, the
// candidates their text and place, and the flashed item stays unsaid unless
// the teacher asks for it.
class TestAccessibleNames : public QObject
{
    Q_OBJECT
private slots:
    void everyControlNamed_data();
    void everyControlNamed();
    void levelButtonsSayTheExercise();
    void candidatesSayTextAndPlace();
    void flashSaidOnlyWhenAsked();
};

using A11y::Window;

void TestAccessibleNames::everyControlNamed_data()
{
    // Each row pairs a window with one control known to be inside it, so a controls list that
    // misses controls fails instead of passing vacuously.
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("someControl");
    QTest::newRow("main window") << Window::Main << "cmd10";
    QTest::newRow("exercise screen") << Window::Exercise << "lblMotFin11";
    QTest::newRow("pupil dialog") << Window::PupilDialog << "Combo1List";
    QTest::newRow("pupil results") << Window::PupilResults << "txtRésultats";
    QTest::newRow("class results") << Window::ClassResults << "lstRésultElèves";
    QTest::newRow("progress chart") << Window::Progress << "lstNiveaux";
    QTest::newRow("class table") << Window::ClassTable << "tblClasse";
    QTest::newRow("words to rework") << Window::WordsToRework << "lstMots";
    QTest::newRow("word editor") << Window::WordEditor << "cmdImporter";
    QTest::newRow("flash durations") << Window::Durations << "txtDuréeTrèsRapide";
    QTest::newRow("reading aids") << Window::ReadingAids << "cboEspacement";
}

void TestAccessibleNames::everyControlNamed()
{
    QFETCH(Window, which);
    QFETCH(QString, someControl);
    ProgramFixture run;
    // The class is written before start, so it is already in place when the program starts.
    A11y::writeClass();
    run.start();
    QWidget *window = A11y::open(run, which);
    QVERIFY(window && window->isVisible());
    const QList<QWidget *> controls = A11y::controls(window);
    QVERIFY(controls.contains(child(window, someControl)));

    QStringList nameless, undescribed;
    for (QWidget *w : controls) {
        if (A11y::name(w).trimmed().isEmpty())
            nameless.append(w->objectName());
        // A description is required only of controls that have a tooltip.
        if (!w->toolTip().isEmpty() && A11y::description(w).trimmed().isEmpty())
            undescribed.append(w->objectName());
    }
    // The offending objectNames are joined into one string and compared with an empty one, so a
    // failure lists every nameless control at once.
    QCOMPARE(nameless.join(QLatin1String(", ")), QString());
    QCOMPARE(undescribed.join(QLatin1String(", ")), QString());
}

void TestAccessibleNames::levelButtonsSayTheExercise()
{
    ProgramFixture run;
    run.start();
    // The level buttons are numbered from 1 to Levels::Count, and each name is "Niveau N : "
    // followed by that level's title.
    for (int level = 1; level <= Levels::Count; ++level) {
        QWidget *button = child(run.main(), QStringLiteral("cmd%1").arg(level));
        QCOMPARE(A11y::name(button),
                 QStringLiteral("Niveau %1 : ").arg(level) + Levels::level(level).title);
        QCOMPARE(A11y::description(button), button->toolTip());
    }
    // A worked case: for level 1 the name must read in full "Niveau 1 : Trouver un mot parmi 8
    // mots de longueur différente".
    QCOMPARE(A11y::name(child(run.main(), QStringLiteral("cmd1"))),
             QStringLiteral("Niveau 1 : Trouver un mot parmi 8 mots de longueur différente"));
    // The name boxes say what they hold, empty or not.
    QCOMPARE(A11y::name(child(run.main(), QStringLiteral("lblClasse"))),
             QStringLiteral("Classe : aucune classe choisie"));
    // The label's accessible name is checked again after the class name changes, so it has to
    // follow the new value without reopening anything.
    run.classroom().setClassName(QStringLiteral("CM1 Mme Dupré"));
    QCOMPARE(A11y::name(child(run.main(), QStringLiteral("lblClasse"))),
             QStringLiteral("Classe : CM1 Mme Dupré"));
}

void TestAccessibleNames::candidatesSayTextAndPlace()
{
    ProgramFixture run;
    A11y::writeClass();
    run.start();
    auto *screen = static_cast<ExerciseScreen *>(A11y::open(run, Window::Exercise));
    QVERIFY(screen);
    const Level &level = Levels::level(A11y::kLevel);
    const QStringList &texts = screen->engine().boxTexts();
    QSet<QString> names;
    // Boxes run from lblMotFin0 to one below level.candidates, and the place spoken is
    // readingPosition plus 1, so box 0 at reading position 2 is said as "Case 3 : " followed by
    // its text.
    for (int box = 0; box < level.candidates; ++box) {
        const QString name = A11y::name(child(screen, QStringLiteral("lblMotFin%1").arg(box)));
        const int place = AnswerKeys::readingPosition(level, box) + 1;
        QCOMPARE(name, QStringLiteral("Case %1 : ").arg(place) + texts.at(box));
        names.insert(name);
    }
    // The set only grows for distinct names, so its size equal to level.candidates proves no two
    // boxes say the same thing.
    QCOMPARE(names.size(), level.candidates);
}

void TestAccessibleNames::flashSaidOnlyWhenAsked()
{
    ProgramFixture run;
    A11y::writeClass();
    run.start();
    QTest::mouseClick(child(run.main(), QStringLiteral("cmd%1").arg(A11y::kLevel)), Qt::LeftButton);
    ExerciseScreen *screen = run.program.exerciseScreen(A11y::kLevel);
    QVERIFY(screen);
    // Critère0 is clicked before CmdCommencer to begin a trial.
    QTest::mouseClick(child(screen, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child(screen, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    TrialEngine &engine = screen->engine();
    // The manual display timer is fired until the engine leaves WaitingFlash; the next check
    // requires that it lands in Flash.
    while (engine.phase() == TrialEngine::Phase::WaitingFlash)
        Play::manual(engine.displayTimer())->fire();
    QCOMPARE(engine.phase(), TrialEngine::Phase::Flash);
    QWidget *flash = child(screen, QStringLiteral("lblMotDép"));
    const QString word = engine.flashText();
    QVERIFY(!word.isEmpty());
    // While announcing is off, the flash keeps a name, but the flashed word must not appear in it.
    QVERIFY(!A11y::name(flash).contains(word));

    // The teacher turns it on: the flash is said, and no longer once off.
    run.unlock();
    QAction *announce = run.item("mnuAnnonceLecteur");
    announce->trigger();
    QVERIFY(announce->isChecked());
    QCOMPARE(A11y::name(flash), word);
    // A second trigger turns announcing off again, and the word drops out of the name.
    announce->trigger();
    QVERIFY(!A11y::name(flash).contains(word));
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
