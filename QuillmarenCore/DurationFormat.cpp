#include "DurationFormat.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace DurationFormat {

namespace {
// The whole seconds to show, saturated to the signed 64-bit range so the conversion is always defined.
std::int64_t wholeSeconds(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    const double up = std::ceil(seconds);
    if (up <= 0)
        return 0;
    // 2^63 is the first double past the largest signed 64-bit integer.
    if (up >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(up);
}

QString twoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString clock(double seconds)
{
    const std::int64_t s = wholeSeconds(seconds);
    if (s < 3600)
        return twoDigits(s / 60) + QLatin1Char(':') + twoDigits(s % 60);
    return QString::number(s / 3600) + QLatin1Char(':') + twoDigits((s % 3600) / 60) + QLatin1Char(':')
           + twoDigits(s % 60);
}

} // namespace DurationFormat
