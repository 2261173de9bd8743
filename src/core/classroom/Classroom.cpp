// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/Classroom.h"

Classroom::Classroom(QObject *parent) : QObject(parent) {}

// Takes fillsScreen and staysOnTop before the change, applies it to m_menu, and always emits
// menuChanged. It then emits screenModeChanged only if either value moved. For example,
// pupilModeEntered with full screen off turns both from false to true, so both signals go.
template <typename Change>
void Classroom::apply(Change change)
{
    const bool fills = fillsScreen();
    const bool onTop = staysOnTop();
    change(m_menu);
    emit menuChanged();
    if (fills != fillsScreen() || onTop != staysOnTop())
        emit screenModeChanged();
}

// This and the other plain setters compare first, so setting an equal value emits nothing.
void Classroom::setClassName(const QString &name)
{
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

void Classroom::setAnnounceFlash(bool on)
{
    if (on == m_announceFlash)
        return;
    m_announceFlash = on;
    emit announceFlashChanged(on);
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

// Full screen cannot change staysOnTop, so only fillsScreen is compared. While pupilMode is set,
// fillsScreen stays true, and toggling full screen emits no signal.
void Classroom::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    const bool fills = fillsScreen();
    m_fullScreen = on;
    if (fills != fillsScreen())
        emit screenModeChanged();
}

// The names are set before the menu changes, so their signals go before menuChanged.
void Classroom::startup(const QString &className, const QString &pupilName, bool defaultFilePresent,
                        bool pupilModeRemembered)
{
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

// The pupil name is emptied even when the call returns false.
bool Classroom::choosePupil()
{
    setPupilName(QString());
    if (m_className.isEmpty())
        return false;
    apply([](MenuState &m) { m.choosePupil(true); });
    return true;
}

// m_chosenPupil is set before any signal, so an observer of pupilNameChanged already reads the new
// chosenPupil.
void Classroom::confirmPupil(const QString &name, bool resultsFileExists)
{
    m_chosenPupil = name;
    setPupilName(name);
    emit pupilConfirmed(name);
    apply([&](MenuState &m) { m.pupilConfirmed(resultsFileExists); });
}

// The groups open from the names as they stand: an empty pupil name keeps pupilTeacher closed.
// teacherActed is emitted after menuChanged.
void Classroom::rightPassword()
{
    apply([this](MenuState &m) { m.rightPassword(!m_pupilName.isEmpty(), !m_className.isEmpty()); });
    emit teacherActed();
}

void Classroom::teacherAction() { emit teacherActed(); }

// Any no-argument MenuState event passes through apply, so an event such as pupilModeEntered also
// signals the change of screen mode.
void Classroom::menuEvent(void (MenuState::*event)())
{
    apply([event](MenuState &m) { (m.*event)(); });
}

void Classroom::leavePupilMode()
{
    apply([this](MenuState &m) { m.pupilModeLeft(!m_pupilName.isEmpty(), !m_className.isEmpty()); });
}
