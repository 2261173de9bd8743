// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Messages;
class PasswordHasher;
class QWidget;

// At start: is the data folder where this computer last wrote? A folder on
// another file system than the one remembered (a share not mounted yet, or
// gone) gets nothing written, and says so; the teacher, with the password,
// can confirm a real move. A share not mounted yet is waited for as long as
// the teacher clicks Réessayer. Results kept on this computer while the
// folder was away are appended now, and the teacher told how many.
namespace FolderCheck {

// True when the share was mounted while the teacher waited, or when a
// change of the lists cut short was finished or undone: what the start read
// must be read again.
bool atStart(QWidget *parent, Messages &messages, PasswordHasher *hasher);

// At start too: a data folder that takes no file is said once, before any
// save fails in it.
void announceReadOnly(QWidget *parent, Messages &messages);

} // namespace FolderCheck
