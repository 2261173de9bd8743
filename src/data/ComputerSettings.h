// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/FolderShare.h"
#include <QString>
#include <optional>

// The settings of this computer, which a shared data folder must not hold:
// one file, "Clignomot/Clignomot.conf" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
namespace ComputerSettings {

QString filePath();

// "Plein écran" on the board's computer, the pupil mode on a pupil's one.
bool fullScreen();
void setFullScreen(bool on);
bool pupilMode();
void setPupilMode(bool on);

// The file system the data folder lay on when the program last wrote there.
std::optional<FolderShare::Mount> rememberedMount(const QString &folder);
void rememberMount(const QString &folder, const FolderShare::Mount &mount);

} // namespace ComputerSettings
