// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/SystemServices.h"
#include <QDateTime>
#include <QSocketNotifier>
#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

void MtRandom::seedFromClock()
{
    m_engine.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}());
}

double MtRandom::rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

PreciseTicker::PreciseTicker(QObject *parent) : Ticker(parent)
{
#ifdef Q_OS_LINUX
    m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        auto *notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &PreciseTicker::expired);
        return;
    }
#endif
    m_fallback = new QTimer(this);
    m_fallback->setTimerType(Qt::PreciseTimer);
    connect(m_fallback, &QTimer::timeout, this, &Ticker::timeout);
}

PreciseTicker::~PreciseTicker()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        close(m_fd);
#endif
}

void PreciseTicker::start(int intervalMs)
{
    startPrecise(std::chrono::milliseconds(intervalMs));
}

// The timerfd takes nanoseconds: a flash of whole refresh periods keeps its
// fraction of a millisecond. The fallback QTimer counts whole milliseconds.
void PreciseTicker::startPrecise(std::chrono::nanoseconds interval)
{
    m_interval = interval;
    m_active = true;
    if (m_fallback) {
        m_fallback->start(roundedMs(interval));
        return;
    }
#ifdef Q_OS_LINUX
    itimerspec timing{};
    timing.it_interval.tv_sec = time_t(interval.count() / 1000000000);
    timing.it_interval.tv_nsec = long(interval.count() % 1000000000);
    timing.it_value = timing.it_interval;
    if (timing.it_value.tv_sec == 0 && timing.it_value.tv_nsec == 0)
        timing.it_value.tv_nsec = 1; // a zero interval would disarm the timer
    timerfd_settime(m_fd, 0, &timing, nullptr);
#endif
}

void PreciseTicker::stop()
{
    m_active = false;
    if (m_fallback) {
        m_fallback->stop();
        return;
    }
#ifdef Q_OS_LINUX
    const itimerspec off{};
    timerfd_settime(m_fd, 0, &off, nullptr);
    quint64 expirations = 0;
    [[maybe_unused]] const auto drained = read(m_fd, &expirations, sizeof expirations);
#endif
}

void PreciseTicker::expired()
{
#ifdef Q_OS_LINUX
    quint64 expirations = 0;
    if (read(m_fd, &expirations, sizeof expirations) != sizeof expirations || !m_active)
        return;
#endif
    // Ticks missed while the thread was busy are not made up: one timeout,
    // as a QTimer gives.
    emit timeout();
}
