// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A flash can only last a whole number of the screen's refresh periods: a
// duration asked for is rounded to the nearest one, so what the pupil sees
// is what the program counts. The two standard speeds are not rounded.
namespace FrameTiming {

// The refresh period in ms, or 0 when the rate is unknown.
double period(double refreshHz);
// The nearest whole number of periods, at least one; `ms` itself when the
// rate is unknown.
double toFrames(double ms, double refreshHz);
// The same with the period itself (0 when unknown).
double toPeriods(double ms, double periodMs);

} // namespace FrameTiming
