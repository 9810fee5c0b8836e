#include "settings/KeepFiles.hpp"
#include "shelf/TrayDrop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The field sets no range: any whole number goes to the shelf, whose rule says what it means.
TEST(KeepFiles, AnyWholeNumberIsTaken)
{
    struct Case {
        const char* text;
        std::optional<qint64> amount;
    };
    const Case cases[] = {
        {"1", 1},       {"999", 999},   {" 12 ", 12},   {"0", 0},    {"-3", -3},
        {"1000", 1000},                 {"abc", std::nullopt},                  {"3d", std::nullopt},
        {"2.5", std::nullopt},          {"", std::nullopt},                     {"1e2", std::nullopt},
        {"99999999999999999999999", std::nullopt},   {"9223372036854775807", std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepFiles::parseAmount(QString::fromUtf8(c.text), QLocale::c()), c.amount) << c.text;
    // The locale's own digits and grouping.
    EXPECT_EQ(KeepFiles::parseAmount(QStringLiteral("1.000"), QLocale(QLocale::German)), 1000);
    EXPECT_EQ(KeepFiles::parseAmount(QStringLiteral("٤٢"), QLocale(QLocale::Arabic, QLocale::Egypt)), 42);
}

TEST(KeepFiles, TheMenusListTheShelfsChoicesInOrder)
{
    const QVariantList choices = KeepFiles::choices();
    ASSERT_EQ(choices.size(), 7);
    QStringList titles;
    for (const QVariant& choice : choices)
        titles << choice.toMap().value("title").toString();
    EXPECT_EQ(titles, (QStringList{"1 Hour", "1 Day", "2 Days", "3 Days", "1 Week", "Forever", "Custom"}));
    EXPECT_EQ(choices[6].toMap().value("value").toInt(), int(TrayDrop::FileStorageTime::custom));

    QStringList units;
    for (const QVariant& unit : KeepFiles::units())
        units << unit.toMap().value("title").toString();
    EXPECT_EQ(units, (QStringList{"Hours", "Days", "Weeks", "Months", "Years"}));
    // The largest custom time stays a finite interval.
    EXPECT_TRUE(std::isfinite(TrayDrop::keepIntervalSeconds(TrayDrop::FileStorageTime::custom,
                                                            std::numeric_limits<qint64>::max(),
                                                            TrayDrop::CustomstorageTimeUnit::years)));
}
