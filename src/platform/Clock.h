#pragma once
#include <QDate>
#include <QDateTime>

// Today's date, read when a result is recorded, and the time of day that
// dates each exercise of the trial log.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};
