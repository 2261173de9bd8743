// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MenuState.h"

void MenuState::startup(bool defaultFilePresent, bool pupilModeRemembered)
{
    *this = MenuState();
    levels = defaultFilePresent;
    pupilResults = defaultFilePresent;
    pupilMode = pupilModeRemembered;
    pupilModeItem = pupilModeRemembered;
}

void MenuState::chooseClass()
{
    pupilResults = false;
}

void MenuState::choosePupil(bool classChosen)
{
    if (!classChosen)
        return;
    levels = true;
    pupilResults = true;
}

void MenuState::pupilConfirmed(bool resultsFileExists)
{
    pupilResults = resultsFileExists;
}

void MenuState::rightPassword(bool pupilChosen, bool classChosen)
{
    changer = true;
    pupilModeItem = true;
    pupilTeacher = pupilChosen;
    classTeacher = classChosen;
    defaultPupil = classChosen;
}

void MenuState::passwordCancelled()
{
    changer = false;
    pupilModeItem = pupilMode;
    pupilTeacher = false;
    classTeacher = false;
    defaultPupil = false;
}

void MenuState::lockTeacherResults()
{
    pupilTeacher = false;
    classTeacher = false;
    defaultPupil = false;
}

void MenuState::setDefaultPupil()
{
    pupilResults = true;
    lockTeacherResults();
}

void MenuState::removeDefaultPupil()
{
    pupilResults = false;
    lockTeacherResults();
}

void MenuState::editorQuit()
{
    changer = false;
}

void MenuState::allResultsOpened()
{
    lockTeacherResults();
}

void MenuState::reportChosen()
{
    lockTeacherResults();
}

void MenuState::deletionChosen()
{
    pupilResults = false;
    lockTeacherResults();
}

void MenuState::deletionDone()
{
    levels = false;
}

void MenuState::resultRecorded()
{
    pupilResults = true;
}

void MenuState::pupilModeEntered()
{
    pupilMode = true;
    pupilModeItem = true;
    changer = false;
    lockTeacherResults();
}

void MenuState::pupilModeLeft(bool pupilChosen, bool classChosen)
{
    pupilMode = false;
    rightPassword(pupilChosen, classChosen);
}
