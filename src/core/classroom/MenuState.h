// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The enabled state of the main window's level buttons and menu groups, and
// the events that switch it. Each event is one function; the main window
// applies the result to its widgets.
struct MenuState
{
    bool levels = false;         // cmd1 .. cmd10
    bool pupilResults = false;   // mnuLectRésultElève, mnuProgrèsElève
    bool changer = false;        // mnuChanger, the password change item and the
                                 // lists: whatever the class and pupil chosen
    bool pupilTeacher = false;   // print and delete the chosen pupil's results
    bool classTeacher = false;   // read, print and delete the class's results; its
                                 // table and its export; its flash durations
    bool defaultPupil = false;   // set and remove the default pupil
    bool pupilModeItem = false;  // mnuModeElève: entering the pupil mode, and the way out of it
    // The pupil mode: full screen above every other window; closing the
    // program or leaving the mode asks the password.
    bool pupilMode = false;

    bool operator==(const MenuState &) const = default;

    // Some teacher item is open: the main window says so until it locks.
    // In the pupil mode its item is the way out, behind the password.
    bool teacherMode() const
    {
        return changer || pupilTeacher || classTeacher || defaultPupil
               || (pupilModeItem && !pupilMode);
    }
    // What the main window says while some teacher function is open (the
    // word lists, the results, the default pupil): which of them still are,
    // « Mode enseignant : changer des mots » when the word lists alone
    // remain; empty once every one is locked.
    QString teacherModeLine() const;

    // What enables an item of the menu table (MenuTable): one of the groups
    // above, or a rule of its own.
    enum class Enabling {
        Always,
        PupilResults,
        Changer,
        PupilTeacher,
        ClassTeacher,
        DefaultPupil,
        PupilModeItem,
        OutsidePupilMode, // nothing in the pupil mode leaves the program
        TeacherMode,      // "Verrouiller": while some teacher item is open
    };
    bool enabled(Enabling enabling) const;

    void startup(bool defaultFilePresent, bool pupilModeRemembered = false);
    void chooseClass();
    void choosePupil(bool classChosen);
    void pupilConfirmed(bool resultsFileExists);
    void rightPassword(bool pupilChosen, bool classChosen);
    void passwordCancelled();
    // "Verrouiller", or ten minutes without a teacher action: every teacher
    // item locks at once.
    void lock();
    void setDefaultPupil();
    void removeDefaultPupil();
    void editorQuit();
    void allResultsOpened();
    void reportChosen();
    void deletionChosen();
    // A deletion that ran to its end clears the names and the level buttons.
    void deletionDone();
    void resultRecorded();
    // The teacher's items go; the pupil mode item stays, checked, as the
    // way out.
    void pupilModeEntered();
    // Left with the right password: the teacher is there, as after the
    // password dialog.
    void pupilModeLeft(bool pupilChosen, bool classChosen);

private:
    void lockTeacherResults();
};
