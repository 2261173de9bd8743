// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/PasswordHasher.h"
#include "core/platform/Plugin.h"

// The password hashing of the password plugin (libsodium), loaded when it is
// first needed: a start, and a check of the password every installation
// starts with, never load it. Without the plugin no hash can be made or
// checked, and unavailable() says why.
class LazyPasswordHasher : public PasswordHasher
{
public:
    // The plugin is looked for in folders.
    explicit LazyPasswordHasher(const QStringList &folders = Plugins::folders());

    QByteArray hash(const QByteArray &password) override;
    bool verify(const QByteArray &hash, const QByteArray &password) override;
    QString unavailable() override;

    static QString pluginName() { return QStringLiteral("clignomot_password"); }

private:
    LazyPlugin<PasswordHasher> m_hasher;
};
