#include "CPUTicks.hpp"
#include "MemoryUsage.hpp"
#include "NetworkCounters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr std::uint64_t maxCounter = std::numeric_limits<std::uint64_t>::max();

struct UsageCase {
    const char* name;
    CPUTicks from;
    CPUTicks to;
    std::optional<double> usage;
};

} // namespace

TEST(CPUTicks, UsageFromTwoSamples)
{
    const CPUTicks base{1000, 500, 4000, 100};
    const UsageCase cases[] = {
        {"identical samples", base, base, std::nullopt},
        {"counter reset", base, CPUTicks{10, 5, 40, 1}, std::nullopt},
        {"normal delta, nice counts as busy", base, CPUTicks{1030, 510, 4050, 110}, 0.5},
        {"only idle grew", base, CPUTicks{1000, 500, 4100, 100}, 0.0},
        {"only busy grew", base, CPUTicks{1100, 500, 4000, 100}, 1.0},
        // Busy stepped back while idle grew: no load, never a false full load.
        {"busy stepped back", base, CPUTicks{900, 500, 4300, 100}, 0.0},
        // The sums saturate instead of wrapping: two saturated totals did not grow.
        {"saturated totals", CPUTicks{maxCounter, 1, 0, 0}, CPUTicks{maxCounter, 2, 5, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto usage = CPUTicks::usage(c.from, c.to);
        ASSERT_EQ(usage.has_value(), c.usage.has_value());
        if (usage) {
            EXPECT_DOUBLE_EQ(*usage, *c.usage);
        }
    }
}

TEST(MemoryUsage, UsedBytesFromPages)
{
    struct Case {
        const char* name;
        std::uint64_t internal, purgeable, wired, compressed, pageSize, total;
        std::uint64_t usedBytes;
        double fraction;
    };
    const Case cases[] = {
        // Purgeable beyond internal leaves no anonymous pages: 0 + 10 + 5 = 15 pages.
        {"purgeable above internal", 100, 150, 10, 5, 16384, 1'000'000, 245760, 0.24576},
        {"capped at total", 100, 150, 10, 5, 16384, 200000, 200000, 1.0},
        {"anonymous pages count", 300, 100, 10, 5, 4096, 4096 * 1000, 4096 * 215, 0.215},
        {"no total", 100, 0, 0, 0, 4096, 0, 0, 0.0},
        // Page arithmetic that would overflow reads as full memory, never as a small number.
        {"product overflows", maxCounter / 2, 0, 0, 0, 16384, 64'000'000'000, 64'000'000'000, 1.0},
        {"sum overflows", maxCounter, 0, maxCounter, maxCounter, 1, 1000, 1000, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MemoryUsage memory =
            MemoryUsage::fromPages(c.internal, c.purgeable, c.wired, c.compressed, c.pageSize, c.total);
        EXPECT_EQ(memory, (MemoryUsage{c.usedBytes, c.total}));
        EXPECT_DOUBLE_EQ(memory.fraction(), c.fraction);
    }
    // Built directly from its fields, the fraction is still capped.
    EXPECT_DOUBLE_EQ((MemoryUsage{300, 200}).fraction(), 1.0);
}

TEST(NetworkCounters, RatesFromTwoSamples)
{
    struct Case {
        const char* name;
        NetworkCounters from;
        NetworkCounters to;
        double interval;
        std::optional<NetworkCounters::Rates> rates;
    };
    const NetworkCounters base{{{"eth0", {10'000, 5'000}}}};
    const NetworkCounters grown{{{"eth0", {12'048, 6'000}}}};
    const Case cases[] = {
        {"zero interval", base, grown, 0, std::nullopt},
        {"negative interval", base, grown, -1, std::nullopt},
        {"NaN interval", base, grown, std::nan(""), std::nullopt},
        {"sent went back", base, NetworkCounters{{{"eth0", {12'048, 4'000}}}}, 2, NetworkCounters::Rates{1024, 0}},
        {"both grew", base, NetworkCounters{{{"eth0", {10'500, 5'250}}}}, 0.5, NetworkCounters::Rates{1000, 500}},
        {"received reset", NetworkCounters{{{"eth0", {maxCounter, 0}}}}, NetworkCounters{{{"eth0", {3, 8}}}}, 1,
         NetworkCounters::Rates{0, 8}},
        // An interface that comes up (a cable plugged in, Wi-Fi back, a container's link made)
        // brings counters that hold all it ever moved: none of that moved in this second.
        {"an interface came up", base,
         NetworkCounters{{{"eth0", {10'100, 5'050}}, {"wlan0", {2'300'000'000, 2'100'000}}}}, 1,
         NetworkCounters::Rates{100, 50}},
        // One that goes away hides nothing the others moved.
        {"an interface went down",
         NetworkCounters{{{"eth0", {10'000, 5'000}}, {"wlan0", {2'300'000'000, 2'100'000}}}},
         NetworkCounters{{{"eth0", {10'100, 5'050}}}}, 1, NetworkCounters::Rates{100, 50}},
        // Each interface on its own: one that went back takes nothing off another.
        {"one of two went back",
         NetworkCounters{{{"eth0", {10'000, 5'000}}, {"wlan0", {9'000, 9'000}}}},
         NetworkCounters{{{"eth0", {11'000, 5'500}}, {"wlan0", {10, 9'200}}}}, 1, NetworkCounters::Rates{1000, 700}},
        {"no interface", NetworkCounters{}, NetworkCounters{}, 1, NetworkCounters::Rates{0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NetworkCounters::rates(c.from, c.to, c.interval), c.rates);
    }
}
