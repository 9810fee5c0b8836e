#pragma once

#include <QString>

#include <cstdint>

// Byte counts and rates in decimal units ("B", "KB", "MB", "GB", "TB", each 1000 times the one
// before). The texts always use a full stop as the decimal separator, whatever the locale.
namespace ByteFormat {

// 999 → "999 B", 1536 → "1.5 KB", 123456789 → "123 MB"; negative or NaN counts as 0.
QString string(double bytes);

QString size(std::uint64_t bytes);

// string(bytesPerSecond) + "/s".
QString rate(double bytesPerSecond);

} // namespace ByteFormat
