#pragma once

#include "platform/HostStatistics.hpp"

// The machine's counters as the test sets them; counts the readings.
class FakeHostStatistics final : public HostStatistics {
public:
    std::optional<CPUTicks> ticks;
    std::optional<MemoryUsage> memoryUsage;
    DiskCapacity capacity;
    std::optional<NetworkCounters> network;
    std::uint64_t installedMemory = 16'000'000'000;
    mutable int diskReads = 0;

    std::optional<CPUTicks> cpuTicks() const override { return ticks; }
    std::optional<MemoryUsage> memory() const override { return memoryUsage; }
    DiskCapacity disk() const override
    {
        ++diskReads;
        return capacity;
    }
    std::optional<NetworkCounters> networkCounters() const override { return network; }
    std::uint64_t physicalMemory() const override { return installedMemory; }
};
