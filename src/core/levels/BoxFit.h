// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Whether an entry of a word list fits on one line of every box the exercise
// shows it in, measured in the level's own fonts with a little air inside
// the border: the candidate boxes (on levels 7 and 8 not the flashed
// position 9) and the box of the flashed item (which on level 6 always shows
// "?????"). Needs a running QGuiApplication: fonts come from the system.
namespace BoxFit {

// Pixels by which the entry at position k (from 1) of a group of the level
// runs past the narrowest of its boxes; 0 or less when it fits.
int overrun(int level, int position, const QString &entry);

// Whole millimetres on the screen for a run-over of some pixels (96 per
// inch), never less than 1.
int millimetres(int pixels);

} // namespace BoxFit
