// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/FolderShare.h"
#include <QString>
#include <optional>

// The data folder as this computer last knew it. A share that goes away
// leaves its mount point showing the empty local folder beneath, and a
// program started before the share is mounted meets that same folder:
// nothing may be written there. So the folder's file system (type and mount
// source) is remembered in this computer's settings, and any change, under
// a running program or between two starts, stops every write until a
// teacher confirms that the folder really moved. A folder that this
// computer expects on a share (the IT helper declared it so, or /etc/fstab
// names a mount point above it) is not met, nor remembered, before the
// share is mounted there.
namespace SharedFolder {

enum class State {
    Ready,         // where it was (or met for the first time, and now remembered)
    Moved,         // on another file system than the one remembered
    Unreachable,   // cannot be read at all
    NotYetMounted  // its share is expected but not mounted (yet)
};

struct Check
{
    State state = State::Unreachable;
    std::optional<FolderShare::Mount> now;
    std::optional<FolderShare::Mount> remembered;
};

// Without a folder named, the data folder (DataFolder::path()), entered
// again by its path first: a share mounted over it since the program went
// in, or mounted again after it dropped, is where what is written goes.
Check check(const QString &folder = QString());
// The teacher confirmed the move: the present file system becomes the one
// remembered.
bool acceptMove(const QString &folder = QString());
// The file system remembered for the folder; nothing before its first check.
std::optional<FolderShare::Mount> rememberedMount(const QString &folder = QString());

// Whether other computers may share the folder (a network file system),
// and whether it tells names apart by case (assumed when it cannot tell).
// Found out once per run and folder.
bool isNetwork(const QString &folder = QString());
bool isCaseSensitive(const QString &folder = QString());

// The French message for a folder that is not Ready, as the last check
// found it.
QString goneMessage();
// What the program says at start when the share is not mounted yet.
QString notYetMessage();

} // namespace SharedFolder
