// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/TextFile.h"
#include <QString>

// The teacher password, kept as a setting: only a salted, slow hash of it is
// stored, in the settings file of the working folder. Until the teacher
// changes it, no hash is stored and the password every installation starts
// with is accepted. The comparison is exact: case and spaces count.
namespace PasswordStore {

// The password a new installation opens with.
inline const char *defaultPassword() { return "KX74MQTD"; }

// The setting that holds the hash, without it when none is stored.
inline QString hashKey() { return QStringLiteral("MotDePasse"); }

// The stored hash, or an empty text when the password was never changed.
QString storedHash();

bool matches(const QString &typed);

// Stores the hash of a new password, keeping the other settings lines. An
// empty password is refused (Failed).
TextFile::WriteStatus change(const QString &newPassword);

// Overwrites a typed password before its memory is given back.
void forget(QString &text);

} // namespace PasswordStore
