#include "NetworkCounters.hpp"

#include "Saturating.hpp"

std::optional<NetworkCounters::Rates> NetworkCounters::rates(const NetworkCounters& from, const NetworkCounters& to,
                                                             double interval)
{
    if (!(interval > 0)) // NaN too
        return std::nullopt;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
    for (const auto& [name, now] : to.interfaces) {
        const auto before = from.interfaces.find(name);
        if (before == from.interfaces.end())
            continue;
        received = Saturating::add(received, Saturating::subtract(now.received, before->second.received));
        sent = Saturating::add(sent, Saturating::subtract(now.sent, before->second.sent));
    }
    return Rates{static_cast<double>(received) / interval, static_cast<double>(sent) / interval};
}
