#pragma once

#include "platform/ReverseGeocoder.hpp"

// Qt offers no reverse geocoding without a map provider, and the desktop has no service of its
// own: no city is ever named, so a located place keeps its default name.
class LinuxReverseGeocoder final : public ReverseGeocoder {
    Q_OBJECT

public:
    using ReverseGeocoder::ReverseGeocoder;

    void cityName(const LocationFix& at, std::function<void(std::optional<QString>)> done) override;
};
