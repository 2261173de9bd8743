// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Doubles.h"
#include "WorkDir.h"
#include "core/classroom/Classroom.h"
#include "ui/pupils/ClassDialog.h"
#include "ui/pupils/PupilDialog.h"
#include "ui/pupils/Pupils.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include <QAction>
#include <QApplication>
#include <QTest>
#include <functional>
#include <source_location>

// The named child of a window. A missing one fails the test with its name
// and stops it there, rather than handing the test a null pointer.
template <typename T = QWidget>
T *child(const QObject *parent, const QString &name,
         const std::source_location where = std::source_location::current())
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    if (!found) {
        const QByteArray message = "no control named " + name.toUtf8() + " in "
                                   + (parent ? parent->objectName().toUtf8() : QByteArray("null"));
        QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
        qFatal("%s", message.constData());
    }
    return found;
}

// Runs events of the items' table from where they stand, for a test that
// starts from a given state.
template <typename Events>
void menuEvents(Classroom &classroom, Events events)
{
    MenuState menu = classroom.menu();
    events(menu);
    classroom.setMenu(menu);
}

// The program as main() makes it, on the test doubles, in a working folder
// of its own. Tests write their files first, then start() shows the main
// window and runs its start-up step.
struct ProgramFixture
{
    ProgramFixture() = default;
    // For a test that changes the services before the program takes its copy
    // of them: another printer, messages or password hashing.
    explicit ProgramFixture(const std::function<void(TestServices &)> &adjust)
        : program{adjusted(ts, adjust)}
    {
    }

    WorkDir dir;
    TestServices ts;
    Program program{ts.services};

    void start() { program.start(); }
    MainWindow *main() const { return program.mainWindow(); }
    Classroom &classroom() { return program.classroom(); }

    // A menu item of the main window.
    QAction *item(const char *name) const { return child<QAction>(main(), QString::fromUtf8(name)); }
    QAction *item(const QString &name) const { return child<QAction>(main(), name); }

    // The right password, as the teacher types it for the current names.
    void unlock() { classroom().rightPassword(); }
    template <typename Events>
    void menuEvents(Events events)
    {
        ::menuEvents(classroom(), events);
    }

    // The class and pupil dialogs as the menu opens them; null when the menu
    // refused.
    NameDialog *openClassDialog()
    {
        item("mnuEntChoixClasse")->trigger();
        return program.pupils().classDialog();
    }
    NameDialog *openPupilDialog()
    {
        item("mnuEntChoixElève")->trigger();
        return program.pupils().pupilDialog();
    }

    // The texts of the error messages shown so far.
    QStringList errors() const
    {
        QStringList texts;
        for (const auto &shown : ts.messages.shown)
            if (shown.kind == QLatin1String("error") && shown.title == QLatin1String("Erreur"))
                texts.append(shown.text);
        return texts;
    }

    // A visible top-level window of the program, found by its objectName.
    static QWidget *window(const QString &objectName)
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (w->objectName() == objectName && w->isVisible())
                return w;
        return nullptr;
    }
    // Every visible top-level window of that objectName (several pupils'
    // charts, say).
    static QList<QWidget *> windows(const QString &objectName)
    {
        QList<QWidget *> found;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (w->objectName() == objectName && w->isVisible())
                found.append(w);
        return found;
    }

private:
    static const Services &adjusted(TestServices &ts,
                                    const std::function<void(TestServices &)> &adjust)
    {
        adjust(ts);
        return ts.services;
    }
};
