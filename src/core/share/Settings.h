// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/TextFile.h"
#include <QString>

// The settings file of the working folder (Clignomot.ini): a "[Clignomot]"
// heading, then one "key=value" line per setting. Lines the program does
// not know are kept as they are.
namespace Settings {

QString fileName();

// Why the file cannot be read, naming it; empty when it can be or is
// missing. While it cannot, no value is known and none is written.
QString problem();

// The value of a key, or an empty text when the file or the key is missing.
QString value(const QString &key);

// Writes the value of a key in place of its first line (dropping any other
// line of the same key), or at the end, keeping every other line. Fails,
// writing nothing, while the file cannot be read.
TextFile::WriteStatus setValue(const QString &key, const QString &value);

} // namespace Settings
