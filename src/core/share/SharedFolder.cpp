// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/SharedFolder.h"
#include "core/share/ComputerSettings.h"
#include "core/store/DataFolder.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace SharedFolder {
namespace {

QString key(const QString &folder)
{
    return folder.isEmpty() ? DataFolder::path() : QDir(folder).absolutePath();
}

// The settings file is read once per folder and run; this program is the
// one that changes it.
QHash<QString, std::optional<FolderShare::Mount>> &remembered()
{
    static QHash<QString, std::optional<FolderShare::Mount>> cache;
    return cache;
}

std::optional<FolderShare::Mount> rememberedFor(const QString &folder)
{
    auto &cache = remembered();
    const QString k = key(folder);
    if (!cache.contains(k))
        cache.insert(k, ComputerSettings::rememberedMount(k));
    return cache.value(k);
}

void remember(const QString &folder, const FolderShare::Mount &mount)
{
    ComputerSettings::rememberMount(key(folder), mount);
    remembered().insert(key(folder), mount);
}

// What the last check found, for the message of a write it refused.
State &lastState()
{
    static State state = State::Ready;
    return state;
}

bool declaredShare(const QString &folder)
{
    const ComputerSettings::DeclaredFolder declared = ComputerSettings::declaredFolder();
    return declared.networkShare && declared.covers(folder);
}

// The folder itself, or the nearest folder above it that is there.
QString nearestPresent(const QString &folder)
{
    QDir dir(QDir(folder).absolutePath());
    while (!dir.exists() && !dir.isRoot())
        dir.setPath(QFileInfo(dir.path()).path());
    return dir.path();
}

bool waitsForShare(const QString &folder, bool declared)
{
    if (declared && FolderShare::isOnNetwork(nearestPresent(folder)) == std::optional(false))
        return true;
    return FolderShare::awaitedMount(folder).has_value();
}

template <typename Probe>
bool cachedFlag(const QString &folder, QHash<QString, bool> &cache, bool fallback, Probe probe)
{
    const QString k = key(folder);
    if (auto it = cache.constFind(k); it != cache.constEnd())
        return *it;
    const std::optional<bool> found = probe(k);
    if (!found)
        return fallback; // asked again next time
    cache.insert(k, *found);
    return *found;
}

Check stateOf(const QString &folder)
{
    Check result;
    result.remembered = rememberedFor(folder);
    result.now = FolderShare::mountOf(folder);
    const bool declared = declaredShare(folder);
    // Checked first: the folder beneath a mount point is readable, and must
    // not be remembered as the data folder.
    if (waitsForShare(folder, declared)) {
        result.state = State::NotYetMounted;
        return result;
    }
    if (!result.now || !QDir(folder).isReadable()) {
        result.state = State::Unreachable;
        return result;
    }
    // A local disk remembered for a declared share was met by a start
    // before the share was mounted: it was never the data folder.
    if (declared && result.remembered && !FolderShare::isNetworkTypeName(result.remembered->type))
        result.remembered.reset();
    if (!result.remembered) {
        remember(folder, *result.now);
        result.remembered = result.now;
    }
    result.state = result.remembered->sameFileSystem(*result.now) ? State::Ready : State::Moved;
    return result;
}

} // namespace

Check check(const QString &named)
{
    if (named.isEmpty())
        DataFolder::enter();
    const Check result = stateOf(key(named));
    lastState() = result.state;
    return result;
}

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
    // A folder that waits for its share is a network one, whatever the
    // folder beneath says; the share's own answer is kept once it is there.
    const QString k = key(folder);
    if (!cache.contains(k) && waitsForShare(k, declaredShare(k)))
        return true;
    return cachedFlag(folder, cache, false, FolderShare::isOnNetwork);
}

bool isCaseSensitive(const QString &folder)
{
    static QHash<QString, bool> cache;
    return cachedFlag(folder, cache, true, FolderShare::isCaseSensitive);
}

QString goneMessage()
{
    if (lastState() == State::NotYetMounted)
        return QStringLiteral("Le dossier partagé n'est pas encore accessible : il n'est peut-être "
                              "pas encore connecté à cet ordinateur. Rien n'a été enregistré dans "
                              "le dossier des données.");
    return QStringLiteral(
        "Le dossier partagé n'est plus accessible : le serveur est peut-être arrêté ou le réseau "
        "coupé. Rien n'a été enregistré dans le dossier des données.");
}

QString notYetMessage()
{
    return QStringLiteral(
        "Le dossier partagé n'est pas encore accessible : il n'est peut-être pas encore connecté "
        "à cet ordinateur (le réseau est parfois lent au démarrage). Tant qu'il ne l'est pas, "
        "rien n'est enregistré dans le dossier des données, et les résultats des exercices sont "
        "gardés sur cet ordinateur.\n\nAttendez un instant puis cliquez sur Réessayer, ou "
        "cliquez sur Continuer pour travailler sans le dossier partagé.");
}

} // namespace SharedFolder
