#pragma once
#include "../platform/Services.h"
#include <QObject>
#include <QPointer>
#include <array>

class ExerciseScreen;
class MainWindow;

// Holds the windows of the program and lets them reach one another: the main
// window, the ten exercise screens, the dialogs and the teacher's windows.
// Created once in main(), with the services every window uses.
class Program : public QObject
{
    Q_OBJECT
public:
    explicit Program(const Services &services, QObject *parent = nullptr);
    ~Program() override;

    const Services &services() const { return m_services; }
    MainWindow *mainWindow() const { return m_main; }

    // Builds the main window, runs its start-up step and shows it.
    void start();

    // The exercise screen of a level if it exists.
    ExerciseScreen *exerciseScreen(int level) const;
    // Creates the screen hidden when it does not exist yet.
    ExerciseScreen *ensureExerciseScreen(int level);
    void openExercise(int level);

    // Called by an exercise screen when it has recorded a result.
    void resultRecorded();
    // The end-of-exercise screens, one of each for the whole program.
    void showEndScreen(bool bravo);
    void closeEndScreen(bool bravo);

    // Closes every window of the program.
    void closeAll();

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
    MainWindow *m_main = nullptr;
    std::array<QPointer<ExerciseScreen>, 10> m_screens;
};
