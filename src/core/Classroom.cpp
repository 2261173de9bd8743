// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Classroom.h"

Classroom::Classroom(QObject *parent) : QObject(parent) {}

template <typename Event>
void Classroom::apply(Event event)
{
    // Both flags are read before the event changes m_menu, so screenModeChanged fires only when
    // one of them actually flips, while menuChanged fires on every event, even one that changes
    // nothing.
    const bool fills = fillsScreen();
    const bool onTop = staysOnTop();
    event(m_menu);
    emit menuChanged();
    if (fills != fillsScreen() || onTop != staysOnTop())
        emit screenModeChanged();
}

void Classroom::setClassName(const QString &name)
{
    // Setting the same name again emits nothing, so listeners only hear real changes; the other
    // setters below follow the same guard.
    if (name == m_className)
        return;
    m_className = name;
    emit classNameChanged(name);
}

void Classroom::setPupilName(const QString &name)
{
    if (name == m_pupilName)
        return;
    m_pupilName = name;
    emit pupilNameChanged(name);
}

void Classroom::setSoundsOn(bool on)
{
    if (on == m_soundsOn)
        return;
    m_soundsOn = on;
    emit soundsOnChanged(on);
}

void Classroom::setChoosingPupil(bool choosing)
{
    if (choosing == m_choosingPupil)
        return;
    m_choosingPupil = choosing;
    emit choosingPupilChanged(choosing);
}

void Classroom::setMenu(const MenuState &menu)
{
    apply([&](MenuState &m) { m = menu; });
}

void Classroom::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    // Only fillsScreen is compared here, and menuChanged is not emitted, since this changes
    // m_fullScreen and not the menu.
    const bool fills = fillsScreen();
    m_fullScreen = on;
    if (fills != fillsScreen())
        emit screenModeChanged();
}

void Classroom::startup(const QString &className, const QString &pupilName, bool defaultFilePresent,
                        bool pupilModeRemembered)
{
    // The names are set before the menu event, so their signals arrive before menuChanged.
    setClassName(className);
    setPupilName(pupilName);
    apply([&](MenuState &m) { m.startup(defaultFilePresent, pupilModeRemembered); });
}

void Classroom::chooseClass()
{
    setClassName(QString());
    setPupilName(QString());
    apply([](MenuState &m) { m.chooseClass(); });
}

bool Classroom::choosePupil()
{
    // The pupil name is cleared even when no class is chosen; in that case the call returns false
    // and leaves the menu as it was.
    setPupilName(QString());
    if (m_className.isEmpty())
        return false;
    apply([](MenuState &m) { m.choosePupil(true); });
    return true;
}

void Classroom::confirmPupil(const QString &name, bool resultsFileExists)
{
    // m_chosenPupil is stored before the signals, and pupilConfirmed is emitted before the menu
    // moves on to its next state.
    m_chosenPupil = name;
    setPupilName(name);
    emit pupilConfirmed(name);
    apply([&](MenuState &m) { m.pupilConfirmed(resultsFileExists); });
}

void Classroom::rightPassword()
{
    // The lambda reads the names when the event runs, so the menu sees whether a pupil and a class
    // are chosen at that moment.
    apply([this](MenuState &m) { m.rightPassword(!m_pupilName.isEmpty(), !m_className.isEmpty()); });
}

void Classroom::passwordCancelled() { apply([](MenuState &m) { m.passwordCancelled(); }); }
void Classroom::setDefaultPupil() { apply([](MenuState &m) { m.setDefaultPupil(); }); }
void Classroom::removeDefaultPupil() { apply([](MenuState &m) { m.removeDefaultPupil(); }); }
void Classroom::editorQuit() { apply([](MenuState &m) { m.editorQuit(); }); }
void Classroom::allResultsOpened() { apply([](MenuState &m) { m.allResultsOpened(); }); }
void Classroom::reportChosen() { apply([](MenuState &m) { m.reportChosen(); }); }
void Classroom::deletionChosen() { apply([](MenuState &m) { m.deletionChosen(); }); }
void Classroom::deletionDone() { apply([](MenuState &m) { m.deletionDone(); }); }
void Classroom::resultRecorded() { apply([](MenuState &m) { m.resultRecorded(); }); }
void Classroom::enterPupilMode() { apply([](MenuState &m) { m.pupilModeEntered(); }); }

void Classroom::leavePupilMode()
{
    apply([this](MenuState &m) { m.pupilModeLeft(!m_pupilName.isEmpty(), !m_className.isEmpty()); });
}
