#pragma once

#include <cstdint>
#include <optional>

// Cumulative byte counters, summed over the network interfaces.
struct NetworkCounters {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;

    struct Rates {
        double down = 0; // bytes received per second
        double up = 0;   // bytes sent per second
        friend bool operator==(const Rates&, const Rates&) = default;
    };

    // Bytes per second between two samples taken `interval` seconds apart; nothing unless the
    // interval is above 0. A counter that went back (an interface reset, a 32-bit counter that
    // wrapped) counts as 0 for that direction.
    static std::optional<Rates> rates(const NetworkCounters& from, const NetworkCounters& to, double interval);

    friend bool operator==(const NetworkCounters&, const NetworkCounters&) = default;
};
