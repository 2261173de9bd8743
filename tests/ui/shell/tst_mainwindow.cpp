// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "ProgramFixture.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Scaler.h"
#include "ui/shell/Program.h"
#include "core/platform/GuideFiles.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The start page: start-up, default pupil, class and pupil items, blink,
// level buttons and quitting.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startup_data();
    void startup();
    void fixedTextsAndMenus();
    void defaultPupilSetAndRemoved();
    void pupilItemWithoutClass();
    void classItemKeepsLevelButtons();
    void titleBlinks();
    void levelButtons();
    void closingTheMainWindowClosesEverything();
    void mainWindowWaitsForEveryBlockingWindow();
    void hintShownExactlyWhileNoPupil();
    void hintFitsAtEveryScale();
    void firstStartSaysWhereTheTeacherBegins();

private:
    // Looks up a menu action by object name, decoding the name as UTF-8 because most names carry
    // accented letters; a wrong name yields null, and the callers use the result without checking
    // it.
    static QAction *item(MainWindow *w, const char *name)
    {
        return w->findChild<QAction *>(QString::fromUtf8(name));
    }
    // Same lookup for the level and dialog buttons, which take a QString because their names are
    // built with arg().
    static QPushButton *button(MainWindow *w, const QString &name)
    {
        return w->findChild<QPushButton *>(name);
    }
};

// Each row gives the bytes written to DEFAUT.txt and what the start page must show: class label,
// pupil label, whether levels are open, and whether the no-pupil hint shows.
void TestMainWindow::startup_data()
{
    QTest::addColumn<QByteArray>("defaut"); // "-" for no file
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("eleve");
    QTest::addColumn<bool>("levels");
    QTest::addColumn<bool>("hint");
    QTest::newRow("no file") << QByteArray("-") << "" << "" << false << true;
    // The pupil line holds the single byte 0xE9, and the label must read it as é, so this row also
    // checks how the file is decoded.
    QTest::newRow("class and pupil") << QByteArray("CM1\r\nZo\xE9 Martin\r\n") << "CM1" << "Zoé Martin"
                                     << true << false;
    // A class with no pupil, or with no second line at all, still opens the levels, but the hint
    // stays because the pupil is empty.
    QTest::newRow("empty pupil") << QByteArray("CM1\r\n\r\n") << "CM1" << "" << true << true;
    QTest::newRow("one line only") << QByteArray("CM1") << "CM1" << "" << true << true;
}

void TestMainWindow::startup()
{
    QFETCH(QByteArray, defaut);
    QFETCH(QString, classe);
    QFETCH(QString, eleve);
    QFETCH(bool, levels);
    QFETCH(bool, hint);
    ProgramFixture f;
    // Only rows other than "-" write the file, so the first row starts with no DEFAUT.txt at all.
    if (defaut != "-")
        WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), defaut);
    f.start();
    MainWindow *w = f.main();
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblClasse"))->text(), classe);
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblNomElève"))->text(), eleve);
    // All ten level buttons, cmd1 to cmd10, share one enabled state, which equals the
    // pupil-results item's state.
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(button(w, QStringLiteral("cmd%1").arg(i))->isEnabled(), levels);
    QCOMPARE(item(w, "mnuLectRésultElève")->isEnabled(), levels);
    // Whatever the row, these eight items start disabled; the failing name is printed so the one
    // at fault is known.
    for (const char *name : {"mnuChanger", "mnuImpRésultElèveChoisi", "mnuSupRésultElevChoisi",
                             "mnuLectRésultElèves", "mnuImpRésultatsElèves", "mnuSuppRésultatsElèves",
                             "mnuEleveDefaut", "mnuEnleverEleveDefaut"})
        QVERIFY2(!item(w, name)->isEnabled(), name);
    // isVisibleTo checks the label's own visibility inside the main window, so the result does not
    // depend on whether the window itself is on screen.
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label10"))->isVisibleTo(w), hint);
    QVERIFY(!item(w, "mnuSons")->isChecked());
}

void TestMainWindow::fixedTextsAndMenus()
{
    ProgramFixture f;
    f.start();
    MainWindow *w = f.main();
    QCOMPARE(w->objectName(), QStringLiteral("frmDébut"));
    QCOMPARE(w->windowTitle(), QStringLiteral("CLIGNOMOT     Février 2007"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblTitre"))->text(), QStringLiteral(" CLIGNOMOT "));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Trouver un mot parmi 12 mots de même longueur (première lettre différente)"));
    QCOMPARE(item(w, "mnuSuppRésultatsElèves")->text(),
             QStringLiteral("Suppression des résultats de &tous les élèves de la classe choisie"));
    QCOMPARE(item(w, "mnuChanger")->text(), QStringLiteral("Changer des mots ou phrases du niveau"));
    QCOMPARE(item(w, "mnuNiveau10")->text(), QStringLiteral("10"));
    QVERIFY(item(w, "mnuSép")->isSeparator());
    // Each trigger flips the classroom sound setting, so two triggers bring it back to off.
    item(w, "mnuSons")->trigger();
    QVERIFY(f.classroom().soundsOn());
    item(w, "mnuSons")->trigger();
    QVERIFY(!f.classroom().soundsOn());
}

