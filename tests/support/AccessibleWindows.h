// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Play.h"
#include "ProgramFixture.h"
#include "ui/exercise/ExerciseScreen.h"
#include "core/levels/LevelTable.h"
#include "ui/widgets/ClickLabel.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

// The windows a screen reader must be able to read, opened as a class uses
// them, and the controls in them that a pupil or a teacher acts on or reads.
namespace A11y {

// What a screen reader says for a widget, and what it adds after a pause.
inline QString name(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}
inline QString description(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

// Every button, text box, list, speed and candidate of the window, and the
// class and pupil name boxes, hidden ones included: each must be named.
inline QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> found;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->window() != window) // a popup or a dialog of its own
            continue;
        // Qt's own parts, such as the menu bar's overflow button, shown only
        // when the menus do not fit.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A table's headers and corner button: the reader hears them as
        // the table's own headers.
        if (qobject_cast<QAbstractItemView *>(w->parentWidget()))
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<ClickLabel *>(w)
            || w->objectName() == QLatin1String("lblClasse")
            || w->objectName() == QStringLiteral("lblNomElève"))
            found.append(w);
    }
    return found;
}

enum class Window {
    Main,
    Exercise,
    PupilDialog,
    PupilResults,
    ClassResults,
    Progress,
    ClassTable,
    WordsToRework,
    WordEditor,
    Durations,
    ReadingAids,
};

constexpr int kLevel = 4; // twelve candidates

// A class of two pupils, Léa Martin chosen by default, with results, and the
// words of level 4.
inline void writeClass()
{
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9" "a Martin\r\n");
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"),
                        {QStringLiteral("Léa Martin"), QStringLiteral("Paul")});
    WorkDir::writeLines(QStringLiteral("Léa Martin.txt"),
                        {QStringLiteral("   4         85         07/03/2007               rapide")});
    const Level &level = Levels::level(kLevel);
    QStringList words;
    for (int g = 1; g <= level.groups; ++g)
        for (int k = 1; k <= level.positions; ++k)
            words << QStringLiteral("m%1o%2").arg(g, 2, 10, QLatin1Char('0')).arg(k);
    WorkDir::writeLines(QStringLiteral("Fichier%1.txt").arg(kLevel), words);
}

// Opens the window in the started program and returns it, null when it
// would not open. The exercise screen stands on its candidates.
inline QWidget *open(ProgramFixture &run, Window which)
{
    switch (which) {
    case Window::Main:
        return run.main();
    case Window::Exercise: {
        QTest::mouseClick(child<QAbstractButton>(run.main(), QStringLiteral("cmd%1").arg(kLevel)),
                          Qt::LeftButton);
        ExerciseScreen *screen = run.program.exerciseScreen(kLevel);
        if (!screen)
            return nullptr;
        QTest::mouseClick(child<QLabel>(screen, QStringLiteral("Critère0")), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(screen, QStringLiteral("CmdCommencer")),
                          Qt::LeftButton);
        Play::toCandidates(screen->engine());
        return screen;
    }
    case Window::PupilDialog:
        return run.openPupilDialog();
    case Window::PupilResults:
        run.item("mnuLectRésultElève")->trigger();
        return ProgramFixture::window(QStringLiteral("frmLecRésElCh"));
    case Window::ClassResults: {
        run.unlock();
        run.item("mnuLectRésultElèves")->trigger();
        QWidget *w = ProgramFixture::window(QStringLiteral("frmLectRésultElèves"));
        if (!w)
            return nullptr;
        QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("txtNiveau")), QStringLiteral("4"));
        QTest::mouseClick(child<QAbstractButton>(w, QStringLiteral("cmdAfficher")), Qt::LeftButton);
        return w;
    }
    case Window::Progress:
        run.item("mnuProgrèsElève")->trigger();
        return ProgramFixture::window(QStringLiteral("frmProgrèsElève"));
    case Window::ClassTable:
        run.unlock();
        run.item("mnuTableauClasse")->trigger();
        return ProgramFixture::window(QStringLiteral("frmTableauClasse"));
    case Window::WordsToRework:
        run.unlock();
        run.item("mnuMotsÀRetravailler")->trigger();
        return ProgramFixture::window(QStringLiteral("frmMotsÀRetravailler"));
    case Window::WordEditor: {
        run.unlock();
        const QList<QAction *> levels = run.item("mnuChanger")->menu()->actions();
        if (levels.size() < kLevel)
            return nullptr;
        levels.at(kLevel - 1)->trigger();
        return ProgramFixture::window(QStringLiteral("frmChange%1").arg(kLevel));
    }
    case Window::Durations:
        run.unlock();
        run.item("mnuDuréeAffichage")->trigger();
        return ProgramFixture::window(QStringLiteral("frmDuréeAffichage"));
    case Window::ReadingAids:
        run.unlock();
        run.item("mnuAidesLecture")->trigger();
        return ProgramFixture::window(QStringLiteral("frmAidesLecture"));
    }
    return nullptr;
}

} // namespace A11y
