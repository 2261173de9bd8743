// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/MenuState.h"
#include <QStringList>

// Only the four teacher groups are listed, so the line can be empty while pupilModeItem is open.
QString MenuState::teacherModeLine() const
{
    QStringList open;
    if (changer)
        open.append(QStringLiteral("changer des mots"));
    if (pupilTeacher)
        open.append(QStringLiteral("résultats de l'élève"));
    if (classTeacher)
        open.append(QStringLiteral("résultats de la classe"));
    if (defaultPupil)
        open.append(QStringLiteral("élève par défaut"));
    // « Mode élève » is left out: choosing it only locks more, so it is
    // nothing a pupil should not reach.
    if (open.isEmpty())
        return QString();
    return QStringLiteral("Mode enseignant : ") + open.join(QStringLiteral(", "));
}

// Maps each kind of enabling to its rule. Always is true in every state, OutsidePupilMode is the
// inverse of pupilMode, and TeacherMode is the result of teacherMode(). The final false is reached
// only by a value outside the enumerators.
bool MenuState::enabled(Enabling enabling) const
{
    switch (enabling) {
    case Enabling::Always:
        return true;
    case Enabling::PupilResults:
        return pupilResults;
    case Enabling::Changer:
        return changer;
    case Enabling::PupilTeacher:
        return pupilTeacher;
    case Enabling::ClassTeacher:
        return classTeacher;
    case Enabling::DefaultPupil:
        return defaultPupil;
    case Enabling::PupilModeItem:
        return pupilModeItem;
    case Enabling::OutsidePupilMode:
        return !pupilMode;
    case Enabling::TeacherMode:
        return teacherMode();
    }
    return false;
}

// Resets to the defaults first; the pupil mode, when remembered, opens together with its item.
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

// Without a class, nothing changes; otherwise the level buttons and the pupil results open.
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

// Each result group follows its name: with a class but no pupil, classTeacher and defaultPupil
// open and pupilTeacher stays closed.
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
    lock();
}

// In the pupil mode, pupilModeItem stays true, so with everything closed teacherMode() becomes
// false while the way out remains.
void MenuState::lock()
{
    changer = false;
    pupilModeItem = pupilMode;
    lockTeacherResults();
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

// Afterwards the only item open is pupilModeItem while pupilMode is set, so teacherMode() is false
// and the teacher-mode line is empty.
void MenuState::pupilModeEntered()
{
    pupilMode = true;
    pupilModeItem = true;
    changer = false;
    lockTeacherResults();
}

// Clearing pupilMode first means a later lock closes pupilModeItem as well.
void MenuState::pupilModeLeft(bool pupilChosen, bool classChosen)
{
    pupilMode = false;
    rightPassword(pupilChosen, classChosen);
}