void TestMainWindow::defaultPupilSetAndRemoved()
{
    ProgramFixture f;
    // The old file has an extra third line, so the later comparison shows the whole file is
    // rewritten, not patched.
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "old\r\nold\r\nextra\r\n");
    f.start();
    MainWindow *w = f.main();
    f.classroom().setClassName(QStringLiteral("CE2 B"));
    f.classroom().setPupilName(QString());
    f.menuEvents([](MenuState &m) { m.rightPassword(false, true); });
    QVERIFY(item(w, "mnuEleveDefaut")->isEnabled());
    QVERIFY(!item(w, "mnuImpRésultElèveChoisi")->isEnabled());

    item(w, "mnuEleveDefaut")->trigger();
    // Saved as the class, CRLF, an empty pupil line, then CRLF; once saved, the same item disables
    // itself.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DEFAUT.txt")), QByteArray("CE2 B\r\n\r\n"));
    QVERIFY(item(w, "mnuLectRésultElève")->isEnabled());
    QVERIFY(!item(w, "mnuEleveDefaut")->isEnabled());
    QVERIFY(!item(w, "mnuLectRésultElèves")->isEnabled());
    QVERIFY(item(w, "mnuChanger")->isEnabled());

    f.menuEvents([](MenuState &m) { m.rightPassword(true, true); });
    item(w, "mnuEnleverEleveDefaut")->trigger();
    // Removal deletes the file but leaves the current class shown.
    QVERIFY(!QFile::exists(QStringLiteral("DEFAUT.txt")));
    QVERIFY(!item(w, "mnuLectRésultElève")->isEnabled());
    QVERIFY(!item(w, "mnuSupRésultElevChoisi")->isEnabled());
    QCOMPARE(w->className(), QStringLiteral("CE2 B"));
}

// The pupil name is set directly on the classroom; triggering the pupil item with no class must
// show exactly one error message, show no pupil, and keep level 1 closed.
void TestMainWindow::pupilItemWithoutClass()
{
    ProgramFixture f;
    f.start();
    MainWindow *w = f.main();
    f.classroom().setPupilName(QStringLiteral("Zoé"));
    item(w, "mnuEntChoixElève")->trigger();
    QCOMPARE(f.ts.messages.shown.size(), 1);
    QCOMPARE(f.ts.messages.shown.at(0).kind, QStringLiteral("error"));
    QCOMPARE(f.ts.messages.shown.at(0).title, QStringLiteral("Erreur"));
    QCOMPARE(f.ts.messages.shown.at(0).text, QStringLiteral("Vous n'avez pas choisi la classe !"));
    QCOMPARE(w->pupilName(), QString());
    QVERIFY(!button(w, QStringLiteral("cmd1"))->isEnabled());
}

void TestMainWindow::classItemKeepsLevelButtons()
{
    ProgramFixture f;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nZoé\r\n");
    f.start();
    MainWindow *w = f.main();
    // Opening the class dialog empties both class and pupil at once, which also closes the pupil
    // results item.
    item(w, "mnuEntChoixClasse")->trigger();
    QCOMPARE(w->className(), QString());
    QCOMPARE(w->pupilName(), QString());
    QVERIFY(!item(w, "mnuLectRésultElève")->isEnabled());
    QVERIFY(button(w, QStringLiteral("cmd4"))->isEnabledTo(w)); // the class dialog disables the window itself
}

void TestMainWindow::titleBlinks()
{
    ProgramFixture f;
    f.start();
    MainWindow *w = f.main();
    // The cast takes for granted that the fixture gives the window a ManualTicker, so the test
    // drives each tick by hand with fire().
    auto *timer = static_cast<ManualTicker *>(w->blinkTimer());
    QCOMPARE(timer->interval(), 500);
    auto *title = w->findChild<QLabel *>(QStringLiteral("lblTitre"));
    const auto colour = [title] { return Look::textColour(title); };
    // The colour is read from the label's style, so each read follows ensurePolished to pick up
    // the change made by the tick.
    title->ensurePolished();
    QCOMPARE(colour(), QColor(255, 0, 0));
    timer->fire();
    title->ensurePolished();
    QCOMPARE(colour(), QColor(0, 0, 255));
    timer->fire();
    title->ensurePolished();
    QCOMPARE(colour(), QColor(255, 0, 0));
    // Far past the largest value of the count, the colours still alternate.
    QColor last = colour();
    // 70000 ticks: every tick must change the colour, so any wrap of a counter that broke the odd
    // and even alternation fails here.
    for (int i = 0; i < 70000; ++i) {
        timer->fire();
        title->ensurePolished();
        const QColor now = colour();
        QVERIFY(now != last);
        last = now;
    }
}

