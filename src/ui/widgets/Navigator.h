// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
class QString;
class QWidget;

// What a window may ask of the program around it, without knowing the
// shell: the main window to stand messages on, holding it disabled while a
// dialog is open, and the class and pupil dialogs ("Autre élève"). The shell implements
// it.
class Navigator
{
public:
    virtual ~Navigator() = default;

    virtual QWidget *mainWindow() const = 0;
    // The main window takes input again when the last holder lets it go.
    virtual void holdMainWindow(QObject *holder) = 0;
    virtual void releaseMainWindow(QObject *holder) = 0;
    virtual void openClassDialog() = 0;
    virtual void openPupilDialog() = 0;
    // Asks the teacher's password over `parent`, with `prompt`; true when it
    // is the right one (a wrong one has been told).
    virtual bool teacherPassword(QWidget *parent, const QString &prompt) = 0;
};
