// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ComputerSettings.h"
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ComputerSettings {
namespace {

const QString kFullScreen = QStringLiteral("ecran/PleinEcran");
const QString kPupilMode = QStringLiteral("ecran/ModeEleve");

bool flag(const QString &key)
{
    // Each read opens the file anew, so it sees changes made since; a key that is missing reads as
    // false.
    return QSettings(filePath(), QSettings::IniFormat).value(key, false).toBool();
}

void setFlag(const QString &key, bool on)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key, on);
    // sync() writes the change to the file before returning, so a read that opens the file right
    // after sees it.
    settings.sync();
}

// One group per data folder, named by its path; '/' would open subgroups.
QString folderGroup(const QString &folder)
{
    // Percent-encoding turns each '/' into "%2F", so the whole absolute path becomes one group
    // name; making the path absolute first gives "data" and "./data" the same group when both are
    // read from the same current folder.
    return QStringLiteral("dossier-")
           + QString::fromLatin1(QUrl::toPercentEncoding(QDir(folder).absolutePath()));
}

} // namespace

QString filePath()
{
    // The path is worked out on every call, not kept.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Clignomot/Clignomot.conf");
}

bool fullScreen() { return flag(kFullScreen); }
void setFullScreen(bool on) { setFlag(kFullScreen, on); }
bool pupilMode() { return flag(kPupilMode); }
void setPupilMode(bool on) { setFlag(kPupilMode, on); }

std::optional<FolderShare::Mount> rememberedMount(const QString &folder)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(folderGroup(folder));
    // A group without "type" counts as never remembered; a missing "source" or "point" reads as
    // empty.
    if (!settings.contains(QStringLiteral("type")))
        return std::nullopt;
    return FolderShare::Mount{settings.value(QStringLiteral("type")).toString(),
                              settings.value(QStringLiteral("source")).toString(),
                              settings.value(QStringLiteral("point")).toString()};
}

void rememberMount(const QString &folder, const FolderShare::Mount &mount)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(folderGroup(folder));
    // "chemin" keeps the readable path beside the encoded group name; rememberedMount() does not
    // read it back.
    settings.setValue(QStringLiteral("chemin"), QDir(folder).absolutePath());
    settings.setValue(QStringLiteral("type"), mount.type);
    settings.setValue(QStringLiteral("source"), mount.source);
    settings.setValue(QStringLiteral("point"), mount.point);
    settings.sync();
}

} // namespace ComputerSettings
