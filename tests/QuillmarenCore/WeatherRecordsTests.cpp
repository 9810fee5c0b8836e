#include "WeatherCondition.hpp"
#include "WeatherForecast.hpp"
#include "WeatherPlace.hpp"

#include <gtest/gtest.h>

#include <QSet>

#include <limits>
#include <ostream>

using namespace JSONCoding;

namespace {

struct CodeCase {
    std::int64_t code;
    WeatherCondition::Case expected;
};

// The printed form becomes part of the test's name.
void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << "code " << c.code;
}

class WeatherConditionCodes : public testing::TestWithParam<CodeCase> {};

} // namespace

TEST_P(WeatherConditionCodes, MapToTheirCondition)
{
    EXPECT_EQ(WeatherCondition::fromWMOCode(GetParam().code).value(), GetParam().expected) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeatherConditionCodes,
    testing::Values(CodeCase{0, WeatherCondition::clear}, CodeCase{1, WeatherCondition::mostlyClear},
                    CodeCase{2, WeatherCondition::partlyCloudy}, CodeCase{3, WeatherCondition::overcast},
                    CodeCase{45, WeatherCondition::fog}, CodeCase{48, WeatherCondition::fog},
                    CodeCase{51, WeatherCondition::drizzle}, CodeCase{57, WeatherCondition::drizzle},
                    CodeCase{61, WeatherCondition::rain}, CodeCase{66, WeatherCondition::rain},
                    CodeCase{67, WeatherCondition::rain}, CodeCase{65, WeatherCondition::heavyRain},
                    CodeCase{82, WeatherCondition::heavyRain}, CodeCase{71, WeatherCondition::snow},
                    CodeCase{77, WeatherCondition::snow}, CodeCase{80, WeatherCondition::showers},
                    CodeCase{81, WeatherCondition::showers}, CodeCase{85, WeatherCondition::snowShowers},
                    CodeCase{86, WeatherCondition::snowShowers}, CodeCase{95, WeatherCondition::thunderstorm},
                    CodeCase{99, WeatherCondition::thunderstorm},
                    // Neighbours of listed codes and codes outside 0 ... 99.
                    CodeCase{4, WeatherCondition::unknown}, CodeCase{44, WeatherCondition::unknown},
                    CodeCase{50, WeatherCondition::unknown}, CodeCase{52, WeatherCondition::unknown},
                    CodeCase{62, WeatherCondition::unknown}, CodeCase{98, WeatherCondition::unknown},
                    CodeCase{100, WeatherCondition::unknown}, CodeCase{-1, WeatherCondition::unknown},
                    CodeCase{std::numeric_limits<std::int64_t>::min(), WeatherCondition::unknown},
                    CodeCase{std::int64_t(1) << 32, WeatherCondition::unknown}));

TEST(WeatherCondition, SymbolsByDayAndNightAndTitles)
{
    struct Row {
        WeatherCondition condition;
        const char* day;
        const char* night;
        const char* title;
    };
    const Row rows[] = {
        {WeatherCondition::clear, "sun.max.fill", "moon.stars.fill", "Clear"},
        {WeatherCondition::mostlyClear, "sun.max.fill", "moon.fill", "Mostly clear"},
        {WeatherCondition::partlyCloudy, "cloud.sun.fill", "cloud.moon.fill", "Partly cloudy"},
        {WeatherCondition::overcast, "cloud.fill", "cloud.fill", "Overcast"},
        {WeatherCondition::fog, "cloud.fog.fill", "cloud.fog.fill", "Fog"},
        {WeatherCondition::drizzle, "cloud.drizzle.fill", "cloud.drizzle.fill", "Drizzle"},
        {WeatherCondition::rain, "cloud.rain.fill", "cloud.rain.fill", "Rain"},
        {WeatherCondition::heavyRain, "cloud.heavyrain.fill", "cloud.heavyrain.fill", "Heavy rain"},
        {WeatherCondition::snow, "cloud.snow.fill", "cloud.snow.fill", "Snow"},
        {WeatherCondition::showers, "cloud.rain.fill", "cloud.rain.fill", "Showers"},
        {WeatherCondition::snowShowers, "cloud.snow.fill", "cloud.snow.fill", "Snow showers"},
        {WeatherCondition::thunderstorm, "cloud.bolt.rain.fill", "cloud.bolt.rain.fill", "Thunderstorm"},
        {WeatherCondition::unknown, "questionmark.circle", "questionmark.circle", "Unknown"},
    };
    QSet<size_t> hashes;
    for (const auto& row : rows) {
        EXPECT_EQ(row.condition.symbol(true), row.day) << row.title;
        EXPECT_EQ(row.condition.symbol(false), row.night) << row.title;
        EXPECT_EQ(row.condition.title(), row.title);
        hashes.insert(qHash(row.condition));
    }
    EXPECT_EQ(hashes.size(), 13);
}

