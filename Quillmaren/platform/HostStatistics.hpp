#pragma once

#include "CPUTicks.hpp"
#include "MemoryUsage.hpp"
#include "NetworkCounters.hpp"

#include <cstdint>
#include <optional>

// The machine's counters the system monitor samples: the processors' cumulative ticks, the
// memory in use, the capacity of the file system that holds the user's files and the byte
// counters of the network interfaces. Each reading is taken when asked, on the calling thread;
// a reading that fails gives nothing (the disk: zero and zero) and logs nothing.
class HostStatistics {
public:
    struct DiskCapacity {
        std::uint64_t usedBytes = 0;
        std::uint64_t totalBytes = 0;
        friend bool operator==(const DiskCapacity&, const DiskCapacity&) = default;
    };

    virtual ~HostStatistics() = default;

    // Ticks of all processors together.
    virtual std::optional<CPUTicks> cpuTicks() const = 0;
    // Memory in use against the installed memory.
    virtual std::optional<MemoryUsage> memory() const = 0;
    // Used and total bytes of the file system; the space left to the user counts as free.
    virtual DiskCapacity disk() const = 0;
    // Bytes received and sent by each interface that is up, leaving out loopback.
    virtual std::optional<NetworkCounters> networkCounters() const = 0;
    // The installed memory in bytes; 0 when unknown.
    virtual std::uint64_t physicalMemory() const = 0;
};
