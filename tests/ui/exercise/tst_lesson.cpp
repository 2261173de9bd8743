// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson at the board through the real windows, on the screen the test
// runs on (1920 x 1080, and 1024 x 768): the teacher paces five trials by
// keys and by clicks, the items are sized for the back of the room, and
// nothing in the data folder changes.
#include "FolderSnapshot.h"
#include "Play.h"
#include "ProgramFixture.h"
#include "ui/exercise/LessonDialog.h"
#include "ui/exercise/LessonScreen.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Level 10's list: ten groups of eight sentences.
void writeLevel10()
{
    QStringList lines;
    for (int g = 1; g <= 10; ++g)
        for (int k = 1; k <= 8; ++k)
            lines.append(QStringLiteral("Le petit chat gris %1 dort au soleil sur le mur %2.").arg(g).arg(k));
    WorkDir::writeLines(QStringLiteral("Fichier10.txt"), lines);
}
} // namespace

class TestLesson : public QObject
{
    Q_OBJECT
private slots:
    void pacedByTheTeacher_data();
    void pacedByTheTeacher();
    void untimedAndTheClassAids();
};

void TestLesson::pacedByTheTeacher_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("share");
    QTest::newRow("words, level 1") << 1 << 0.07;
    QTest::newRow("sentences, level 10") << 10 << 0.05;
}

