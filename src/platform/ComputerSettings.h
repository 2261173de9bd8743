// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What one computer remembers for itself, whatever working folder the
// program runs in: the full-screen and pupil modes of a classroom computer
// or of the board's computer.
class ComputerSettings
{
public:
    virtual ~ComputerSettings() = default;
    virtual bool flag(const QString &key) const = 0;
    virtual void setFlag(const QString &key, bool on) = 0;

    static QString fullScreenKey() { return QStringLiteral("PleinEcran"); }
    static QString pupilModeKey() { return QStringLiteral("ModeEleve"); }
};
