// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/ComputerSettings.h"
#include "core/store/FieldEncoding.h"
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ComputerSettings {
namespace {

const QString kFullScreen = QStringLiteral("ecran/PleinEcran");
const QString kPupilMode = QStringLiteral("ecran/ModeEleve");

bool flag(const QString &key)
{
    return QSettings(filePath(), QSettings::IniFormat).value(key, false).toBool();
}

void setFlag(const QString &key, bool on)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key, on);
    settings.sync();
}

// One group per data folder, named by its path; '/' would open subgroups.
QString folderGroup(const QString &folder)
{
    return QStringLiteral("dossier-")
           + FieldEncoding::encode(QDir(folder).absolutePath());
}

// "true", "oui" or "1", in any case, as the launcher reads them too;
// anything else is no.
bool yes(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("oui") || v == QLatin1String("1");
}

} // namespace

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Clignomot/Clignomot.conf");
}

QString systemFilePath()
{
    // As the XDG rules say: the folders of XDG_CONFIG_DIRS in order, and
    // /etc/xdg when it is unset or empty. The launcher looks the same way.
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    const QStringList folders = dirs.split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QString file = folder + QStringLiteral("/Clignomot/Clignomot.conf");
        if (QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

DeclaredFolder declaredFolder()
{
    const QString file = systemFilePath();
    if (file.isEmpty())
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    const QString path = settings.value(QStringLiteral("dossier/Chemin")).toString().trimmed();
    return {path.isEmpty() ? QString() : QDir::cleanPath(path),
            yes(settings.value(QStringLiteral("dossier/PartageReseau")).toString())};
}

bool DeclaredFolder::covers(const QString &folder) const
{
    if (path.isEmpty())
        return true;
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    if (absolute == path)
        return true;
    // The same folder by another way (a link to it), when both are there.
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(path).canonicalFilePath();
}

bool fullScreen() { return flag(kFullScreen); }
void setFullScreen(bool on) { setFlag(kFullScreen, on); }
bool pupilMode() { return flag(kPupilMode); }
void setPupilMode(bool on) { setFlag(kPupilMode, on); }

std::optional<FolderShare::Mount> rememberedMount(const QString &folder)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(folderGroup(folder));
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
    settings.setValue(QStringLiteral("chemin"), QDir(folder).absolutePath());
    settings.setValue(QStringLiteral("type"), mount.type);
    settings.setValue(QStringLiteral("source"), mount.source);
    settings.setValue(QStringLiteral("point"), mount.point);
    settings.sync();
}

} // namespace ComputerSettings
