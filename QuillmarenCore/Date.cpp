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

QDateTime startOfDay(QDate day, const QTimeZone& zone)
{
    // The toolkit's answer is right where midnight is skipped or passes once; where it passes twice
    // it is the later pass.
    const QDateTime start = day.startOfDay(zone);
    if (!start.isValid())
        return start;
    const QTimeZone::OffsetData change = zone.previousTransition(start.addMSecs(1));
    if (!change.atUtc.isValid())
        return start;
    const int before = zone.offsetFromUtc(change.atUtc.addMSecs(-1));
    const qint64 wallMidnight = QDateTime(day, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    const QDateTime earlier = QDateTime::fromMSecsSinceEpoch(wallMidnight - qint64(before) * 1000, QTimeZone::utc());
    if (earlier < start && zone.offsetFromUtc(earlier) == before)
        return earlier.toTimeZone(zone);
    return start;
}
