#include "MemoryUsage.hpp"

#include "Saturating.hpp"

MemoryUsage MemoryUsage::fromPages(std::uint64_t internalPages, std::uint64_t purgeablePages,
                                   std::uint64_t wiredPages, std::uint64_t compressedPages,
                                   std::uint64_t pageSize, std::uint64_t totalBytes)
{
    const std::uint64_t anonymous = Saturating::subtract(internalPages, purgeablePages);
    const std::uint64_t usedPages = Saturating::add(Saturating::add(anonymous, wiredPages), compressedPages);
    const std::uint64_t used = Saturating::multiply(usedPages, pageSize);
    return MemoryUsage{used < totalBytes ? used : totalBytes, totalBytes};
}

double MemoryUsage::fraction() const
{
    if (totalBytes == 0)
        return 0;
    const double share = static_cast<double>(usedBytes) / static_cast<double>(totalBytes);
    return share > 1 ? 1.0 : share;
}
