#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Cumulative byte counters of the network interfaces, each under its interface's name.
struct NetworkCounters {
    struct Bytes {
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        friend bool operator==(const Bytes&, const Bytes&) = default;
    };
    std::map<std::string, Bytes> interfaces;

    struct Rates {
        double down = 0; // bytes received per second
        double up = 0;   // bytes sent per second
        friend bool operator==(const Rates&, const Rates&) = default;
    };

    // Bytes per second between two samples taken `interval` seconds apart; nothing unless the
    // interval is above 0. Only interfaces in both samples count: one that came up or was added
    // in between (its counters hold everything it ever moved) or went away adds nothing. A
    // counter that went back (an interface reset, a 32-bit counter that wrapped) counts as 0 for
    // that direction of its interface.
    static std::optional<Rates> rates(const NetworkCounters& from, const NetworkCounters& to, double interval);

    friend bool operator==(const NetworkCounters&, const NetworkCounters&) = default;
};
