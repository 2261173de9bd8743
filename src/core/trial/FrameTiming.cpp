// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trial/FrameTiming.h"
#include <algorithm>
#include <cmath>

namespace FrameTiming {

double period(double refreshHz)
{
    return refreshHz > 0 ? 1000.0 / refreshHz : 0.0;
}

double toFrames(double ms, double refreshHz)
{
    return toPeriods(ms, period(refreshHz));
}

double toPeriods(double ms, double periodMs)
{
    if (periodMs <= 0)
        return ms;
    return std::max(1L, std::lround(ms / periodMs)) * periodMs;
}

} // namespace FrameTiming
