// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Ticker.h"
#include <QTimer>

// A ticker on a precise QTimer: what the program's display timer would be
// without its timerfd, run beside it for comparison.
class QTimerTicker : public Ticker
{
    Q_OBJECT
public:
    explicit QTimerTicker(QObject *parent) : Ticker(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::timeout);
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void startPrecise(std::chrono::nanoseconds interval) override
    {
        m_timer.start(roundedMs(interval));
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};
