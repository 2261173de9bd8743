// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/FramePresentation.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <chrono>
#include <cmath>

// A flash can only last a whole number of the screen's refresh periods: a
// duration asked for is rounded to the nearest one, so what the pupil sees
// is what the program counts.
namespace FrameTiming {

// The refresh period in ms, or 0 when the rate is unknown.
double period(double refreshHz);
// The nearest whole number of periods, at least one; `ms` itself when the
// rate is unknown.
double toFrames(double ms, double refreshHz);
// The same with the period itself (0 when unknown).
double toPeriods(double ms, double periodMs);
// A duration in ms, kept finer than the millisecond.
inline std::chrono::nanoseconds exactly(double ms)
{
    return std::chrono::nanoseconds(std::llround(ms * 1e6));
}
// A flash of `ms` in whole periods, as the ticker counts it.
inline std::chrono::nanoseconds flash(double ms, double periodMs)
{
    return exactly(toPeriods(ms, periodMs));
}

// What the tick that shows a flashed item does to the display ticker:
// without a time limit the item stays until it has been read; on frames the
// window system paces the screen ends the flash, and the ticker ends it
// only if the frames stop coming (a window the compositor no longer shows).
constexpr std::chrono::milliseconds PacingGrace{250};
template <typename DisplayTicker>
void itemShown(DisplayTicker &display, std::chrono::nanoseconds flash, bool untimed, bool paced)
{
    if (untimed)
        display.stop();
    else if (paced)
        display.startPrecise(flash + PacingGrace);
}

// How many frames a flash was on screen, from the reports of the frame that
// showed it, of each frame drawn while it stayed, and of the frame that hid
// it, in that order. Each gap between two frames that reached the screen
// counts as the nearest whole number of periods, so a frame the program
// missed still counts and a compositor whose frames come a little late does
// not add one; a frame of the program's replaced by another before it was
// shown (discarded) before the first one reported counts as one. Not
// measured when the frame that hid the item, or every frame that showed it,
// has no report.
struct Count
{
    int asked = 0;
    int presented = -1; // -1: not measured
    int discarded = 0;  // frames drawn that never reached the screen
    qint64 shownNs = -1; // from the item's first frame to the one that hid it
    bool measured() const { return presented >= 0; }
};
Count count(int asked, const QVector<FrameReport> &frames);

} // namespace FrameTiming

// One line per trial in "Essais/Images/<pupil>.txt": the exercise's date and
// time as the trial log writes it, the trial's number, the frames asked and
// the frames presented or "non mesuré", separated by tabs.
namespace FrameLog {
QString line(const QString &when, int trial, const FrameTiming::Count &count);
// The lines of one exercise, its trials numbered from 1 in order.
QStringList lines(const QString &when, const QVector<FrameTiming::Count> &counts);

} // namespace FrameTiming
