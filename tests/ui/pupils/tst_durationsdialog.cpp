// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "ProgramFixture.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/pupils/DurationsDialog.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

// The teacher sets the flash durations of a class, then of one of its
// pupils, and brings both back to the usual speeds, through the real
// windows; each exercise screen opened afterwards shows what is in force.
class TestDurationsDialog : public QObject
{
    Q_OBJECT
private slots:
    void classThenPupilThenBackToUsual();
    void typedOutOfRangeIsRefused_data();
    void typedOutOfRangeIsRefused();
};

namespace {
QWidget *openDialog(ProgramFixture &run)
{
    run.item("mnuDuréeAffichage")->trigger();
    return ProgramFixture::window(QStringLiteral("frmDuréeAffichage"));
}

// A radio button takes clicks on its circle and its text only, at its left
// in a row wider than both.
void click(QWidget *dialog, const char *name)
{
    auto *button = child<QAbstractButton>(dialog, QString::fromUtf8(name));
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(6, button->height() / 2)
                                                           : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// The speeds shown on a level-1 screen opened now, as "label|label|label"
// for those a pupil can choose.
QString speedsOnScreen(ProgramFixture &run)
{
    if (ExerciseScreen *open = run.program.exerciseScreen(1)) {
        open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    run.program.openExercise(1);
    ExerciseScreen *screen = run.program.exerciseScreen(1);
    QStringList shown;
    for (int i = 0; i < 3; ++i)
        if (auto *speed = child<QLabel>(screen, QStringLiteral("Critère%1").arg(i)); speed->isVisible())
            shown.append(speed->text());
    return shown.join(u'|');
}

void typeDuration(QWidget *dialog, const char *name, const QString &ms)
{
    auto *box = child<QSpinBox>(dialog, QString::fromUtf8(name));
    QVERIFY(box->isEnabled());
    box->selectAll();
    QTest::keyClicks(box, ms);
}
} // namespace

void TestDurationsDialog::classThenPupilThenBackToUsual()
{
    ProgramFixture run;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léo"), QStringLiteral("Paul")});
    Play::writeLevel1();
    run.start();
    QCOMPARE(speedsOnScreen(run), QStringLiteral("rapide|très rapide|à ma vitesse"));
    run.unlock();

    // The whole class: 1500 ms and 1200 ms.
    QWidget *dialog = openDialog(run);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Durée d'affichage des mots"));
    // The chosen pupil comes first, following the class.
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optElève"))->isChecked());
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optCommeClasse"))->isChecked());
    QVERIFY(!child<QSpinBox>(dialog, QStringLiteral("txtDuréeRapide"))->isEnabled());
    click(dialog, "optClasse");
    QVERIFY(!child<QRadioButton>(dialog, QStringLiteral("optCommeClasse"))->isVisible());
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optHabituelles"))->isChecked());
    click(dialog, "optFixes");
    typeDuration(dialog, "txtDuréeRapide", QStringLiteral("1500"));
    typeDuration(dialog, "txtDuréeTrèsRapide", QStringLiteral("1200"));
    click(dialog, "cmdOK");
    QVERIFY(!ProgramFixture::window(QStringLiteral("frmDuréeAffichage")));
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DUREES.txt")), QByteArray("classe\tCM1\t1500\t1200\r\n"));
    QCOMPARE(speedsOnScreen(run), QStringLiteral("1500 ms|1200 ms|à ma vitesse"));

    // Léo alone: no time limit.
    dialog = openDialog(run);
    QVERIFY(dialog);
    QCOMPARE(child<QRadioButton>(dialog, QStringLiteral("optCommeClasse"))->text(),
             QStringLiteral("Comme la classe (1500 ms et 1200 ms)"));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblEnVigueur"))->text(),
             QStringLiteral("En ce moment, pour Léo : 1500 ms et 1200 ms (le réglage de la classe)."));
    click(dialog, "optSansLimite");
    click(dialog, "cmdOK");
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DUREES.txt")),
             QByteArray("classe\tCM1\t1500\t1200\r\n\xE9l\xE8ve\tL\xE9o\tsans limite\r\n"));
    QCOMPARE(speedsOnScreen(run), QStringLiteral("sans limite de temps"));
    // Another pupil of the class keeps the class's durations.
    run.classroom().confirmPupil(QStringLiteral("Paul"), false);
    QCOMPARE(speedsOnScreen(run), QStringLiteral("1500 ms|1200 ms|à ma vitesse"));
    run.classroom().confirmPupil(QStringLiteral("Léo"), false);

    // Annuler changes nothing.
    dialog = openDialog(run);
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optSansLimite"))->isChecked());
    click(dialog, "optHabituelles");
    click(dialog, "cmdAnnuler");
    QCOMPARE(speedsOnScreen(run), QStringLiteral("sans limite de temps"));

    // Back: Léo follows the class again, and the class has the usual speeds.
    dialog = openDialog(run);
    click(dialog, "optCommeClasse");
    click(dialog, "cmdOK");
    QCOMPARE(speedsOnScreen(run), QStringLiteral("1500 ms|1200 ms|à ma vitesse"));
    dialog = openDialog(run);
    click(dialog, "optClasse");
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optFixes"))->isChecked());
    QCOMPARE(child<QSpinBox>(dialog, QStringLiteral("txtDuréeRapide"))->value(), 1500);
    click(dialog, "optHabituelles");
    click(dialog, "cmdOK");
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DUREES.txt")), QByteArray());
    QCOMPARE(speedsOnScreen(run), QStringLiteral("rapide|très rapide|à ma vitesse"));
    QVERIFY(run.errors().isEmpty());
}

void TestDurationsDialog::typedOutOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("5000 for rapide")
        << "txtDuréeRapide" << "5000"
        << "Durée à la place de « rapide » : 5000 ms ne convient pas. Tapez une durée de 100 à "
           "3000 ms (1000 ms font une seconde).";
    QTest::newRow("50 for très rapide")
        << "txtDuréeTrèsRapide" << "50"
        << "Durée à la place de « très rapide » : 50 ms ne convient pas. Tapez une durée de 100 "
           "à 3000 ms (1000 ms font une seconde).";
}

// A duration typed out of range stays as typed, and OK says the range and
// writes nothing; within the range it is taken.
void TestDurationsDialog::typedOutOfRangeIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ProgramFixture run;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    run.start();
    run.unlock();
    QWidget *dialog = openDialog(run);
    QVERIFY(dialog);
    click(dialog, "optClasse");
    click(dialog, "optFixes");
    typeDuration(dialog, box.toUtf8().constData(), typed);
    auto *spin = child<QSpinBox>(dialog, box);
    QCOMPARE(spin->cleanText(), typed);
    click(dialog, "cmdOK");
    QCOMPARE(run.errors(), QStringList{message});
    QCOMPARE(ProgramFixture::window(QStringLiteral("frmDuréeAffichage")), dialog);
    QCOMPARE(spin->cleanText(), typed);
    QVERIFY(spin->hasFocus() || !dialog->isActiveWindow());
    QVERIFY(!QFile::exists(QStringLiteral("DUREES.txt")));

    typeDuration(dialog, box.toUtf8().constData(), QStringLiteral("2500"));
    click(dialog, "cmdOK");
    QCOMPARE(run.errors().size(), 1);
    QVERIFY(!ProgramFixture::window(QStringLiteral("frmDuréeAffichage")));
    QVERIFY(WorkDir::readBytes(QStringLiteral("DUREES.txt")).contains("2500"));
}

QTEST_MAIN(TestDurationsDialog)
#include "tst_durationsdialog.moc"
