// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The data folder this program works in: the working folder it was started
// in, known by its absolute path. The program reads and writes its files by
// names relative to the working folder; when a network share drops under a
// running program, that working folder stops answering for good, and the
// share mounted again is a new folder under the same path. Every change to
// the folder therefore goes back into it by its path first.
namespace DataFolder {

// Remembers the working folder of now as the data folder.
void setFromWorkingFolder();
// The absolute path of the data folder; the working folder's when none was
// remembered.
QString path();
// Goes back into the data folder by its path when the working folder is no
// longer it (a share dropped, or mounted again). False when the folder cannot
// be entered now.
bool enter();

} // namespace DataFolder
