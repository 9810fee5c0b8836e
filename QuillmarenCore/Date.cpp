#include "Date.hpp"

#include <QByteArray>

#include <cmath>
#include <ctime>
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

namespace {

// The C library's offset from UTC at `seconds` since 1970, in seconds.
int cLibraryOffset(qint64 seconds)
{
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    return localtime_r(&at, &parts) ? static_cast<int>(parts.tm_gmtoff) : 0;
}

// `read`, the toolkit's reading of TZ, where the C library reads the same offsets over the coming
// year; else, where the C library's offset holds all year, a zone of that offset. TZ="UTC-3" is
// three hours east to the C library (a POSIX rule counts west) and three hours west to the toolkit,
// which does not know "GMT+3" or "CET-1CEST" at all and reads UTC.
QTimeZone followingTheCLibrary(const QTimeZone& read)
{
    ::tzset();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int first = cLibraryOffset(now);
    bool agrees = true;
    bool steady = true;
    for (qint64 at = now; at <= now + 366 * 86400 && (agrees || steady); at += 6 * 3600) {
        const int offset = cLibraryOffset(at);
        steady = steady && offset == first;
        agrees = agrees && offset == read.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc()));
    }
    if (agrees || !steady)
        return read; // a rule of summer time the toolkit has no zone for keeps its reading
    const QTimeZone fixed = first == 0 ? QTimeZone::utc() : QTimeZone(first);
    return fixed.isValid() ? fixed : read;
}

} // namespace

QTimeZone localTimeZone()
{
    const auto system = [] {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        return zone.isValid() ? zone : QTimeZone::utc();
    };
    if (!qEnvironmentVariableIsSet("TZ"))
        return system();
    // TZ set is what the C library reads the clock by, and the rest of the desktop with it.
    const QByteArray rule = qgetenv("TZ");
    if (rule.isEmpty() || rule == ":")
        return QTimeZone::utc(); // the toolkit takes these for the system's zone
    thread_local QByteArray checkedRule;
    thread_local QTimeZone checked;
    if (rule != checkedRule || !checked.isValid()) {
        checked = followingTheCLibrary(system());
        checkedRule = rule;
    }
    return checked;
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
