#pragma once

#include <cstdint>
#include <optional>

// The cumulative processor tick counters of the whole machine (all processors together).
struct CPUTicks {
    std::uint64_t user = 0;   // user mode
    std::uint64_t system = 0; // kernel
    std::uint64_t idle = 0;
    std::uint64_t nice = 0;   // user mode at lowered priority; counts as busy

    // The share of busy ticks between two samples, 0...1; nothing when no ticks elapsed (the
    // total did not grow, for example after a counter reset). Sums and differences saturate, so
    // a busy count that stepped back reads as no load rather than full load.
    static std::optional<double> usage(const CPUTicks& from, const CPUTicks& to);

    friend bool operator==(const CPUTicks&, const CPUTicks&) = default;
};
