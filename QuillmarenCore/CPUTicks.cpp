#include "CPUTicks.hpp"

#include "Saturating.hpp"

#include <cmath>

namespace {
std::uint64_t busyTicks(const CPUTicks& ticks)
{
    return Saturating::add(Saturating::add(ticks.user, ticks.system), ticks.nice);
}
} // namespace

std::optional<double> CPUTicks::usage(const CPUTicks& from, const CPUTicks& to)
{
    const std::uint64_t fromBusy = busyTicks(from);
    const std::uint64_t toBusy = busyTicks(to);
    const std::uint64_t fromTotal = Saturating::add(fromBusy, from.idle);
    const std::uint64_t toTotal = Saturating::add(toBusy, to.idle);
    if (toTotal <= fromTotal)
        return std::nullopt;
    const double share = static_cast<double>(Saturating::subtract(toBusy, fromBusy))
                         / static_cast<double>(toTotal - fromTotal);
    if (std::isnan(share) || share < 0)
        return 0.0;
    return share > 1 ? 1.0 : share;
}