void TestMainWindow::levelButtons()
{
    ProgramFixture f;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nZoé\r\n");
    f.start();
    MainWindow *w = f.main();
    // Shown so that the mouse clicks reach the buttons.
    w->show();
    QTest::mouseClick(button(w, QStringLiteral("cmd2")), Qt::LeftButton);
    QTest::mouseClick(button(w, QStringLiteral("cmd10")), Qt::LeftButton);
    // Two level screens may be open together, and the main window stays enabled while they are.
    QVERIFY(f.program.exerciseScreen(2) && f.program.exerciseScreen(2)->isVisible());
    QVERIFY(f.program.exerciseScreen(10) && f.program.exerciseScreen(10)->isVisible());
    QCOMPARE(f.program.exerciseScreen(10)->objectName(), QStringLiteral("frmNiv10"));
    QVERIFY(w->isEnabled());
    // After opening the screens, focus goes back to the first level button.
    QCOMPARE(w->focusWidget(), button(w, QStringLiteral("cmd1")));
    ExerciseScreen *two = f.program.exerciseScreen(2);
    two->hide();
    QTest::mouseClick(button(w, QStringLiteral("cmd2")), Qt::LeftButton);
    QCOMPARE(f.program.exerciseScreen(2), two); // the same screen comes back
    QVERIFY(two->isVisible());
}

void TestMainWindow::closingTheMainWindowClosesEverything()
{
    ProgramFixture f;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nZoé\r\n");
    f.start();
    MainWindow *w = f.main();
    f.program.openExercise(1);
    f.program.openExercise(5);
    QPointer<ExerciseScreen> one = f.program.exerciseScreen(1);
    QPointer<ExerciseScreen> five = f.program.exerciseScreen(5);
    item(w, "mnuQuitter")->trigger();
    // Screens deleted with deleteLater go only when deferred deletes are sent; without this line
    // the QPointers would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->isVisible());
    QVERIFY(one.isNull());
    QVERIFY(five.isNull());
}

void TestMainWindow::mainWindowWaitsForEveryBlockingWindow()
{
    ProgramFixture f;
    f.start();
    MainWindow *w = f.main();
    // Finds a visible top-level window by object name, so a dialog that was closed but not yet
    // deleted is not found.
    const auto window = [](const char *name) -> QWidget * {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromUtf8(name) && top->isVisible())
                return top;
        return nullptr;
    };
    // The password dialog is open when a second blocking window opens over
    // the main window (an exercise screen stays usable meanwhile).
    item(w, "mnuMotDePasse")->trigger();
    QWidget *password = window("frmMotDePasse");
    QVERIFY(password);
    // About opens over the password dialog; closing it must leave the main window disabled, so the
    // window stays disabled while either blocking window is open.
    f.program.openAbout();
    QWidget *about = window("frmApropos");
    QVERIFY(about);
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!w->isEnabled()); // the password dialog still holds it
    QTest::mouseClick(password->findChild<QPushButton *>(QStringLiteral("cmdAnnuler")), Qt::LeftButton);
    QVERIFY(w->isEnabled());
}

void TestMainWindow::hintShownExactlyWhileNoPupil()
{
    ProgramFixture f;
    // The pupil list of class CM1, from which Paul is picked below.
    WorkDir::writeBytes(QStringLiteral("ELEVESCM1.txt"), "Anne\r\nPaul\r\n");
    f.start();
    QLabel *hint = child<QLabel>(f.main(), QStringLiteral("Label10"));
    QVERIFY(hint->isVisibleTo(f.main()));

    // Choosing a class alone leaves the pupil empty, so the hint stays.
    Drive::addAndChoose(f.openClassDialog(), QStringLiteral("CM1"));
    QVERIFY(hint->isVisibleTo(f.main()));
    NameDialog *pupils = f.openPupilDialog();
    QVERIFY(Drive::clickEntry(pupils, QStringLiteral("Paul")));
    Drive::click(pupils, "cmdOK");
    QCOMPARE(f.main()->pupilName(), QStringLiteral("Paul"));
    QVERIFY(!hint->isVisibleTo(f.main()));

    // Choosing the class again empties the pupil: the hint is true again.
    f.openClassDialog();
    QVERIFY(hint->isVisibleTo(f.main()));
}

