#include "Teleprompter.hpp"

#include <algorithm>
#include <cmath>

namespace Teleprompter {

double scrollSpeed(double speed)
{
    return std::isfinite(speed) && speed > 0 ? speed : 0;
}

long long speedReadout(double speed)
{
    const double rounded = std::round(scrollSpeed(speed)); // halves away from zero
    return rounded >= static_cast<double>(readoutLimit) ? readoutLimit : static_cast<long long>(rounded);
}

double scrollLimit(double contentHeight, double viewportHeight)
{
    const double limit = contentHeight - stopFraction * viewportHeight;
    return limit > 0 ? limit : 0;
}

double shownOffset(double offset, double limit)
{
    return offset <= limit ? offset : limit;
}

double textColumnWidth(double areaWidth)
{
    return std::max(areaWidth - 2 * sideWidth, minimumColumnWidth);
}

double jumped(double offset, double delta, double limit)
{
    double value = offset + delta;
    if (std::isnan(value) || value < 0)
        value = 0;
    if (limit < value)
        value = limit;
    return value;
}

double Clock::offset(Date date, double speed) const
{
    if (!isRunning)
        return startOffset;
    return startOffset + (date - startDate) * scrollSpeed(speed);
}

void Clock::play(Date date)
{
    if (isRunning)
        return;
    startDate = date;
    isRunning = true;
}

double boundedFontSize(double size)
{
    if (std::isnan(size))
        return defaultFontSize;
    return std::clamp(size, minimumFontSize, maximumFontSize);
}

void Clock::pause(Date date, double speed)
{
    if (!isRunning)
        return;
    startOffset = offset(date, speed);
    isRunning = false;
}

void Clock::jump(double delta, double limit, Date now, double speed)
{
    startOffset = jumped(offset(now, speed), delta, limit);
    startDate = now;
}

} // namespace Teleprompter

JSONCoding::Json TeleprompterSettings::toJson() const
{
    return JSONCoding::ObjectWriter().field("speed", speed).field("fontSize", fontSize).field("isMirrored", isMirrored).take();
}

TeleprompterSettings TeleprompterSettings::fromJson(const JSONCoding::Json& json)
{
    const JSONCoding::ObjectReader reader(json);
    return TeleprompterSettings{reader.required<double>("speed"), reader.required<double>("fontSize"),
                                reader.required<bool>("isMirrored")};
}
