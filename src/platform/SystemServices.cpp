/*
 * Seeding and draws for the real generator, and a precise timer whose ticks are passed on as the
 * Ticker's timeout signal.
 */
#include "SystemServices.h"
#include <QDateTime>

void MtRandom::seedFromClock()
{
    // Mixing random_device into the time keeps two generators seeded in the same millisecond
    // apart.
    m_engine.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}());
}

double MtRandom::rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

PreciseTicker::PreciseTicker(QObject *parent) : Ticker(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Ticker::timeout);
}

void PreciseTicker::start(int intervalMs)
{
    m_timer.start(intervalMs);
}
