#pragma once

#include <QDateTime>

namespace frigano {

// Date-time value: days since 30 December 1899 (day 0), the fraction is the time of day.
using TDateTime = double;

// Local date-time <-> day count; whole milliseconds, no time-zone shift.
TDateTime toTDateTime(const QDateTime &local);
QDateTime fromTDateTime(TDateTime value);

// Source of the current local time; tests install a fixed clock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The clock in use (the system clock unless a test installed one); nullptr restores it.
Clock &clock();
void setClock(Clock *clock);

// The current local date and time as a day count.
TDateTime Now();

} // namespace frigano
