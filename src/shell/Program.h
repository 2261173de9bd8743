// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Services.h"
#include <QObject>
#include <QPointer>
#include <QSet>
#include <array>
#include <memory>

class AboutBox;
class Editors;
class EndScreens;
class ExerciseScreen;
class MainWindow;
class Pupils;
class Reports;
class ResultWindows;
class Teacher;

// Holds the windows of the program and lets them reach one another: the main
// window, the ten exercise screens, and one object per family of windows
// (pupils, results, reports, teacher, editors, end screens). Created once in
// main(), with the services every window uses.
class Program : public QObject
{
    Q_OBJECT
public:
    explicit Program(const Services &services, QObject *parent = nullptr);
    ~Program() override;

    const Services &services() const { return m_services; }
    MainWindow *mainWindow() const { return m_main.get(); }
    Pupils &pupils() { return *m_pupils; }
    ResultWindows &resultWindows() { return *m_resultWindows; }
    Reports &reports() { return *m_reports; }
    Teacher &teacher() { return *m_teacher; }
    Editors &editors() { return *m_editors; }
    EndScreens &endScreens() { return *m_endScreens; }

    // Builds the main window, runs its start-up step and shows it.
    void start();

    // The exercise screen of a level if it exists.
    ExerciseScreen *exerciseScreen(int level) const;
    // Creates the screen hidden when it does not exist yet.
    ExerciseScreen *ensureExerciseScreen(int level);
    void openExercise(int level);

    // Called by an exercise screen when it has recorded a result.
    void resultRecorded();
    void showEndScreen(bool bravo);
    void closeEndScreen(bool bravo);

    // Closes every other window of the program.
    void closeAll();

    // The dialogs and results screens block the main window while they are
    // open; it takes input again when the last of them lets it go, so that
    // one closing never frees it under another still open.
    void holdMainWindow(QObject *holder);
    void releaseMainWindow(QObject *holder);

public slots:
    void openClassDialog();
    void openPupilDialog();
    void openPupilResults();
    void openClassResults();
    void printPupilReport();
    void printLevelReport();
    void deletePupilResults();
    void deleteClassResults();
    void openPasswordDialog();
    void changePassword();
    void openAbout();
    void openEditor(int level);

private:
    Services m_services;
    // Declared first so that it outlives every window the members own.
    QSet<QObject *> m_mainHolders;
    bool m_closing = false;
    std::unique_ptr<MainWindow> m_main;
    std::array<QPointer<ExerciseScreen>, 10> m_screens;
    std::unique_ptr<Pupils> m_pupils;
    std::unique_ptr<ResultWindows> m_resultWindows;
    std::unique_ptr<Reports> m_reports;
    std::unique_ptr<Teacher> m_teacher;
    std::unique_ptr<Editors> m_editors;
    std::unique_ptr<EndScreens> m_endScreens;
    QPointer<AboutBox> m_about;
};
