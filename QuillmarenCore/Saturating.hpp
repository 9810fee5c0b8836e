#pragma once

#include <cstdint>
#include <limits>

// Unsigned counter arithmetic that sticks at the ends of the range instead of wrapping, so a
// counter that went back or a sum that overflows never turns into a huge or tiny bogus value.
namespace Saturating {

inline std::uint64_t add(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

inline std::uint64_t multiply(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max() : product;
}

// a - b, or 0 when b is larger.
inline std::uint64_t subtract(std::uint64_t a, std::uint64_t b)
{
    return a > b ? a - b : 0;
}

} // namespace Saturating
