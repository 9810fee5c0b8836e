#pragma once

#include <cstdint>

// Memory in use against the machine's physical memory, in bytes.
struct MemoryUsage {
    std::uint64_t usedBytes = 0; // never more than totalBytes
    std::uint64_t totalBytes = 0;

    // Used memory from the kernel's page counts: anonymous pages (internal less purgeable, never
    // below 0) plus wired and compressed pages, times the page size, capped at totalBytes. The
    // arithmetic saturates, so absurd counts read as full memory and never wrap to a small value.
    static MemoryUsage fromPages(std::uint64_t internalPages, std::uint64_t purgeablePages,
                                 std::uint64_t wiredPages, std::uint64_t compressedPages,
                                 std::uint64_t pageSize, std::uint64_t totalBytes);

    // Share of memory in use, 0...1; 0 when totalBytes is 0.
    double fraction() const;

    friend bool operator==(const MemoryUsage&, const MemoryUsage&) = default;
};