void TestLesson::pacedByTheTeacher()
{
    QFETCH(int, level);
    QFETCH(double, share);
    ProgramFixture run;
    Play::writeLevel1();
    writeLevel10();
    run.start();
    run.classroom().setClassName(QStringLiteral("CM1"));
    run.unlock();
    const auto before = folderSnapshot();
    QSignalSpy acted(&run.classroom(), &Classroom::teacherActed);

    // Options, "Leçon au tableau…": the level, "très rapide".
    QAction *item = run.item("mnuLeçonTableau");
    QVERIFY(item->isEnabled());
    item->trigger();
    auto *dialog = qobject_cast<LessonDialog *>(ProgramFixture::window(QStringLiteral("frmLeçon")));
    QVERIFY(dialog);
    child<QComboBox>(dialog, QStringLiteral("cboNiveau"))->setCurrentIndex(level - 1);
    child<QRadioButton>(dialog, QStringLiteral("optTrèsRapide"))->click();
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdCommencer")), Qt::LeftButton);

    LessonScreen *lesson = run.program.lessonScreen();
    QVERIFY(lesson && lesson->isVisible());
    const QRect screen = lesson->screen()->geometry();
    QCOMPARE(lesson->geometry(), screen);
    QVERIFY(lesson->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(QTest::qWaitForWindowExposed(lesson));
    QCOMPARE(lesson->engine().level().number, level);

    // Every control a finger can hit: 48 pixels at 1080 lines.
    for (const char *name : {"cmdSuivant", "cmdRéponse", "cmdFinLeçon"})
        QVERIFY2(child<QPushButton>(lesson, QString::fromUtf8(name))->height() >= 48.0 * screen.height() / 1080,
                 name);
    auto *flashed = child<QLabel>(lesson, QStringLiteral("lblMotDép"));
    auto *display = Play::manual(lesson->engine().displayTimer());
    for (int trial = 1; trial <= 5; ++trial) {
        // Odd trials by the keyboard, even ones by the buttons.
        if (trial % 2)
            QTest::keyClick(lesson, trial == 3 ? Qt::Key_Return : Qt::Key_Space);
        else
            QTest::mouseClick(child<QPushButton>(lesson, QStringLiteral("cmdSuivant")), Qt::LeftButton);
        QCOMPARE(lesson->engine().trial(), trial);
        QCOMPARE(display->interval(), Levels::level(level).fastIntervalMs);
        display->fire();
        const QString shown = lesson->engine().currentDraw().flashed;
        QCOMPARE(flashed->text(), shown);
        // Sized for the back of the room, on at most two lines.
        const QFontMetrics metrics(flashed->font());
        QVERIFY2(metrics.xHeight() >= share * screen.height(),
                 qPrintable(QStringLiteral("%1 px").arg(metrics.xHeight())));
        const int height = metrics.boundingRect(QRect(0, 0, flashed->width(), 10000),
                                                Qt::TextWordWrap, shown).height();
        QVERIFY(height <= 2 * metrics.lineSpacing());
        QVERIFY(height <= flashed->height());
        // The teacher cannot cut the flash short.
        QTest::keyClick(lesson, Qt::Key_Space);
        QCOMPARE(lesson->engine().trial(), trial);
        display->fire();
        QCOMPARE(flashed->text(), QString());

        const int right = int(lesson->engine().boxTexts().indexOf(lesson->engine().currentDraw().answer));
        auto *rightBox = child<QLabel>(lesson, QStringLiteral("lblMotFin%1").arg(right));
        QCOMPARE(rightBox->text(), lesson->engine().currentDraw().answer);
        // Each candidate whole in its box.
        QVERIFY(QFontMetrics(rightBox->font()).horizontalAdvance(rightBox->text()) <= rightBox->width());
        if (trial == 2) {
            // A pupil touches a wrong candidate, then the right one.
            const int wrong = (right + 1) % Levels::level(level).candidates;
            QTest::mouseClick(child<QLabel>(lesson, QStringLiteral("lblMotFin%1").arg(wrong)), Qt::LeftButton);
            QCOMPARE(lesson->engine().frames().at(wrong), LessonEngine::Frame::Red);
            QTest::mouseClick(rightBox, Qt::LeftButton);
            QCOMPARE(lesson->engine().frames().at(right), LessonEngine::Frame::Green);
            QVERIFY(child<QFrame>(lesson, QStringLiteral("CadreMotFin%1").arg(right))->isVisible());
        } else if (trial == 4) {
            QTest::mouseClick(child<QPushButton>(lesson, QStringLiteral("cmdRéponse")), Qt::LeftButton);
            QCOMPARE(lesson->engine().frames().at(right), LessonEngine::Frame::Blue);
        } else {
            QTest::keyClick(lesson, Qt::Key_A);
            QCOMPARE(lesson->engine().frames().at(right), LessonEngine::Frame::Blue);
        }
    }
    // Every key and touch was the teacher's.
    QVERIFY(acted.size() >= 15);
    QTest::keyClick(lesson, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!run.program.lessonScreen());
    QCOMPARE(folderSnapshot(), before);
}

// Without a time limit Space hides the item; the class's reading aids draw
// the items.
void TestLesson::untimedAndTheClassAids()
{
    ProgramFixture run;
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("AIDES.ini"), "[classe CM1]\r\nsyllabes=oui\r\npolice=habituelle\r\n"
                                                     "espacement=normal\r\nvoix=non\r\n");
    run.start();
    run.classroom().setClassName(QStringLiteral("CM1"));
    run.unlock();
    const auto before = folderSnapshot();
    run.item("mnuLeçonTableau")->trigger();
    auto *dialog = qobject_cast<LessonDialog *>(ProgramFixture::window(QStringLiteral("frmLeçon")));
    QVERIFY(dialog);
    child<QRadioButton>(dialog, QStringLiteral("optSansLimite"))->click();
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdCommencer")), Qt::LeftButton);
    LessonScreen *lesson = run.program.lessonScreen();
    QVERIFY(lesson);
    auto *flashed = child<QLabel>(lesson, QStringLiteral("lblMotDép"));

    QTest::keyClick(lesson, Qt::Key_Space);
    Play::manual(lesson->engine().displayTimer())->fire();
    QCOMPARE(lesson->engine().phase(), LessonEngine::Phase::Flash);
    // Drawn with its syllables: a picture, not a text.
    QVERIFY(!flashed->pixmap().isNull());
    QVERIFY(flashed->text().isEmpty());
    // The item stays until the teacher hides it.
    QVERIFY(!Play::manual(lesson->engine().displayTimer())->isActive());
    QTest::keyClick(lesson, Qt::Key_Space);
    QCOMPARE(lesson->engine().phase(), LessonEngine::Phase::Candidates);
    QVERIFY(flashed->pixmap().isNull());
    QVERIFY(!child<QLabel>(lesson, QStringLiteral("lblMotFin0"))->pixmap().isNull());
    QTest::mouseClick(child<QPushButton>(lesson, QStringLiteral("cmdFinLeçon")), Qt::LeftButton);
    QCOMPARE(folderSnapshot(), before);
}

QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
