// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The enabled state of the main window's level buttons and menu groups, and
// the events that switch it. Each event is one function; the main window
// applies the result to its widgets.
struct MenuState
{
    bool levels = false;         // cmd1 .. cmd10
    bool pupilResults = false;   // mnuLectRésultElève
    bool changer = false;        // mnuChanger, and the password change item
    bool pupilTeacher = false;   // print and delete the chosen pupil's results
    bool classTeacher = false;   // read, print and delete the class's results
    bool defaultPupil = false;   // set and remove the default pupil

    bool operator==(const MenuState &) const = default;

    void startup(bool defaultFilePresent);
    void chooseClass();
    void choosePupil(bool classChosen);
    void pupilConfirmed(bool resultsFileExists);
    void rightPassword(bool pupilChosen, bool classChosen);
    void passwordCancelled();
    void setDefaultPupil();
    void removeDefaultPupil();
    void editorQuit();
    void allResultsOpened();
    void reportChosen();
    void deletionChosen();
    // A deletion that ran to its end clears the names and the level buttons.
    void deletionDone();
    void resultRecorded();

private:
    void lockTeacherResults();
};
