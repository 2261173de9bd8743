// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDateTime>

// Today's date, read when a result is recorded, and the time of day.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The date and time of day, for what is stamped with the minute.
    virtual QDateTime now() const = 0;
};
