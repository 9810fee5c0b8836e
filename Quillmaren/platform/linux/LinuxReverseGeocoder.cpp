#include "platform/linux/LinuxReverseGeocoder.hpp"

#include <QTimer>

void LinuxReverseGeocoder::cityName(const LocationFix&, std::function<void(std::optional<QString>)> done)
{
    QTimer::singleShot(0, this, [done = std::move(done)] { done(std::nullopt); });
}
