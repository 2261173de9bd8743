// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/FolderShare.h"
#include <QString>
#include <optional>

// The settings of this computer, which a shared data folder must not hold:
// one file, "Clignomot/Clignomot.conf" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). Beside it, what the school's IT helper
// set once for every account: the same name in a system folder
// ($XDG_CONFIG_DIRS, else /etc/xdg), which the program only reads.
namespace ComputerSettings {

QString filePath();

// The data folder as the IT helper declared it, in the group [dossier]:
// "Chemin" (its path; empty when not given) and "PartageReseau" (it lies on
// a network share, which may not be mounted yet when the program starts).
struct DeclaredFolder
{
    QString path;
    bool networkShare = false;

    // Whether the declaration speaks of this folder: the one at its path,
    // or any folder when it names none.
    bool covers(const QString &folder) const;
};
// The first system folder holding the file; empty when none does.
QString systemFilePath();
DeclaredFolder declaredFolder();

// "Plein écran" on the board's computer, the pupil mode on a pupil's one.
bool fullScreen();
void setFullScreen(bool on);
bool pupilMode();
void setPupilMode(bool on);

// The file system the data folder lay on when the program last wrote there.
std::optional<FolderShare::Mount> rememberedMount(const QString &folder);
void rememberMount(const QString &folder, const FolderShare::Mount &mount);

} // namespace ComputerSettings
