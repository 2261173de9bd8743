// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/LazyPasswordHasher.h"

LazyPasswordHasher::LazyPasswordHasher(const QStringList &folders)
    : m_hasher(pluginName(), folders)
{
}

QByteArray LazyPasswordHasher::hash(const QByteArray &password)
{
    // Without the plugin the hash is empty, the value meaning it could not be made, and verify()
    // is false for every password.
    PasswordHasher *hasher = m_hasher.get();
    return hasher ? hasher->hash(password) : QByteArray();
}

bool LazyPasswordHasher::verify(const QByteArray &hash, const QByteArray &password)
{
    PasswordHasher *hasher = m_hasher.get();
    return hasher && hasher->verify(hash, password);
}

QString LazyPasswordHasher::unavailable()
{
    // Calls get(), so asking this loads the plugin.
    return m_hasher.get() ? QString() : m_hasher.failure();
}
