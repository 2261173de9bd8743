// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/store/TextFile.h"
#include <QString>

class PasswordHasher;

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

enum class Check {
    Right,
    Wrong,
    CannotCheck, // the settings file cannot be read, or a hash is stored
                 // and the hasher does not work here
};
Check check(PasswordHasher &hasher, const QString &typed);
bool matches(PasswordHasher &hasher, const QString &typed);
// What the teacher is told after a wrong password, wherever it was asked.
inline QString wrongMessage() { return QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"); }
// Why no password can be checked or changed now, in a few words: the
// settings file cannot be read (the password first given would otherwise
// open everything), or the hasher does not work here; empty when it can.
QString whyCannotCheck(PasswordHasher *hasher);
// What the teacher is told when a stored password cannot be checked here.
inline QString cannotCheckMessage(const QString &why)
{
    return QStringLiteral("Le mot de passe ne peut pas être vérifié : %1.").arg(why);
}

// Stores the hash of a new password, keeping the other settings lines. An
// empty password, or one the hasher could not hash, is refused (Failed):
// nothing weaker than the hash is ever stored.
TextFile::WriteStatus change(PasswordHasher &hasher, const QString &newPassword);

// Overwrites a typed password before its memory is given back.
void forget(QString &text);

} // namespace PasswordStore