void TestMainWindow::hintFitsAtEveryScale()
{
    ProgramFixture f;
    f.start();
    QLabel *hint = child<QLabel>(f.main(), QStringLiteral("Label10"));
    // The scaler resizes the central widget's contents, fonts included, by the factor applied to
    // it.
    Scaler scaler(f.main()->centralWidget());
    // From a small netbook to a board, and the odd factors in between.
    for (int percent = 50; percent <= 300; ++percent) {
        const double factor = percent / 100.0;
        scaler.apply(factor);
        // The lines as the label breaks them: whole words inside the box,
        // with a little air on each side.
        const QRect box = hint->contentsRect();
        // The text wraps at the contents width less the label's margin on both sides, as the label
        // itself wraps it.
        const int wrap = box.width() - 2 * hint->margin();
        const QRect drawn = hint->fontMetrics().boundingRect(
            QRect(0, 0, wrap, 0), Qt::TextWordWrap | Qt::AlignCenter, hint->text());
        // Two pixels of air are kept on every side, for example a 300x80 box leaves 296x76 for the
        // text.
        const QSize room = box.size() - QSize(4, 4);
        QVERIFY2(drawn.width() <= room.width() && drawn.height() <= room.height(),
                 qPrintable(QStringLiteral("factor %1: %2x%3 in %4x%5")
                                .arg(factor)
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(room.width())
                                .arg(room.height())));
        // Never smaller than it needs to be: at the design size the design font.
        if (factor == 1.0)
            QCOMPARE(hint->font().pointSizeF(), Look::times(14, true).pointSizeF());
    }
}

// No class yet: one line tells the teacher that the greyed items open with
// the password the guide gives, and where that guide is; it goes once a
// class is listed, and a school's next mornings never show it.
void TestMainWindow::firstStartSaysWhereTheTeacherBegins()
{
    // The guide is looked for beside the program as installed.
    QTemporaryDir install;
    const QDir root(install.path());
    // A fake install with bin beside share/doc/clignomot, where the guide is looked for.
    QVERIFY(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/doc/clignomot")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    // With no guide file the lookup gives an empty string; with only guide.md it gives that file;
    // once guide.html exists too, the HTML page wins.
    QCOMPARE(GuideFiles::installed(bin), QString());
    WorkDir::writeBytes(root.filePath(QStringLiteral("share/doc/clignomot/guide.md")), "# Guide\n");
    QCOMPARE(GuideFiles::installed(bin), root.filePath(QStringLiteral("share/doc/clignomot/guide.md")));
    WorkDir::writeBytes(root.filePath(QStringLiteral("share/doc/clignomot/guide.html")), "<html/>");
    const QString page = root.filePath(QStringLiteral("share/doc/clignomot/guide.html"));
    QCOMPARE(GuideFiles::installed(bin), page);
    // The path is put at the end of the fixed sentence as it is given.
    QCOMPARE(MainWindow::firstStartText(page),
             QStringLiteral("Enseignant : vos menus, grisés, s'ouvrent avec votre mot de passe, "
                            "donné dans votre guide : %1")
                 .arg(page));

    {
        ProgramFixture f;
        f.start();
        auto *line = child<QLabel>(f.main(), QStringLiteral("lblPremierDépart"));
        QVERIFY(line->isVisibleTo(f.main()));
        // With no class file at start, the line shows, with whatever guide path the default lookup
        // finds.
        QCOMPARE(line->text(), MainWindow::firstStartText(GuideFiles::installed()));
        // On one line at the design size, with the guide where a package puts it.
        const QString installed = QStringLiteral("/usr/share/doc/clignomot/guide.html");
        // Measured with the packaged path rather than the one found here, so the check does not
        // hang on the test machine's install.
        const int wide = line->fontMetrics().horizontalAdvance(MainWindow::firstStartText(installed));
        QVERIFY2(wide <= line->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(wide).arg(line->contentsRect().width())));
        QVERIFY(line->fontMetrics().height() <= line->contentsRect().height());
        // Wherever the guide is, the whole path shows.
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
        // The line must end inside the central widget and overlap no other visible widget; a
        // failure prints the name of the widget in the way.
        QVERIFY(line->geometry().bottom() < f.main()->centralWidget()->height());
        for (QWidget *other : f.main()->centralWidget()->findChildren<QWidget *>())
            if (other != line && other->isVisibleTo(f.main()))
                QVERIFY2(!other->geometry().intersects(line->geometry()), qPrintable(other->objectName()));

        Drive::addAndChoose(f.openClassDialog(), QStringLiteral("CM1"));
        QVERIFY(!line->isVisibleTo(f.main()));
    }
    // Made only after the first fixture's block ends, and with a class already listed before
    // start, as on any later morning.
    ProgramFixture next;
    WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), "CM1\r\n");
    next.start();
    QVERIFY(!child<QLabel>(next.main(), QStringLiteral("lblPremierDépart"))->isVisibleTo(next.main()));
}

// Builds the application and runs each private slot in turn; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
