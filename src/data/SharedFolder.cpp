// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SharedFolder.h"
#include "data/ComputerSettings.h"
#include "data/DataFolder.h"
#include <QDir>
#include <QHash>

namespace SharedFolder {
namespace {

// Maps an empty name to the data folder and any other name to its absolute path, so that a
// relative and an absolute name for one folder share a single cache entry and a single settings
// key.
QString key(const QString &folder)
{
    return folder.isEmpty() ? DataFolder::path() : QDir(folder).absolutePath();
}

// The settings file is read once per folder and run; this program is the
// one that changes it.
QHash<QString, std::optional<FolderShare::Mount>> &remembered()
{
    // An absent mount is cached as well, so a folder with nothing remembered is not looked up in
    // the settings again until remember() stores one.
    static QHash<QString, std::optional<FolderShare::Mount>> cache;
    return cache;
}

std::optional<FolderShare::Mount> rememberedFor(const QString &folder)
{
    auto &cache = remembered();
    const QString k = key(folder);
    // Only the first lookup of a key reads the settings; later ones answer from the cache, even
    // when that answer is no mount.
    if (!cache.contains(k))
        cache.insert(k, ComputerSettings::rememberedMount(k));
    return cache.value(k);
}

void remember(const QString &folder, const FolderShare::Mount &mount)
{
    // The settings are written before the cache, so the cache holds the mount that was just
    // stored.
    ComputerSettings::rememberMount(key(folder), mount);
    remembered().insert(key(folder), mount);
}

template <typename Probe>
bool cachedFlag(const QString &folder, QHash<QString, bool> &cache, bool fallback, Probe probe)
{
    // A probe answer is kept for the whole run. A probe that gives no answer returns the fallback
    // without caching it, so the next call probes again.
    const QString k = key(folder);
    if (auto it = cache.constFind(k); it != cache.constEnd())
        return *it;
    const std::optional<bool> found = probe(k);
    if (!found)
        return fallback; // asked again next time
    cache.insert(k, *found);
    return *found;
}

} // namespace

Check check(const QString &named)
{
    const QString folder = key(named);
    Check result;
    result.remembered = rememberedFor(folder);
    result.now = FolderShare::mountOf(folder);
    // With no current mount or an unreadable folder, nothing is remembered or stored, and the
    // remembered mount is returned as it was read.
    if (!result.now || !QDir(folder).isReadable()) {
        result.state = State::Unreachable;
        return result;
    }
    // The first reachable check of a folder adopts its current mount, so that check always ends
    // Ready.
    if (!result.remembered) {
        remember(folder, *result.now);
        result.remembered = result.now;
    }
    result.state = result.remembered->sameFileSystem(*result.now) ? State::Ready : State::Moved;
    return result;
}

// Replaces the remembered mount with the current one, so the next check() gives Ready; with no
// current mount nothing is stored and the result is false.
bool acceptMove(const QString &named)
{
    const QString folder = key(named);
    const auto now = FolderShare::mountOf(folder);
    if (!now)
        return false;
    remember(folder, *now);
    return true;
}

std::optional<FolderShare::Mount> rememberedMount(const QString &folder)
{
    return rememberedFor(folder);
}

bool isNetwork(const QString &folder)
{
    static QHash<QString, bool> cache;
    // An unanswered probe counts as not networked.
    return cachedFlag(folder, cache, false, FolderShare::isOnNetwork);
}

bool isCaseSensitive(const QString &folder)
{
    static QHash<QString, bool> cache;
    // An unanswered probe counts as case-sensitive.
    return cachedFlag(folder, cache, true, FolderShare::isCaseSensitive);
}

QString goneMessage()
{
    return QStringLiteral(
        "Le dossier partagé n'est plus accessible : le serveur est peut-être arrêté ou le réseau "
        "coupé. Rien n'a été enregistré dans le dossier des données.");
}

} // namespace SharedFolder
