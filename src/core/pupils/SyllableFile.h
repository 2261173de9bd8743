// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/Syllables.h"
#include "core/share/LockedEdits.h"
#include <QString>

// The teacher's own splits of words into written syllables, kept in the
// data folder in "SYLLABES.ini", one word per line as it is split
// ("ta-ble"), so that every computer of a shared folder colours a word the
// same way. They win over the school's rules.
namespace Syllables {

QString fileName();

// The rules with the folder's corrections.
Splitter read();

// Keeps the teacher's split of a word ("ta-ble"), under the folder's lock:
// it takes the place of an earlier split of the same word; a split that is
// the rules' own leaves no line. Refused, with a reason, for a split that is
// not a word cut by hyphens.
LockedEdits::Outcome correct(const QString &split);

// Why a split typed by the teacher cannot be kept; empty when it can.
QString splitProblem(const QString &split);

} // namespace Syllables
