#pragma once

#include <QString>

// Turns seconds into the clock texts of the timer badge and the media pages.
namespace DurationFormat {

// Rounded up to whole seconds: "04:05" below an hour, "1:02:06" from an hour on (hours without
// bound). Negative values and NaN read as 0; values beyond the 64-bit range read as its largest.
QString clock(double seconds);

} // namespace DurationFormat
