// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PasswordStore.h"
#include "data/Settings.h"
#include <sodium.h>
#include <algorithm>
#include <QByteArray>
#include <QStringList>

namespace PasswordStore {
namespace {

// The static local runs sodium_init() only once. sodium_init() returns 0 on a first success and 1
// when already set up, so only -1 counts as not ready.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The bytes are zeroed before they are cleared, so the password does not stay in freed memory.
void forgetBytes(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

// The length check comes first because sodium_memcmp compares a fixed count of bytes; for equal
// lengths its time does not depend on where the bytes differ.
bool matchesDefault(const QByteArray &typed)
{
    const QByteArray expected(defaultPassword());
    return typed.size() == expected.size()
           && sodium_memcmp(typed.constData(), expected.constData(),
                            static_cast<size_t>(expected.size()))
                  == 0;
}

bool matchesHash(const QString &hash, const QByteArray &typed)
{
    // The buffer needs room for the terminating zero, so a stored text of STRBYTES characters or
    // more cannot be a valid hash and is refused. The zero-filled array leaves that terminator
    // after the copy.
    const QByteArray stored = hash.toLatin1();
    if (stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    char text[crypto_pwhash_STRBYTES] = {};
    std::copy(stored.cbegin(), stored.cend(), text);
    return crypto_pwhash_str_verify(text, typed.constData(),
                                    static_cast<unsigned long long>(typed.size()))
           == 0;
}

} // namespace

QString storedHash()
{
    return Settings::value(hashKey());
}

bool matches(const QString &typed)
{
    // When libsodium could not start, every password is refused, even the default one.
    if (!sodiumReady())
        return false;
    QByteArray bytes = typed.toUtf8();
    const QString hash = storedHash();
    // An empty stored hash means the password was never changed, so the typed bytes are compared
    // with the default password.
    const bool ok = hash.isEmpty() ? matchesDefault(bytes) : matchesHash(hash, bytes);
    forgetBytes(bytes);
    return ok;
}

TextFile::WriteStatus change(const QString &newPassword)
{
    // An empty password, or libsodium not being ready, leaves the stored hash as it was.
    if (newPassword.isEmpty() || !sodiumReady())
        return TextFile::WriteStatus::Failed;
    QByteArray bytes = newPassword.toUtf8();
    char hash[crypto_pwhash_STRBYTES] = {};
    // The interactive limits keep the hash slow to compute. A non-zero result, for example when
    // memory runs out, stores nothing.
    const int made = crypto_pwhash_str(hash, bytes.constData(),
                                       static_cast<unsigned long long>(bytes.size()),
                                       crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE);
    forgetBytes(bytes);
    if (made != 0)
        return TextFile::WriteStatus::Failed;

    // The encoded hash is plain ASCII, so Latin-1 keeps it exactly.
    return Settings::setValue(hashKey(), QString::fromLatin1(hash));
}

void forget(QString &text)
{
    // The characters are overwritten with zeros before clear() gives the buffer back.
    if (!text.isEmpty())
        text.fill(QChar(u'\0'));
    text.clear();
}

} // namespace PasswordStore
