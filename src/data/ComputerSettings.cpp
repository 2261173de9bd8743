// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ComputerSettings.h"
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

} // namespace

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Clignomot/Clignomot.conf");
}

bool fullScreen() { return flag(kFullScreen); }
void setFullScreen(bool on) { setFlag(kFullScreen, on); }
bool pupilMode() { return flag(kPupilMode); }
void setPupilMode(bool on) { setFlag(kPupilMode, on); }

} // namespace ComputerSettings
