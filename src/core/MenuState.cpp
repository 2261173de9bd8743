// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MenuState.h"
#include <QStringList>
#include <cstring>

namespace {
// The class table and its export only read the results: opening them locks
// nothing, but they go with the other class items when those lock.
constexpr MenuState::Item kItems[] = {
    {"mnuLectRésultElève", &MenuState::pupilResults},
    {"mnuProgrèsElève", &MenuState::pupilResults},
    {"mnuChanger", &MenuState::changer},
    {"mnuChangerMotDePasse", &MenuState::changer},
    {"mnuGérerListes", &MenuState::changer},
    {"mnuImpRésultElèveChoisi", &MenuState::pupilTeacher},
    {"mnuSupRésultElevChoisi", &MenuState::pupilTeacher},
    {"mnuLectRésultElèves", &MenuState::classTeacher},
    {"mnuImpRésultatsElèves", &MenuState::classTeacher},
    {"mnuSuppRésultatsElèves", &MenuState::classTeacher},
    {"mnuTableauClasse", &MenuState::classTeacher},
    {"mnuExporterRésultats", &MenuState::classTeacher},
    {"mnuMotsÀRetravailler", &MenuState::classTeacher},
    {"mnuDuréeAffichage", &MenuState::classTeacher},
    {"mnuEleveDefaut", &MenuState::defaultPupil},
    {"mnuEnleverEleveDefaut", &MenuState::defaultPupil},
    {"mnuModeElève", &MenuState::pupilModeItem},
};
} // namespace

// Returns the whole name-to-group table as a span, so a caller can walk every item and read each
// one's group through its member pointer.
std::span<const MenuState::Item> MenuState::items()
{
    return kItems;
}

// The four groups are checked in a fixed order and joined with commas. For example, with changer
// and classTeacher set, the result is "Mode enseignant : changer des mots, résultats de la
// classe".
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

// Searches the table with strcmp on the names and returns the flag of the first matching row, read
// through its pointer to member. A name that no row has reads as disabled.
bool MenuState::enabled(const char *item) const
{
    for (const Item &entry : kItems)
        if (std::strcmp(entry.name, item) == 0)
            return this->*entry.group;
    return false;
}

// Resets every flag to its default first, so nothing set by earlier events survives. The level
// buttons and the pupil results then open together only when the default file is present.
void MenuState::startup(bool defaultFilePresent, bool pupilModeRemembered)
{
    *this = MenuState();
    levels = defaultFilePresent;
    pupilResults = defaultFilePresent;
    pupilMode = pupilModeRemembered;
    pupilModeItem = pupilModeRemembered;
}

// Only the pupil results close. The level buttons keep their state until a pupil is chosen.
void MenuState::chooseClass()
{
    pupilResults = false;
}

// Without a class, nothing changes. Otherwise the level buttons and the pupil results open
// together.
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

// The pupil items open only when a pupil is chosen, and the class and default-pupil items only
// when a class is chosen. The word lists and the pupil mode item open either way.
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

// pupilModeItem is made to follow pupilMode: inside the pupil mode it stays open as the way out,
// and outside it closes with the other teacher items.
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

// Only the level buttons close here. pupilResults keeps whatever deletionChosen or a later event
// set.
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

// pupilMode is cleared before the groups reopen from the names given, exactly as after the right
// password.
void MenuState::pupilModeLeft(bool pupilChosen, bool classChosen)
{
    pupilMode = false;
    rightPassword(pupilChosen, classChosen);
}
