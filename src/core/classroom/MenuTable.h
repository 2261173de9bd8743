// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/classroom/MenuState.h"
#include <span>

// The main window's menus, one row per item: the main window builds its
// menus from it, MenuState's groups enable them, and the shell runs each
// item's command in one switch, so that a command without a case is a
// compiler warning and an item cannot be named differently in two places.
namespace MenuTable {

enum class Menu { File, Pupils, Options, Password, Info };

// What choosing an item does.
enum class Command {
    Sounds,            // a switch: the end-of-exercise sounds
    ChangeWords,       // a submenu of the ten levels, each opening its editor
    Quit,
    ChooseClass,
    ChoosePupil,
    PupilResults,
    PupilProgress,
    PrintPupilResults,
    ClassResults,
    PrintClassResults,
    DeletePupilResults,
    DeleteClassResults,
    ManageLists,
    ClassTable,
    ExportResults,
    WordsToReview,
    SetDefaultPupil,
    RemoveDefaultPupil,
    FlashDurations,
    ReadingAids,
    Lesson,            // a lesson at the board
    AnnounceFlash,     // a switch: screen readers say the flashed item
    FullScreen,        // a switch
    PupilMode,         // a switch, the way out behind the password
    EnterPassword,
    ChangePassword,
    Lock,
    Help,
    About,
};

struct MenuRow
{
    Menu menu;
    const char *caption;
    const char *name; // objectName of the menu and its item
};

struct Row
{
    const char *name;    // objectName of the item
    const char *caption; // with its & mnemonic
    Menu menu;
    MenuState::Enabling enabling;
    // Only the password opens it, and using it is a teacher action: the
    // lock's ten minutes start again.
    bool teacher;
    Command command;
    bool checkable = false;
    // A separator above the item: "" for one without a name.
    const char *separatorBefore = nullptr;
};

// The menus of the menu bar, in order.
std::span<const MenuRow> menus();
// Every item, in menu order.
std::span<const Row> rows();
// The row of a command; every command has exactly one.
const Row &row(Command command);

} // namespace MenuTable
