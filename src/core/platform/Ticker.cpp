// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Ticker.h"

void Ticker::startPrecise(std::chrono::nanoseconds interval)
{
    start(roundedMs(interval));
}

std::chrono::nanoseconds Ticker::preciseInterval() const
{
    // The base class knows only whole milliseconds, taken from interval().
    return std::chrono::milliseconds(interval());
}

int Ticker::roundedMs(std::chrono::nanoseconds interval)
{
    // Half a millisecond is added before the truncating division: 16,666,667 ns gives 17 ms, and
    // 2,500,000 ns gives 3 ms.
    return int((interval.count() + 500000) / 1000000);
}
