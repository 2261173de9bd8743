// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include <QByteArray>
#include <QString>

// The salted, deliberately slow hash that keeps the teacher password.
// Implemented by the password plugin (libsodium), loaded when a password is
// first checked against a stored hash or changed.
class PasswordHasher
{
public:
    virtual ~PasswordHasher() = default;
    // The hash as one line of printable text; empty when it could not be made.
    virtual QByteArray hash(const QByteArray &password) = 0;
    // Whether the password is the one the hash was made from.
    virtual bool verify(const QByteArray &hash, const QByteArray &password) = 0;
    // Empty when hashing works here; else why not, for the teacher.
    virtual QString unavailable() { return QString(); }
};

CLIGNOMOT_PLUGIN_INTERFACE(PasswordHasher, "fr.clignomot.PasswordHasher/1")
