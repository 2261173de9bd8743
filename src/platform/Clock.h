// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

// Today's date, read when a result is recorded.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};
