// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Clock.h"
#include "core/platform/Random.h"
#include "core/platform/Services.h"
#include "core/platform/Ticker.h"
#include <QTimer>
#include <random>

// The real clock, generator and timers of the program (no widgets needed).

class SystemClock : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class MtRandom : public Random
{
public:
    void seedFromClock() override;
    double rnd() override;

private:
    std::mt19937_64 m_engine{0};
};

class MtRandomFactory : public RandomFactory
{
public:
    std::unique_ptr<Random> create() override { return std::make_unique<MtRandom>(); }
};

// The timer that paces what the pupil sees: the flash must last exactly one
// interval. On Linux it runs on a timerfd, which expires on the kernel's high
// resolution timer at start + k x interval; a QTimer waits in poll(), whose
// timeout may run late by 0.1 % of its length and is rounded up to whole
// milliseconds. Where no timerfd can be made, a precise QTimer stands in.
class PreciseTicker : public Ticker
{
    Q_OBJECT
public:
    explicit PreciseTicker(QObject *parent);
    ~PreciseTicker() override;
    void start(int intervalMs) override;
    void startPrecise(std::chrono::nanoseconds interval) override;
    void stop() override;
    bool isActive() const override { return m_active; }
    int interval() const override { return roundedMs(m_interval); }
    std::chrono::nanoseconds preciseInterval() const override { return m_interval; }

private:
    void expired();

    int m_fd = -1;
    QTimer *m_fallback = nullptr;
    std::chrono::nanoseconds m_interval{0};
    bool m_active = false;
};

class PreciseTickerFactory : public TickerFactory
{
public:
    Ticker *create(QObject *parent) override { return new PreciseTicker(parent); }
};