TEST(WeatherPlace, JSONLeavesAnAbsentDetailOut)
{
    const WeatherPlace place{"Berlin", std::nullopt, 52.52, 13.405};
    const Json json = parse(encodeDocument(place));
    EXPECT_EQ(json, Json({{"name", "Berlin"}, {"latitude", 52.52}, {"longitude", 13.405}}));
    EXPECT_EQ(decodeDocument<WeatherPlace>(R"({"longitude":13.405,"name":"Berlin","latitude":52.52})"), place);
    EXPECT_EQ(decodeDocument<WeatherPlace>(R"({"name":"Berlin","detail":null,"latitude":52.52,"longitude":13.405})"),
              place);

    const WeatherPlace detailed{"Berlin", "Land Berlin, Germany", 52.52, 13.405};
    EXPECT_EQ(parse(encodeDocument(detailed))["detail"], "Land Berlin, Germany");
    EXPECT_EQ(decodeDocument<WeatherPlace>(encodeDocument(detailed)), detailed);
}

TEST(WeatherPlace, ReadingRequiresNameAndCoordinates)
{
    for (const char* body : {R"({"name":"Berlin","latitude":52.52})", R"({"latitude":1,"longitude":2})",
                             R"({"name":"Berlin","latitude":"52.52","longitude":13.4})",
                             R"({"name":"Berlin","detail":7,"latitude":1,"longitude":2})", "[]"}) {
        EXPECT_THROW(decodeDocument<WeatherPlace>(QByteArray(body)), JSONCoding::DecodeError) << body;
    }
}

TEST(WeatherPlace, EqualityAndHashingAgree)
{
    const WeatherPlace absent{"Oslo", std::nullopt, 59.9, 10.7};
    WeatherPlace empty = absent;
    empty.detail = QString();
    EXPECT_NE(absent, empty);
    EXPECT_NE(qHash(absent), qHash(empty));

    const WeatherPlace zero{"Null Island", std::nullopt, 0.0, 0.0};
    const WeatherPlace negativeZero{"Null Island", std::nullopt, -0.0, -0.0};
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));
}

TEST(WeatherForecast, EqualityIsFieldByField)
{
    const WeatherDay day{Date{100}, WeatherCondition::rain, 12, 4};
    WeatherDay lower = day;
    lower.low = 3;
    EXPECT_NE(day, lower);
    EXPECT_EQ(day.id(), Date{100});

    const WeatherForecast forecast{WeatherNow{10, 8, WeatherCondition::clear, 5, true}, {day}, Date{200},
                                   "Europe/Berlin"};
    WeatherForecast later = forecast;
    later.fetchedAt = Date{201};
    EXPECT_NE(forecast, later);
    WeatherForecast night = forecast;
    night.now.isDay = false;
    EXPECT_NE(forecast, night);
    WeatherForecast otherDays = forecast;
    otherDays.days.push_back(day);
    EXPECT_NE(forecast, otherDays);
    WeatherForecast elsewhere = forecast;
    elsewhere.timeZone = "Asia/Tokyo";
    EXPECT_NE(forecast, elsewhere);
    WeatherForecast inFahrenheit = forecast;
    inFahrenheit.imperial = true;
    EXPECT_NE(forecast, inFahrenheit);
    EXPECT_EQ(forecast, WeatherForecast(forecast));
}
