// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugins/password/SodiumHasher.h"
#include <sodium.h>
#include <algorithm>

// The buffer is zeroed so the encoded string is always NUL-terminated. An empty array means
// hashing failed.
QByteArray SodiumHasher::hash(const QByteArray &password)
{
    char text[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(text, password.constData(),
                          static_cast<unsigned long long>(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QByteArray();
    // The encoded string carries the algorithm, cost and salt, so verify() needs nothing else.
    return QByteArray(text);
}

bool SodiumHasher::verify(const QByteArray &hash, const QByteArray &password)
{
    // The hash must leave room for the terminating NUL; a longer one is refused without checking.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    char text[crypto_pwhash_STRBYTES] = {};
    // Copied into the zeroed buffer, so the string ends with a NUL.
    std::copy(hash.cbegin(), hash.cend(), text);
    return crypto_pwhash_str_verify(text, password.constData(),
                                    static_cast<unsigned long long>(password.size()))
           == 0;
}

std::unique_ptr<PasswordHasher> SodiumHasherPlugin::create()
{
    // libsodium must start before any other call to it; when it cannot, there is no hasher.
    if (sodium_init() < 0)
        return nullptr;
    return std::make_unique<SodiumHasher>();
}
