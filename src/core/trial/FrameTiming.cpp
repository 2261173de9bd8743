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

Count count(int asked, const QVector<FrameReport> &frames)
{
    using State = FrameReport::State;
    Count c;
    c.asked = asked;
    for (const FrameReport &p : frames)
        c.discarded += p.state == State::Discarded;
    if (frames.isEmpty() || frames.last().state != State::Presented)
        return c;
    // A frame of ours replaced by another before it reached the screen still
    // had its frame, shown by the one that replaced it: the item appears with
    // the first of its frames, reported or replaced.
    qsizetype first = 0;
    while (frames.at(first).state != State::Presented)
        ++first;
    if (first == frames.size() - 1)
        return c;
    // The period: the one reported, or else the shortest gap seen.
    qint64 period = frames.last().refreshNs;
    const FrameReport *previous = nullptr;
    for (qsizetype i = first; i < frames.size() && period <= 0; ++i) {
        const FrameReport &p = frames.at(i);
        if (p.state != State::Presented)
            continue;
        if (previous && p.ns > previous->ns)
            period = period > 0 ? std::min(period, p.ns - previous->ns) : p.ns - previous->ns;
        previous = &p;
    }
    if (period <= 0)
        return c;
    int presented = int(first); // the replaced frames before the first reported
    previous = nullptr;
    for (qsizetype i = first; i < frames.size(); ++i) {
        const FrameReport &p = frames.at(i);
        if (p.state != State::Presented)
            continue;
        if (previous)
            presented += int(std::llround(double(p.ns - previous->ns) / double(period)));
        previous = &p;
    }
    c.presented = presented;
    c.shownNs = frames.last().ns - frames.at(first).ns + qint64(first) * period;
    return c;
}

} // namespace FrameTiming

namespace FrameLog {

QString line(const QString &when, int trial, const FrameTiming::Count &count)
{
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(when)
        .arg(trial)
        .arg(count.asked)
        .arg(count.measured() ? QString::number(count.presented)
                              : QStringLiteral("non mesuré"));
}

} // namespace FrameLog
