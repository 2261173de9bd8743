// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <chrono>
#include <memory>

// A repeating timer. The windows pace everything the pupil sees with tickers
// made by a TickerFactory, so that tests can fire ticks by hand.
class Ticker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    // An interval finer than the millisecond: a flash of whole refresh
    // periods of the screen (16.667 ms at 60 Hz). A ticker that counts whole
    // milliseconds takes the nearest one.
    virtual void startPrecise(std::chrono::nanoseconds interval);
    virtual std::chrono::nanoseconds preciseInterval() const;
    // The nearest whole millisecond, a half rounded up.
    static int roundedMs(std::chrono::nanoseconds interval);
signals:
    void timeout();
};

class TickerFactory
{
public:
    virtual ~TickerFactory() = default;
    virtual Ticker *create(QObject *parent) = 0;
};
