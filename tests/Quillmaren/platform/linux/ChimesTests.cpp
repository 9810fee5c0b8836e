#include "platform/linux/Chimes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(Chimes, EachSoundIsFiniteLevelledAndStartsAndEndsWithoutAClick)
{
    struct Row {
        const char* name;
        std::vector<float> samples;
        double seconds;
    };
    const Row rows[] = {
        {"Glass", Chimes::named(QStringLiteral("Glass")), 0.9},
        {"Hero", Chimes::named(QStringLiteral("Hero")), 1.1},
        {"beep", Chimes::beep(), 0.15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.samples.size(), std::size_t(row.seconds * Chimes::sampleRate));
        float loudest = 0;
        for (float s : row.samples) {
            ASSERT_TRUE(std::isfinite(s));
            loudest = std::max(loudest, std::abs(s));
        }
        EXPECT_NEAR(loudest, 0.5f, 1e-6);
        EXPECT_EQ(row.samples.front(), 0.0f);
        EXPECT_NEAR(row.samples.back(), 0.0f, 1e-6);
    }
    EXPECT_NE(Chimes::named(QStringLiteral("Glass")), Chimes::named(QStringLiteral("Hero")));
}

TEST(Chimes, OnlyTheKnownNamesSound)
{
    for (const char* name : {"", "glass", "Sosumi", "beep", "Glass "})
        EXPECT_TRUE(Chimes::named(QString::fromLatin1(name)).empty()) << name;
}
