// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DefaultPupil.h"

namespace DefaultPupil {

std::optional<Names> read()
{
    if (!TextFile::exists(fileName()))
        return std::nullopt;
    const QStringList lines = TextFile::readLines(fileName());
    // value() gives an empty string for a line that is not there, so a one-line file yields a
    // class with an empty pupil name; lines past the second are ignored.
    return Names{lines.value(0), lines.value(1)};
}

TextFile::WriteStatus write(const Names &names)
{
    return TextFile::rewrite(fileName(), {names.className, names.pupilName});
}

bool remove()
{
    // A missing file counts as removed, so a second call also returns true.
    return !TextFile::exists(fileName()) || TextFile::remove(fileName());
}

} // namespace DefaultPupil
