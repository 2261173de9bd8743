// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/PasswordHasher.h"
#include <QObject>

// Argon2id through libsodium, at its "interactive" cost.
class SodiumHasher : public PasswordHasher
{
public:
    QByteArray hash(const QByteArray &password) override;
    bool verify(const QByteArray &hash, const QByteArray &password) override;
};

// The plugin's root object; makes no hasher when libsodium cannot start.
class SodiumHasherPlugin : public QObject, public PasswordHasherPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.PasswordHasher/1")
    Q_INTERFACES(PasswordHasherPlugin)
public:
    std::unique_ptr<PasswordHasher> create() override;
};
