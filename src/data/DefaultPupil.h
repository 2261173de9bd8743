// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/TextFile.h"
#include <QString>
#include <optional>

// "DEFAUT.txt": the class name, then the pupil name, of the pupil a
// classroom computer starts with.
namespace DefaultPupil {

inline const QString &fileName()
{
    static const QString name = QStringLiteral("DEFAUT.txt");
    return name;
}

struct Names
{
    QString className;
    QString pupilName;
};

// Nothing when the file is missing; a missing line reads as empty.
std::optional<Names> read();
TextFile::WriteStatus write(const Names &names);
// False when the file exists and could not be deleted.
bool remove();

} // namespace DefaultPupil
