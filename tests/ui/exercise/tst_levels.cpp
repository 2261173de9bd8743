// SPDX-License-Identifier: GPL-3.0-or-later
// Every level played through its own window: its title, its speeds, its
// points threshold and the level number of its record.
#include "ProgramFixture.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "ui/exercise/ExerciseScreen.h"
#include "core/levels/LevelTable.h"
#include "ui/widgets/Look.h"
#include "core/store/DataFiles.h"
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Pupil name for playsThroughItsWindow, which also uses it to find the results file read back at
// the end; Started and level3Masks use "Anne" instead.
const QString kPupil = QStringLiteral("Lea");

// A word list of the level's shape whose entries are all different.
void writeWordList(const Level &level)
{
    // One line per (group, position) pair, so a level with 12 groups of 5 positions gets m1x1 …
    // m12x5, 60 lines. Each pair is distinct, so every entry differs, and indexOf on the answer
    // points at a single box.
    QStringList lines;
    for (int g = 1; g <= level.groups; ++g)
        for (int k = 1; k <= level.positions; ++k)
            lines.append(QStringLiteral("m%1x%2").arg(g).arg(k));
    // The file is named after the level number, for example Fichier3.txt for level 3; every caller
    // writes it before calling start().
    WorkDir::writeLines(QStringLiteral("Fichier%1.txt").arg(level.number), lines);
}

// The cast is unchecked, so it relies on the engine's timers being ManualTicker objects under this
// fixture; each fire() then advances the engine by exactly one tick.
ManualTicker *manual(Ticker *ticker) { return static_cast<ManualTicker *>(ticker); }

