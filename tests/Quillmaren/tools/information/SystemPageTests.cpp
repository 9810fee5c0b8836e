#include "design/Design.hpp"
#include "tools/information/SystemPage.hpp"

#include <gtest/gtest.h>

#include <cmath>

TEST(SystemPage, NumbersAreWrittenVerbatim)
{
    const struct {
        double fraction;
        const char* text;
    } percents[] = {{0.424, "42%"}, {0.995, "100%"}, {0.125, "13%"}, {0, "0%"}, {1.5, "150%"}, {std::nan(""), "0%"}};
    for (const auto& c : percents)
        EXPECT_EQ(SystemPage::percentText(c.fraction), c.text) << c.fraction;

    const struct {
        double rate;
        const char* text;
    } rates[] = {{1500, "1.5 KB/s"}, {999999, "1000 KB/s"}, {512, "512 B/s"}, {0, "0 B/s"}};
    for (const auto& c : rates)
        EXPECT_EQ(SystemPage::rateText(c.rate), c.text) << c.rate;

    EXPECT_EQ(SystemPage::memoryDetail(8'600'000'000, 17'200'000'000), "8.6 GB of 17.2 GB");
    EXPECT_EQ(SystemPage::diskDetail(289'000'000'000, 500'000'000'000), "211 GB free");
    // Before the first disk reading, or after a failed one.
    EXPECT_EQ(SystemPage::diskDetail(0, 0), "0 B free");
    EXPECT_EQ(SystemPage::diskFraction(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(SystemPage::diskFraction(250, 1000), 0.25);
}

TEST(SystemPage, BatterySymbolsAndStatus)
{
    const struct {
        BatteryReading battery;
        const char* symbol;
        const char* status;
    } cases[] = {
        {{0.76, false, false, 90}, "battery.100percent", "1:30 left"},
        {{0.75, false, false, std::nullopt}, "battery.75percent", "On battery"},
        {{0.5, false, false, 0}, "battery.50percent", "On battery"},
        {{0.26, false, false, 65}, "battery.50percent", "1:05 left"},
        {{0.05, false, false, 5}, "battery.25percent", "0:05 left"},
        {{0.76, true, true, 125}, "battery.100percent.bolt", "2:05 to full"},
        {{0.3, true, true, std::nullopt}, "battery.100percent.bolt", "Charging"},
        {{1.0, true, false, std::nullopt}, "battery.100percent", "Charged"},
        {{0.99, true, false, 10}, "battery.100percent", "Charged"},
        {{0.98, true, false, std::nullopt}, "battery.100percent", "Plugged in"},
        {{0.98, true, false, 42}, "battery.100percent", "0:42 left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(SystemPage::batterySymbol(c.battery), c.symbol);
        EXPECT_EQ(SystemPage::batteryStatus(c.battery), c.status);
    }
}

TEST(SystemPage, MeterTintsWarnAboveTheirLevels)
{
    const QColor normal = QColor::fromRgbF(1, 1, 1, 0.85);
    const QColor red = Design::standardColor("red"), orange = Design::standardColor("orange"),
                 green = Design::standardColor("green");
    using SystemPage::Meter;
    const struct {
        Meter meter;
        double fraction;
        bool charging;
        QColor tint;
    } cases[] = {
        {Meter::cpu, 0.89, false, normal},   {Meter::cpu, 0.9, false, orange},     {Meter::cpu, 0.97, false, red},
        {Meter::memory, 0.96, false, orange}, {Meter::disk, 0.94, false, orange},  {Meter::disk, 0.95, false, red},
        {Meter::battery, 0.15, false, orange}, {Meter::battery, 0.09, false, red}, {Meter::battery, 0.2, false, normal},
        {Meter::battery, 0.05, true, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.meter) << " " << c.fraction);
        EXPECT_EQ(SystemPage::meterTint(c.meter, c.fraction, c.charging), c.tint);
    }

    EXPECT_EQ(SystemPage::meterWidth(100, 0), 4);
    EXPECT_EQ(SystemPage::meterWidth(100, std::nan("")), 4);
    EXPECT_EQ(SystemPage::meterWidth(100, 0.5), 50);
    EXPECT_EQ(SystemPage::meterWidth(100, 1.7), 100);
}

TEST(SystemPage, SparklineGeometry)
{
    // Fewer than two values, or no maximum: no line.
    EXPECT_TRUE(SystemPage::sparkline({0.5}, 1, 59, 22).isEmpty());
    EXPECT_TRUE(SystemPage::sparkline({0.5, 0.6}, 0, 59, 22).isEmpty());

    // A short history starts part-way across; values at or above the maximum touch the top.
    EXPECT_EQ(SystemPage::sparkline({0, 0.5, 2}, 1, 59, 22),
              (QList<QPointF>{{57, 22}, {58, 11}, {59, 0}}));

    // Sixty values span the full width.
    const QList<double> full(60, 0.25);
    const auto points = SystemPage::sparkline(full, 1, 118, 20);
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points.front(), QPointF(0, 15));
    EXPECT_EQ(points.back(), QPointF(118, 15));

    // An idle network lies on the bottom edge: the graph's top never drops below 100 000 B/s.
    EXPECT_EQ(SystemPage::networkMaximum({}), 100000);
    EXPECT_EQ(SystemPage::networkMaximum({10, 20}), 100000);
    EXPECT_EQ(SystemPage::networkMaximum({10, 250000}), 250000);
    EXPECT_EQ(SystemPage::sparkline({0, 0}, 100000, 59, 22).back().y(), 22);
}
