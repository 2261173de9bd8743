// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "ProgramFixture.h"
#include "core/classroom/TeacherTimeout.h"
#include "ui/shell/HelpWindow.h"
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

// The teacher's lock shows while it is open and closes at once, by itself
// after ten minutes, and at every start; F1 opens the guide.
class TestTeacherMode : public QObject
{
    Q_OBJECT
private slots:
    void lockClosesEveryItem_data();
    void lockClosesEveryItem();
    void modeShownWhileAnItemIsOpen();
    void startsLocked();
    void f1OpensTheGuideInFrench();
};

namespace {
// Every item the password opens, and the ones that come with it.
const char *const kTeacherItems[] = {
    "mnuChanger", "mnuImpRésultElèveChoisi", "mnuSupRésultElevChoisi", "mnuLectRésultElèves",
    "mnuImpRésultatsElèves", "mnuSuppRésultatsElèves", "mnuEleveDefaut", "mnuEnleverEleveDefaut",
    "mnuChangerMotDePasse", "mnuAnnonceLecteur", "mnuVerrouiller", "mnuMotsÀRetravailler",
    "mnuDuréeAffichage", "mnuModeElève", "mnuGérerListes"};

void startWithPupil(ProgramFixture &run)
{
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
    run.start();
}

QStringList openItems(ProgramFixture &run)
{
    QStringList open;
    for (const char *name : kTeacherItems)
        if (run.item(name)->isEnabled())
            open.append(QString::fromUtf8(name));
    return open;
}
} // namespace

void TestTeacherMode::lockClosesEveryItem_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Verrouiller") << "menu";
    QTest::newRow("the teacher-mode line") << "line";
    QTest::newRow("ten minutes without a teacher action") << "timeout";
}

void TestTeacherMode::lockClosesEveryItem()
{
    QFETCH(QString, how);
    ProgramFixture run;
    startWithPupil(run);
    QVERIFY(openItems(run).isEmpty());
    run.unlock();
    QCOMPARE(openItems(run).size(), int(std::size(kTeacherItems)));
    auto *timer = static_cast<ManualTicker *>(run.program.teacherTimeout().ticker());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10 * 60 * 1000);

    if (how == QLatin1String("menu")) {
        QCOMPARE(run.item("mnuVerrouiller")->text(), QStringLiteral("Verrouiller"));
        run.item("mnuVerrouiller")->trigger();
    } else if (how == QLatin1String("line")) {
        QTest::mouseClick(child<QLabel>(run.main(), QStringLiteral("lblModeEnseignant")),
                          Qt::LeftButton);
    } else {
        // A teacher action first: the lock waits ten minutes from there.
        run.item("mnuAnnonceLecteur")->trigger();
        QVERIFY(timer->isActive());
        timer->fire();
    }
    QCOMPARE(openItems(run), QStringList());
    QVERIFY(!child<QLabel>(run.main(), QStringLiteral("lblModeEnseignant"))->isVisible());
    QVERIFY(!timer->isActive());
    // The pupil's own items stay as they were.
    QVERIFY(run.item("mnuLectRésultElève")->isEnabled());
    QVERIFY(child<QWidget>(run.main(), QStringLiteral("cmd1"))->isEnabled());
}

void TestTeacherMode::modeShownWhileAnItemIsOpen()
{
    ProgramFixture run;
    startWithPupil(run);
    auto *line = child<QLabel>(run.main(), QStringLiteral("lblModeEnseignant"));
    // Shown exactly while some teacher item can be chosen, naming the ones
    // that can, in its box.
    const auto says = [&](const QString &text) {
        if (text.isEmpty()) {
            const QStringList open = openItems(run);
            const QStringList modeOnly{QStringLiteral("mnuVerrouiller"),
                                       QStringLiteral("mnuModeElève")};
            QVERIFY2(open.isEmpty() || open == modeOnly, qPrintable(open.join(u' ')));
            QVERIFY2(!line->isVisible(), qPrintable(line->text()));
            return;
        }
        QVERIFY(!openItems(run).isEmpty());
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), text);
        const QRect box = line->contentsRect();
        QVERIFY2(line->heightForWidth(box.width()) <= box.height(), qPrintable(text));
    };
    says(QString());
    run.unlock();
    says(QStringLiteral("Mode enseignant : changer des mots, résultats de l'élève, résultats de "
                        "la classe, élève par défaut"));

    // Setting the default pupil locks the results and the default-pupil
    // items: what stays open is said.
    run.item("mnuEleveDefaut")->trigger();
    says(QStringLiteral("Mode enseignant : changer des mots"));

    // Leaving a word editor by Quitter locks the word lists.
    Play::writeLevel1();
    run.ts.messages.questionDefault = true; // saved as it is
    run.item("mnuNiveau1")->trigger();
    QWidget *editor = ProgramFixture::window(QStringLiteral("frmChange1"));
    QVERIFY(editor);
    QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("cmdEnregistrer")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("cmdQuitter")), Qt::LeftButton);
    QVERIFY(!run.item("mnuChanger")->isEnabled());
    // « Mode élève » stays open but only locks more: no line for it alone.
    QVERIFY(run.item("mnuModeElève")->isEnabled());
    says(QString());

    run.unlock();
    run.item("mnuVerrouiller")->trigger();
    says(QString());
    QVERIFY(openItems(run).isEmpty());
    QVERIFY(!run.item("mnuVerrouiller")->isEnabled());
}

void TestTeacherMode::startsLocked()
{
    ProgramFixture run;
    startWithPupil(run);
    run.unlock();
    // A new start, as the next morning: the lock is closed.
    run.classroom().startup(QStringLiteral("CM1"), QStringLiteral("Léo"), true);
    QCOMPARE(openItems(run), QStringList());
    QVERIFY(!run.program.teacherTimeout().ticker()->isActive());
}

void TestTeacherMode::f1OpensTheGuideInFrench()
{
    ProgramFixture run;
    startWithPupil(run);
    QCOMPARE(run.item("mnuAide")->text(), QStringLiteral("Aide (F1)"));
    run.unlock(); // the teacher's guide is for the teacher mode
    QTest::keyClick(run.main(), Qt::Key_F1);
    HelpWindow *help = run.program.helpWindow();
    QVERIFY(help && help->isVisible());
    const QString text = child<QTextBrowser>(help, QStringLiteral("txtAide"))->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Guide de l'enseignant")));
    QVERIFY(text.contains(QStringLiteral("élève")));
    QCOMPARE(help->currentSection(), QStringLiteral("Qu'est-ce que Clignomot ?"));

    // From an exercise screen, at the exercises' section.
    QTest::mouseClick(child<QWidget>(run.main(), QStringLiteral("cmd4")), Qt::LeftButton);
    QWidget *screen = ProgramFixture::window(QStringLiteral("frmNiveau4"));
    QVERIFY(screen);
    QTest::keyClick(screen, Qt::Key_F1);
    QCOMPARE(help->currentSection(), QStringLiteral("Les dix exercices"));
}

QTEST_MAIN(TestTeacherMode)
#include "tst_teachermode.moc"
