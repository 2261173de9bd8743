// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/PasswordStore.h"
#include "core/share/Settings.h"
#include "core/platform/PasswordHasher.h"
#include <QByteArray>
#include <QStringList>

namespace PasswordStore {
namespace {

void forgetBytes(QByteArray &bytes)
{
    // Through a volatile pointer, so that the writes are not left out as
    // useless to a buffer about to be freed.
    volatile char *p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
    bytes.clear();
}

// Compares every byte whatever the first difference, so that the time taken
// tells nothing of how much of the password was right.
bool matchesDefault(const QByteArray &typed)
{
    const QByteArray expected(defaultPassword());
    if (typed.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(typed[i] ^ expected[i]);
    return difference == 0;
}

} // namespace

QString storedHash()
{
    return Settings::value(hashKey());
}

QString whyCannotCheck(PasswordHasher *hasher)
{
    if (!Settings::problem().isEmpty())
        return QStringLiteral("le fichier « %1 », qui le garde, ne peut pas être lu")
            .arg(Settings::fileName());
    return hasher ? hasher->unavailable() : QString();
}

Check check(PasswordHasher &hasher, const QString &typed)
{
    QByteArray bytes = typed.toUtf8();
    const QString hash = storedHash();
    Check result;
    if (!Settings::problem().isEmpty())
        result = Check::CannotCheck;
    else if (hash.isEmpty())
        result = matchesDefault(bytes) ? Check::Right : Check::Wrong;
    else if (!hasher.unavailable().isEmpty())
        result = Check::CannotCheck;
    else
        result = hasher.verify(hash.toLatin1(), bytes) ? Check::Right : Check::Wrong;
    forgetBytes(bytes);
    return result;
}

bool matches(PasswordHasher &hasher, const QString &typed)
{
    return check(hasher, typed) == Check::Right;
}

TextFile::WriteStatus change(PasswordHasher &hasher, const QString &newPassword)
{
    if (newPassword.isEmpty())
        return TextFile::WriteStatus::Failed;
    QByteArray bytes = newPassword.toUtf8();
    const QByteArray hash = hasher.hash(bytes);
    forgetBytes(bytes);
    if (hash.isEmpty())
        return TextFile::WriteStatus::Failed;

    return Settings::setValue(hashKey(), QString::fromLatin1(hash));
}

void forget(QString &text)
{
    if (!text.isEmpty())
        text.fill(QChar(u'\0'));
    text.clear();
}

} // namespace PasswordStore
