#include "ByteFormat.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace ByteFormat {

namespace {
constexpr std::array<const char*, 5> units{"B", "KB", "MB", "GB", "TB"};

// Fixed-point text with the given number of decimals, rounded to nearest. std::to_chars never
// looks at the locale, so the separator is always a full stop and there is no grouping.
QString fixed(double value, int decimals)
{
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
}
} // namespace

QString string(double bytes)
{
    double value = (std::isnan(bytes) || bytes < 0) ? 0.0 : bytes;
    if (value < 1000)
        return QString::number(static_cast<std::uint64_t>(value)) + QStringLiteral(" B");

    std::size_t unit = 1;
    value /= 1000;
    while (value >= 1000 && unit < units.size() - 1) {
        value /= 1000;
        ++unit;
    }
    // The number of decimals is chosen before rounding: 99.95 is written "100.0".
    return fixed(value, value >= 100 ? 0 : 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString size(std::uint64_t bytes)
{
    return string(static_cast<double>(bytes));
}

QString rate(double bytesPerSecond)
{
    return string(bytesPerSecond) + QStringLiteral("/s");
}

} // namespace ByteFormat