void click(QWidget *screen, const QString &name)
{
    // QVERIFY2 fails with the missing child's name and returns from click only, so the calling
    // test goes on and fails at its next check.
    QWidget *widget = screen->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A program with the level's screen open and its first trial started.
struct Started : ProgramFixture
{
    // lv is declared before window, so it is bound before the constructor body uses it to write
    // the word list.
    explicit Started(int level) : lv(Levels::level(level))
    {
        writeWordList(lv);
        start();
        // An exercise starts only for a pupil with a name.
        program.classroom().setPupilName(QStringLiteral("Anne"));
        program.openExercise(level);
        window = program.exerciseScreen(level);
        // The global ::child helper, not the member below. Critère0 is clicked before CmdCommencer
        // so the exercise starts at a chosen speed; the first trial is then under way.
        QTest::mouseClick(::child(window, QStringLiteral("Critère0")), Qt::LeftButton);
        QTest::mouseClick(::child(window, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    }
    // Null for a control the level does not have.
    QWidget *child(const QString &name) const { return window->findChild<QWidget *>(name); }

    // Refers to the object Levels::level returns and is not a copy of it.
    const Level &lv;
    ExerciseScreen *window = nullptr;
};
} // namespace

class TstLevels : public QObject
{
    Q_OBJECT
private slots:
    void playsThroughItsWindow_data();
    void playsThroughItsWindow();
    void boxArrangement_data();
    void boxArrangement();
    void level3Masks();
};

// Columns per level: the screen's object name, its title, the display interval in ms at "très
// rapide", and the tick that still scores full points.
void TstLevels::playsThroughItsWindow_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("fastMs");
    QTest::addColumn<int>("threshold");

    QTest::newRow("1") << 1 << "frmNiveau1" << "Trouver un mot parmi 8 mots de longueur différente" << 600 << 5;
    QTest::newRow("2") << 2 << "frmNiveau2" << "Trouver un mot parmi 8 mots de forme différente" << 600 << 5;
    QTest::newRow("3") << 3 << "frmNiveau3" << "Trouver un mot parmi 8 mots de forme différente (partie basse cachée)" << 700 << 6;
    QTest::newRow("4") << 4 << "frmNiveau4" << "Trouver un mot parmi 12 mots de même longueur (première lettre différente)" << 700 << 7;
    QTest::newRow("5") << 5 << "frmNiveau5" << "Trouver un mot parmi 12 mots commençant par la même syllabe" << 700 << 7;
    QTest::newRow("6") << 6 << "frmNiveau6" << "Trouver l'intrus parmi 8 mots" << 600 << 9;
    QTest::newRow("7") << 7 << "frmNiveau7" << "Trouver le mot synonyme parmi 8 mots" << 600 << 9;
    QTest::newRow("8") << 8 << "frmNiveau8" << "Trouver le mot contraire parmi 8 mots" << 600 << 9;
    QTest::newRow("9") << 9 << "frmNiveau9" << "Trouver le GN parmi 8 groupes nominaux" << 600 << 9;
    QTest::newRow("10") << 10 << "frmNiv10" << "Trouver la phrase parmi 8 phrases" << 700 << 11;
}

void TstLevels::playsThroughItsWindow()
{
    QFETCH(int, level);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QFETCH(int, fastMs);
    QFETCH(int, threshold);

    ProgramFixture f;
    const Level &lv = Levels::level(level);
    writeWordList(lv);
    f.start();
    f.classroom().setPupilName(kPupil);
    f.program.openExercise(level);
    ExerciseScreen *window = f.program.exerciseScreen(level);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->objectName(), screen);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblNiveau"))->text(),
             QStringLiteral("Niveau %1").arg(level));

    TrialEngine &engine = window->engine();
    click(window, QStringLiteral("Critère0"));
    // Critère0 sets a 1000 ms interval. Critère1 appends the "très rapide" suffix to the title,
    // and after CmdCommencer the display timer runs at fastMs.
    QCOMPARE(engine.interval(), 1000);
    click(window, QStringLiteral("Critère1"));
    QCOMPARE(window->windowTitle(), title + QStringLiteral("               très rapide"));
    click(window, QStringLiteral("CmdCommencer"));
    ManualTicker *display = manual(engine.displayTimer());
    ManualTicker *feedback = manual(engine.feedbackTimer());
    QCOMPARE(display->interval(), fastMs);

    // The right click comes at these display ticks in turn; the candidates
    // show at tick 2, so tick c is c - 2 intervals after them.
    const int ticks[] = {2, threshold - 1, threshold, threshold + 1,
                         threshold + 2, threshold + 3, threshold + 4, threshold + 9};
    // Points paired with ticks above. For level 1 (threshold 5) the clicks come at ticks 2, 4, 5,
    // 6, 7, 8, 9 and 14, scoring 5, 5, 4, 3, 2, 1, 0 and 0: full points up to the threshold, then
    // one point less per tick, never below zero. The eight-entry pattern repeats through
    // Levels::Trials via trial % 8.
    const int points[] = {5, 5, 4, 3, 2, 1, 0, 0};
    QLabel *motDep = window->findChild<QLabel *>(QStringLiteral("lblMotDép"));
    QLabel *nbPoints = window->findChild<QLabel *>(QStringLiteral("lblNbPoints"));
    int total = 0;
    for (int trial = 0; trial < Levels::Trials; ++trial) {
        const int at = ticks[trial % 8];
        // The first tick flashes the reference word, which must equal the draw's flashed text.
        QVERIFY(display->fire());
        QCOMPARE(motDep->text(), engine.currentDraw().flashed);
        QVERIFY(!motDep->text().isEmpty());
        // Ticks 2 through at: the candidates show at tick 2 and the reference label is cleared.
        // When at is 2, this is a single fire.
        for (int t = 2; t <= at; ++t)
            QVERIFY(display->fire());
        QVERIFY(motDep->text().isEmpty());
        // The answer's position among the box texts picks the label lblMotFin<right>.
        const qsizetype right = engine.boxTexts().indexOf(engine.currentDraw().answer);
        QVERIFY(right >= 0);
        QLabel *box = window->findChild<QLabel *>(QStringLiteral("lblMotFin%1").arg(right));
        QCOMPARE(box->text(), engine.currentDraw().answer);
        QTest::mouseClick(box, Qt::LeftButton);
        total += points[trial % 8];
        QCOMPARE(nbPoints->text(), QString::number(total));
        // Three feedback ticks end the feedback before the next trial's first display tick.
        for (int t = 0; t < 3; ++t)
            QVERIFY(feedback->fire());
    }

    // The whole exercise leaves one record, whose level field is the level number and whose text
    // carries the running total, the fixture clock's date and the speed suffix.
    const QStringList records = TextFile::readLines(*DataFiles::resultsFile(kPupil));
    QCOMPARE(records.size(), 1);
    QCOMPARE(ResultRecord::levelField(records.first()), QString::number(level));
    QCOMPARE(records.first(),
             ResultRecord::format(QString::number(level), total, f.ts.clock.date,
                                  QStringLiteral("               très rapide")));
}

