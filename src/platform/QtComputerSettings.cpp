// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtComputerSettings.h"
#include <QSettings>
#include <memory>

namespace {
// QSettings finds the user's configuration folder through XDG_CONFIG_HOME.
std::unique_ptr<QSettings> open()
{
    // Opened anew at each call, with organisation and application both "Clignomot"; it lives only
    // for that call.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Clignomot"), QStringLiteral("Clignomot"));
}
} // namespace

bool QtComputerSettings::flag(const QString &key) const
{
    // A key never written reads as false.
    return open()->value(key, false).toBool();
}

void QtComputerSettings::setFlag(const QString &key, bool on)
{
    const auto settings = open();
    settings->setValue(key, on);
    // Synced at once, so that the next QSettings opened sees the value.
    settings->sync();
}
