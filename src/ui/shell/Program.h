// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/shell/MainWindow.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Services.h"
#include "ui/widgets/Navigator.h"
#include <QObject>
#include <QPointer>
#include <QSet>
#include <array>
#include <memory>

class AboutBox;
class HelpWindow;
class TeacherTimeout;
class Editors;
class EndScreens;
class ExerciseScreen;
class LessonDialog;
class LessonScreen;
class ProgressViews;
class Pupils;
class Reports;
class ResultWindows;
class Teacher;

// Composes the program: the classroom state, the main window, the ten
// exercise screens and one object per family of windows (pupils, results,
// progress, reports, teacher, editors, end screens). Each window gets only
// what it uses; the windows that open others do it through this object, as their
// Navigator, or by signals wired here. Created once in main(), with the
// services.
class Program : public QObject, public Navigator
{
    Q_OBJECT
public:
    explicit Program(const Services &services, QObject *parent = nullptr);
    ~Program() override;

    const Services &services() const { return m_services; }
    Classroom &classroom() { return m_classroom; }
    Pupils &pupils() { return *m_pupils; }
    ResultWindows &resultWindows() { return *m_resultWindows; }
    ProgressViews &progressViews() { return *m_progress; }
    Reports &reports() { return *m_reports; }
    Teacher &teacher() { return *m_teacher; }
    Editors &editors() { return *m_editors; }
    EndScreens &endScreens() { return *m_endScreens; }

    // Builds the main window, runs its start-up step and shows it.
    void start();

    // The exercise screen of a level if it is open.
    ExerciseScreen *exerciseScreen(int level) const;
    // Leçon au tableau: the level and speed asked, then the lesson.
    void openLessonDialog();
    LessonScreen *lessonScreen() const;
    void openExercise(int level);

    // Closes every other window of the program.
    void closeAll();

    // Navigator
    MainWindow *mainWindow() const override { return m_main.get(); }
    void holdMainWindow(QObject *holder) override;
    void releaseMainWindow(QObject *holder) override;
    void openClassDialog() override;
    void openPupilDialog() override;
    bool teacherPassword(QWidget *parent, const QString &prompt) override;

    void openAbout();
    // The help, at the section about the window `from`, centred on it and
    // in front of it: the teacher's guide in the teacher mode, the pupils'
    // help otherwise.
    void openHelp(QWidget *from);
    HelpWindow *helpWindow() const;
    TeacherTimeout &teacherTimeout() { return *m_teacherTimeout; }

protected:
    // F1, in any window of the program, opens the guide; windows shown over
    // a window that fills the screen stay in front of it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs the command of an item of the main window's menus.
    void run(MenuTable::Command command, bool checked);

    Services m_services;
    Classroom m_classroom;
    std::unique_ptr<TeacherTimeout> m_teacherTimeout;
    // Declared before the windows so that it outlives every window they own.
    QSet<QObject *> m_mainHolders;
    bool m_closing = false;
    std::unique_ptr<MainWindow> m_main;
    std::array<QPointer<ExerciseScreen>, 10> m_screens;
    QPointer<LessonDialog> m_lessonDialog;
    QPointer<LessonScreen> m_lesson;
    std::unique_ptr<Pupils> m_pupils;
    std::unique_ptr<ResultWindows> m_resultWindows;
    std::unique_ptr<ProgressViews> m_progress;
    std::unique_ptr<Reports> m_reports;
    std::unique_ptr<Teacher> m_teacher;
    std::unique_ptr<Editors> m_editors;
    std::unique_ptr<EndScreens> m_endScreens;
    QPointer<AboutBox> m_about;
    QPointer<HelpWindow> m_help;
};
