// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Characters that the Windows-1252 lists cannot hold, named for the teacher
// in French: an emoji, a special space or an invisible character would show
// as an empty square, or as nothing, where it is quoted.
namespace CharacterNames {

// The character (one code point, given as one or two UTF-16 units) as the
// teacher reads it in a sentence: "un émoji (U+1F600)", "une espace fine
// insécable (U+202F)", "la lettre « ǝ » (U+01DD)".
QString describe(const QString &character);

// "un émoji (U+1F600), un caractère que la liste ne peut pas garder".
QString notKept(const QString &character);

// The text with each character the lists cannot hold and no font would
// draw replaced by its name in brackets: "[émoji] soleil".
QString shown(const QString &text);

} // namespace CharacterNames
