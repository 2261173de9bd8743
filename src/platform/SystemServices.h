#pragma once
#include "Clock.h"
#include "Random.h"
#include "Services.h"
#include "Ticker.h"
#include <QTimer>
#include <random>

// The real clock, generator and timers of the program (no widgets needed).

class SystemClock : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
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

// A QTimer with precise timing: the flash must last exactly one interval.
class PreciseTicker : public Ticker
{
    Q_OBJECT
public:
    explicit PreciseTicker(QObject *parent);
    void start(int intervalMs) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

class PreciseTickerFactory : public TickerFactory
{
public:
    Ticker *create(QObject *parent) override { return new PreciseTicker(parent); }
};
