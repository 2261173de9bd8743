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
    // The times of the frames that reached the screen, from the first.
    QVector<qint64> shown;
    for (qsizetype i = first; i < frames.size(); ++i)
        if (frames.at(i).state == State::Presented)
            shown.append(frames.at(i).ns);
    // The period: the one reported, or else the shortest gap seen.
    qint64 period = frames.last().refreshNs;
    if (period <= 0)
        for (qsizetype i = 1; i < shown.size(); ++i) {
            const qint64 gap = shown.at(i) - shown.at(i - 1);
            if (gap > 0 && (period <= 0 || gap < period))
                period = gap;
        }
    if (period <= 0)
        return c;
    int presented = int(first); // the replaced frames before the first reported
    for (qsizetype i = 1; i < shown.size(); ++i)
        presented += int(std::llround(double(shown.at(i) - shown.at(i - 1)) / double(period)));
    c.presented = presented;
    c.shownNs = shown.last() - shown.first() + qint64(first) * period;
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

QStringList lines(const QString &when, const QVector<FrameTiming::Count> &counts)
{
    QStringList out;
    for (qsizetype i = 0; i < counts.size(); ++i)
        out.append(line(when, int(i) + 1, counts.at(i)));
    return out;
}

} // namespace FrameLog
