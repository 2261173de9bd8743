// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

struct Level;

// The keys that answer on an exercise screen, so that a pupil without a mouse
// plays exactly as with one. Boxes are numbered in reading order (left to
// right, then top to bottom): 1 to 9, then 0 for the tenth box and, on twelve
// boxes, the two keys right of 0 on a French keyboard, ")" and "=". A French
// keyboard's top row without Shift (& é " ' ( - è _ ç à) and the keypad count
// as the digits they carry.
namespace AnswerKeys {

// The box a key press answers (0-based index of the screen's boxes), or -1.
// `text` is the text the key typed; `keypad` tells a keypad key.
int boxForKey(const Level &level, const QString &text, bool keypad = false);

// The mark shown in the corner of a box once a key has been used.
QString markForBox(const Level &level, int box);

// Reading order to the screen's box index: the boxes fill their columns from
// top to bottom, while a reader numbers them row by row.
int boxAtReadingPosition(const Level &level, int position);
int readingPosition(const Level &level, int box);

// The box the arrow keys move the focus frame to, from `box`; the same box
// at an edge. dx and dy are -1, 0 or 1.
int boxBeside(const Level &level, int box, int dx, int dy);

// What the screen says of the keys, once they have been used.
QString hint(const Level &level);

} // namespace AnswerKeys
