#include "NetworkCounters.hpp"

#include "Saturating.hpp"

std::optional<NetworkCounters::Rates> NetworkCounters::rates(const NetworkCounters& from, const NetworkCounters& to,
                                                             double interval)
{
    if (!(interval > 0)) // NaN too
        return std::nullopt;
    const auto received = static_cast<double>(Saturating::subtract(to.received, from.received));
    const auto sent = static_cast<double>(Saturating::subtract(to.sent, from.sent));
    return Rates{received / interval, sent / interval};
}
