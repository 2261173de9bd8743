// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MenuState.h"

void MenuState::startup(bool defaultFilePresent)
{
    *this = MenuState();
    levels = defaultFilePresent;
    pupilResults = defaultFilePresent;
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
    pupilTeacher = pupilChosen;
    classTeacher = classChosen;
    defaultPupil = classChosen;
}

void MenuState::passwordCancelled()
{
    changer = false;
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