// Box and reference sizes are in twips and are converted with Look::twips. The point sizes are
// compared exactly with the label fonts.
void TstLevels::boxArrangement_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("box");   // twips
    QTest::addColumn<double>("boxPt");
    QTest::addColumn<QSize>("ref");   // twips
    QTest::addColumn<double>("refPt");

    for (int level : {1, 2, 3, 6})
        QTest::newRow(qPrintable(QString::number(level)))
            << level << 2 << QSize(2775, 735) << 27.75 << QSize(2775, 735) << 27.75;
    for (int level : {4, 5})
        QTest::newRow(qPrintable(QString::number(level)))
            << level << 3 << QSize(2775, 735) << 27.75 << QSize(2775, 735) << 27.75;
    for (int level : {7, 8})
        QTest::newRow(qPrintable(QString::number(level)))
            << level << 2 << QSize(3975, 735) << 27.75 << QSize(2775, 735) << 27.75;
    QTest::newRow("9") << 9 << 2 << QSize(5295, 735) << 24.0 << QSize(5655, 735) << 24.0;
    QTest::newRow("10") << 10 << 1 << QSize(9855, 495) << 18.0 << QSize(9855, 495) << 18.0;
}

void TstLevels::boxArrangement()
{
    QFETCH(int, level);
    QFETCH(int, columns);
    QFETCH(QSize, box);
    QFETCH(double, boxPt);
    QFETCH(QSize, ref);
    QFETCH(double, refPt);
    Started s(level);
    const int n = s.lv.candidates;
    // Boxes fill column by column. For 12 candidates in 3 columns there are 4 rows, and box i sits
    // in column i / rows and row i % rows.
    const int rows = n / columns;
    // No box exists past the last index n - 1.
    QVERIFY(!s.child(QStringLiteral("lblMotFin%1").arg(n)));

    // Fixed controls and then every box. Each pair is checked for overlap, and each one must lie
    // within the window's rectangle.
    QList<QWidget *> placed; // what must not overlap
    for (const char *name : {"lblTitre", "lblNiveau", "lblMotDép", "lblEssais", "lblNbEssais",
                             "lblScore", "lblNbPoints", "ProgressBar1", "lblNomElève",
                             "lblClasse", "cmdFermer"})
        placed.append(s.child(QString::fromUtf8(name)));
    auto *motDep = static_cast<QLabel *>(s.child(QStringLiteral("lblMotDép")));
    QCOMPARE(motDep->size(), QSize(Look::twips(ref.width()), Look::twips(ref.height())));
    QCOMPARE(motDep->font().pointSizeF(), refPt);
    QVERIFY(motDep->font().bold() && !motDep->wordWrap());

    for (int i = 0; i < n; ++i) {
        auto *label = static_cast<QLabel *>(s.child(QStringLiteral("lblMotFin%1").arg(i)));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->size(), QSize(Look::twips(box.width()), Look::twips(box.height())));
        QCOMPARE(label->font().pointSizeF(), boxPt);
        QVERIFY(label->font().bold());
        QVERIFY2(!label->wordWrap(), "an item stays on one line");
        // Each box's frame has exactly the box's geometry.
        QCOMPARE(s.child(QStringLiteral("CadreMotFin%1").arg(i))->geometry(), label->geometry());
        // Columns fill from top to bottom, left to right.
        if (i % rows > 0) {
            const QRect above = s.child(QStringLiteral("lblMotFin%1").arg(i - 1))->geometry();
            QCOMPARE(label->x(), above.x());
            QVERIFY(label->y() > above.bottom());
        }
        // Not in the first column: same y as box i - rows, the box in the same row one column
        // left, and strictly to its right.
        if (i >= rows) {
            const QRect left = s.child(QStringLiteral("lblMotFin%1").arg(i - rows))->geometry();
            QCOMPARE(label->y(), left.y());
            QVERIFY(label->x() > left.right());
        }
        placed.append(label);
    }
    const QRect inside = s.window->rect();
    for (int a = 0; a < placed.size(); ++a) {
        QVERIFY2(inside.contains(placed[a]->geometry()), qPrintable(placed[a]->objectName()));
        for (int b = a + 1; b < placed.size(); ++b)
            QVERIFY2(!placed[a]->geometry().intersects(placed[b]->geometry()),
                     qPrintable(placed[a]->objectName() + QStringLiteral(" over ") + placed[b]->objectName()));
    }
    // The reference frame surrounds the reference box and touches nothing else.
    const QRect shape = s.child(QStringLiteral("Shape1"))->geometry();
    QVERIFY(shape.contains(motDep->geometry()));
    for (QWidget *w : std::as_const(placed))
        if (w != motDep)
            QVERIFY2(!shape.intersects(w->geometry()), qPrintable(w->objectName()));
}

