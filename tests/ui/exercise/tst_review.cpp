// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's review through the real windows: the items missed one day come
// back the next, among items the pupil knows, and climb a box when read
// right.
#include "Play.h"
#include "ProgramFixture.h"
#include "core/results/ConfusionModel.h"
#include "core/store/TextFile.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/progress/ProgressWindow.h"
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QtTest>

namespace {
const QString kPupil = QStringLiteral("Léa");

// Level 4's list: 12 groups of 5 words, all different.
void writeLevel4()
{
    QStringList lines;
    for (int g = 1; g <= 12; ++g)
        for (int k = 1; k <= 5; ++k)
            lines.append(QStringLiteral("m%1x%2").arg(g).arg(k));
    WorkDir::writeLines(QStringLiteral("Fichier4.txt"), lines);
}

struct LeaAtLevel4 : ProgramFixture
{
    LeaAtLevel4()
    {
        writeLevel4();
        ts.clock.date = QDate(2026, 3, 2);
        start();
        program.classroom().setClassName(QStringLiteral("CM1"));
        program.classroom().setPupilName(kPupil);
    }
    ExerciseScreen *open()
    {
        program.openExercise(4);
        ExerciseScreen *s = program.exerciseScreen(4);
        return s;
    }
    // Closed as the pupil closes it: the screen is gone.
    static void close(ExerciseScreen *s)
    {
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Plays the exercise started on the screen: the first `misses`
    // different answers are missed (two wrong clicks) the first time they
    // come, the rest answered right. The answers, in order.
    static QStringList play(ExerciseScreen *s, int misses = 0)
    {
        TrialEngine &e = s->engine();
        QStringList answers, missed;
        while (e.phase() != TrialEngine::Phase::Finished) {
            Play::toCandidates(e);
            const QString answer = e.currentDraw().answer;
            if (missed.size() < misses && !answers.contains(answer)) {
                missed.append(answer);
                for (int i = 0, wrong = 0; wrong < 2; ++i)
                    if (e.boxTexts().at(i) != answer) {
                        QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(i)),
                                          Qt::LeftButton);
                        ++wrong;
                    }
            } else {
                QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(Play::rightBox(e))),
                                  Qt::LeftButton);
            }
            answers.append(answer);
            Play::endFeedback(e);
        }
        return answers;
    }
};
} // namespace

class TestReview : public QObject
{
    Q_OBJECT
private slots:
    void missedItemsComeBackTheNextDay();
};

void TestReview::missedItemsComeBackTheNextDay()
{
    LeaAtLevel4 run;

    // Monday: an ordinary exercise "très rapide", two items missed.
    ExerciseScreen *s = run.open();
    QVERIFY(!child<QLabel>(s, QStringLiteral("Critère3"))->isVisible()); // nothing missed yet
    QVERIFY(child<QLabel>(s, QStringLiteral("lblConsDép"))
                ->text()
                .contains(QStringLiteral("(rapide, très rapide ou à ma vitesse), puis")));
    QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère1")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    const QStringList monday = LeaAtLevel4::play(s, 2);
    run.close(s);
    QSet<QString> missed, known;
    for (const QString &answer : monday)
        (missed.size() < 2 && !known.contains(answer) ? missed : known).insert(answer);
    known.subtract(missed);
    QCOMPARE(missed.size(), 2);
    // They are due tomorrow.
    s = run.open();
    QVERIFY(!child<QLabel>(s, QStringLiteral("Critère3"))->isVisible());
    run.close(s);

    // Tuesday: the review is offered beside the speeds.
    run.ts.clock.date = run.ts.clock.date.addDays(1);
    s = run.open();
    auto *review = child<QLabel>(s, QStringLiteral("Critère3"));
    QVERIFY(review->isVisible());
    QCOMPARE(review->text(), QStringLiteral("révision (2 mots)"));
    // The instruction names the review with the speeds it stands beside.
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblConsDép"))->text(),
             QStringLiteral("Cliquez sur la vitesse de lecture du mot de référence (rapide, très "
                            "rapide, à ma vitesse ou révision), puis cliquez sur commencer."));
    // By the keyboard: E, as the speeds take R, T and V.
    QTest::keyClick(s, Qt::Key_E);
    QCOMPARE(review->accessibleDescription(), QStringLiteral("Touche E"));
    QVERIFY(s->windowTitle().endsWith(QStringLiteral("très rapide, révision")));
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    const QStringList tuesday = LeaAtLevel4::play(s);
    QCOMPARE(tuesday.size(), 20);
    // Both missed items, several times each, among items Léa read right.
    for (const QString &item : missed)
        QVERIFY(tuesday.count(item) >= 2);
    for (const QString &answer : tuesday)
        QVERIFY2(missed.contains(answer) || known.contains(answer), qPrintable(answer));
    QCOMPARE(child<QLabel>(s, QStringLiteral("lblSeuil"))->text(),
             QStringLiteral("2 mots montent d'une boîte."));
    QVERIFY(child<QLabel>(s, QStringLiteral("lblSeuil"))->isVisible());

    // The record and the log name the review.
    const QStringList records = TextFile::readLines(QStringLiteral("Léa.txt"));
    QCOMPARE(records.size(), 2);
    QVERIFY(records.at(1).endsWith(QStringLiteral("03/03/2026               très rapide, révision")));
    const QStringList log = TextFile::readLines(QStringLiteral("Essais/Léa.txt"));
    QVERIFY(log.at(21).startsWith(QStringLiteral("Exercice\t4\t03/03/2026 10:05:00\ttrès rapide, révision\t")));
    run.close(s);

    // Nothing is due any more today.
    s = run.open();
    QVERIFY(!child<QLabel>(s, QStringLiteral("Critère3"))->isVisible());
    run.close(s);

    // Léa's "Mots à retravailler" shows both in box 2.
    ProgressWindow progress(run.ts.services, QStringLiteral("CM1"), kPupil);
    const QAbstractItemModel &table = *child<QTableView>(&progress, QStringLiteral("lstMots"))->model();
    QCOMPARE(table.headerData(ConfusionModel::Box, Qt::Horizontal).toString(), QStringLiteral("Révision"));
    QCOMPARE(table.rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        QVERIFY(missed.contains(table.index(r, ConfusionModel::Item).data().toString()));
        QCOMPARE(table.index(r, ConfusionModel::Box).data().toString(), QStringLiteral("boîte 2"));
    }
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
