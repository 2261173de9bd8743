// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/classroom/MenuState.h"
#include <QObject>
#include <QString>

// The state of the classroom that every window shows: the current class and
// pupil, the pupil last confirmed in the pupil dialog (NomEleveChoisi), the
// sound switch, whether the pupil dialog is open, and the teacher's items
// (the MenuState table), and how the program's windows stand on the screen.
// The windows send it their events and observe its
// signals; none reads another window's widgets to learn a name.
class Classroom : public QObject
{
    Q_OBJECT
public:
    explicit Classroom(QObject *parent = nullptr);

    QString className() const { return m_className; }
    QString pupilName() const { return m_pupilName; }
    // NomEleveChoisi: empty until the first confirmation of the run.
    QString chosenPupil() const { return m_chosenPupil; }
    bool soundsOn() const { return m_soundsOn; }
    // The flashed item is given to screen readers only when the teacher
    // asks for it: otherwise it would tell a pupil the answer.
    bool announceFlash() const { return m_announceFlash; }
    // While the pupil dialog is open the exercise screens wait for a pupil.
    bool choosingPupil() const { return m_choosingPupil; }
    const MenuState &menu() const { return m_menu; }
    // "Plein écran" as checked; the pupil mode fills the screen as well, and
    // keeps the program's windows above every other.
    bool fullScreen() const { return m_fullScreen; }
    bool fillsScreen() const { return m_fullScreen || m_menu.pupilMode; }
    bool staysOnTop() const { return m_menu.pupilMode; }

    void setClassName(const QString &name);
    void setPupilName(const QString &name);
    void setSoundsOn(bool on);
    void setAnnounceFlash(bool on);
    void setChoosingPupil(bool choosing);
    // The items exactly as given, for a start from a known state.
    void setMenu(const MenuState &menu);
    void setFullScreen(bool on);

    // The events of the main window's items, each as the table has it.
    void startup(const QString &className, const QString &pupilName, bool defaultFilePresent,
                 bool pupilModeRemembered = false);
    // Empties both names; the class dialog opens next.
    void chooseClass();
    // Empties the pupil name; false, and no change to the items, when no
    // class is chosen.
    bool choosePupil();
    // The pupil dialog's OK: the pupil becomes the current and chosen pupil
    // of the main window and of every exercise screen.
    void confirmPupil(const QString &name, bool resultsFileExists);
    void rightPassword();
    // Only after the right password.
    void leavePupilMode();
    // Every other event of the items, which changes no name, as MenuState
    // has it: menuEvent(&MenuState::reportChosen). MenuState::lock is
    // "Verrouiller", the teacher-mode line, or ten minutes without a teacher
    // action.
    void menuEvent(void (MenuState::*event)());
    // The teacher used one of the teacher items: the lock waits again.
    void teacherAction();

signals:
    void classNameChanged(const QString &name);
    void pupilNameChanged(const QString &name);
    // A pupil confirmed in the pupil dialog: the exercise screens take the
    // name, a screen waiting after "Autre élève" too.
    void pupilConfirmed(const QString &name);
    void soundsOnChanged(bool on);
    void announceFlashChanged(bool on);
    void teacherActed();
    void choosingPupilChanged(bool choosing);
    void menuChanged();
    // fillsScreen() or staysOnTop() changed.
    void screenModeChanged();

private:
    template <typename Change>
    void apply(Change change);

    QString m_className;
    QString m_pupilName;
    QString m_chosenPupil;
    bool m_soundsOn = false;
    bool m_announceFlash = false;
    bool m_choosingPupil = false;
    bool m_fullScreen = false;
    MenuState m_menu;
};