// Level 3 hides the lower part of each box with a mask. The masks appear only when an exercise
// starts, sit under the feedback frame, and stay shown across trials, at the end and after a
// restart.
void TstLevels::level3Masks()
{
    ProgramFixture f;
    writeWordList(Levels::level(3));
    f.start();
    f.classroom().setPupilName(QStringLiteral("Anne"));
    f.program.openExercise(3);
    ExerciseScreen *window = f.program.exerciseScreen(3);
    const auto child = [window](const QString &name) { return window->findChild<QWidget *>(name); };
    const auto masksShown = [&] {
        int shown = 0;
        // Masks Cache0 to Cache7 are checked; there is no Cache8.
        for (int i = 0; i < 8; ++i)
            shown += child(QStringLiteral("Cache%1").arg(i))->isVisible() ? 1 : 0;
        return shown;
    };
    QCOMPARE(masksShown(), 0);
    QVERIFY(!child(QStringLiteral("Cache8")));
    click(window, QStringLiteral("Critère0"));
    click(window, QStringLiteral("CmdCommencer"));
    // Before CmdCommencer no mask is visible; after it all 8 are.
    QCOMPARE(masksShown(), 8);

    const QRect ref = child(QStringLiteral("Shape1"))->geometry();
    for (int i = 0; i < 8; ++i) {
        const QRect box = child(QStringLiteral("lblMotFin%1").arg(i))->geometry();
        const QRect mask = child(QStringLiteral("Cache%1").arg(i))->geometry();
        // The lower 375 of the 735 twips of the box, its whole width.
        QCOMPARE(mask, QRect(box.x(), box.bottom() + 1 - Look::twips(375), box.width(), Look::twips(375)));
        // No mask reaches the reference frame Shape1.
        QVERIFY(!mask.intersects(ref));
    }

    // A feedback frame shows over the mask: its lower edge is green, not grey.
    TrialEngine &engine = window->engine();
    // The first tick flashes the reference word and the second shows the candidates, so the click
    // below lands on a shown box.
    manual(engine.displayTimer())->fire();
    manual(engine.displayTimer())->fire();
    const qsizetype right = engine.boxTexts().indexOf(engine.currentDraw().answer);
    QWidget *box = child(QStringLiteral("lblMotFin%1").arg(right));
    QTest::mouseClick(box, Qt::LeftButton);
    const QImage shot = window->grab().toImage();
    // One pixel above the box's lower edge lies inside both the mask and the feedback frame; green
    // there shows the frame painted over the mask. Eight pixels up is the mask alone, still grey.
    QCOMPARE(QColor(shot.pixel(box->geometry().center().x(), box->geometry().bottom() - 1)),
             QColor(0, 255, 0));
    QCOMPARE(QColor(shot.pixel(box->geometry().center().x(), box->geometry().bottom() - 8)),
             QColor(0xC0, 0xC0, 0xC0));

    // Kept to the end of the exercise and for the next pupil.
    for (int t = 0; t < 3; ++t)
        manual(engine.feedbackTimer())->fire();
    // Trial 1 was played above. Each later trial takes a flash tick, a mask check, a candidate
    // tick, a right click and three feedback ticks.
    for (int trial = 2; trial <= Levels::Trials; ++trial) {
        manual(engine.displayTimer())->fire();
        QCOMPARE(masksShown(), 8);
        manual(engine.displayTimer())->fire();
        QTest::mouseClick(child(QStringLiteral("lblMotFin%1").arg(
                              engine.boxTexts().indexOf(engine.currentDraw().answer))),
                          Qt::LeftButton);
        for (int t = 0; t < 3; ++t)
            manual(engine.feedbackTimer())->fire();
    }
    // After the last trial the engine is Finished with every mask still shown.
    QCOMPARE(engine.phase(), TrialEngine::Phase::Finished);
    QCOMPARE(masksShown(), 8);
    // otherPupil followed by restart leaves all 8 masks visible as well.
    engine.otherPupil();
    engine.restart();
    QCOMPARE(masksShown(), 8);
}

QTEST_MAIN(TstLevels)
#include "tst_levels.moc"
