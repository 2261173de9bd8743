// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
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
signals:
    void timeout();
};

class TickerFactory
{
public:
    virtual ~TickerFactory() = default;
    virtual Ticker *create(QObject *parent) = 0;
};
