/*
 * Converts local date-times to and from day counts since 30 December 1899 and supplies the current
 * time. Now goes through clock(), which returns the clock given to setClock while one is set and a
 * static system clock otherwise. setClock keeps only the pointer, so the caller owns that clock
 * and must keep it alive while it is installed.
 */
#include "clock.h"

#include <cmath>

namespace frigano {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

Clock *g_clock = nullptr;

} // namespace

TDateTime toTDateTime(const QDateTime &local)
{
    const qint64 days = kEpoch.daysTo(local.date());
    const double frac = local.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before day 0 the fraction counts away from zero, as the day count's sign does.
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime fromTDateTime(TDateTime value)
{
    const double whole = value >= 0 ? std::floor(value) : std::ceil(value);
    double frac = std::abs(value - whole);
    qint64 ms = qint64(frac * kMsPerDay + 0.5);
    qint64 days = qint64(whole);
    // A fraction that rounds up to a full day, such as 0.9999999999, becomes 00:00 of the next
    // day, counted away from zero.
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        days += value >= 0 ? 1 : -1;
    }
    return QDateTime(kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

Clock &clock()
{
    static SystemClock systemClock;
    return g_clock ? *g_clock : systemClock;
}

void setClock(Clock *c)
{
    g_clock = c;
}

TDateTime Now()
{
    return toTDateTime(clock().now());
}

} // namespace frigano
