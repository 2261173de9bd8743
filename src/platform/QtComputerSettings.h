// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ComputerSettings.h"

// The computer's settings in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config): Clignomot/Clignomot.conf.
class QtComputerSettings : public ComputerSettings
{
public:
    bool flag(const QString &key) const override;
    void setFlag(const QString &key, bool on) override;
};
