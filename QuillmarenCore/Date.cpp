#include "Date.hpp"

#include <cmath>
#include <limits>

QDateTime Date::toDateTime() const
{
    const double ms = std::round(unixSeconds() * 1000.0);
    // Outside what QDateTime can hold the value is clamped rather than overflowing the conversion.
    constexpr double limit = 8.64e15; // about ±273,790 years
    if (!std::isfinite(ms))
        return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const double clamped = std::fmax(-limit, std::fmin(limit, ms));
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(clamped), Qt::UTC);
}

QTimeZone localTimeZone()
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}
