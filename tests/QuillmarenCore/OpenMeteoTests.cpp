#include "OpenMeteo.hpp"

#include "SystemZone.hpp"

#include <gtest/gtest.h>

#include <QDate>
#include <QTimeZone>
#include <QUrlQuery>

namespace {

const QUrl forecastBase(QStringLiteral("https://api.example.test"));
const QUrl geocodingBase(QStringLiteral("https://geo.example.test"));

std::string encoded(const QUrl& url)
{
    return url.toEncoded().toStdString();
}

Date midnight(int year, int month, int day, const QTimeZone& zone)
{
    return Date::fromDateTime(QDate(year, month, day).startOfDay(zone));
}

// A forecast body with the given "daily" object and top-level extras.
QByteArray forecastBody(const std::string& daily, const std::string& extra = R"(,"timezone":"Europe/Berlin")")
{
    return QByteArray::fromStdString(
        R"({"latitude":52.5,"current":{"time":"2024-03-31T12:00","temperature_2m":14.2,"apparent_temperature":12.9,)"
        R"("weather_code":3,"wind_speed_10m":11.5,"is_day":1},"daily":)"
        + daily + extra + "}");
}

const std::string sevenDays = R"("time":["2024-03-28","2024-03-29","2024-03-30","2024-03-31","2024-04-01","2024-04-02","2024-04-03"])";

std::vector<QString> dayTexts(const WeatherForecast& forecast, const QTimeZone& zone)
{
    std::vector<QString> texts;
    for (const auto& day : forecast.days)
        texts.push_back(day.date.toDateTime().toTimeZone(zone).date().toString(Qt::ISODate));
    return texts;
}

} // namespace

TEST(OpenMeteo, ForecastURLCarriesTheEightItemsInOrder)
{
    const WeatherPlace place{"Berlin", "Land Berlin, Germany", 52.52, -13.405};
    EXPECT_EQ(encoded(OpenMeteo::forecastURL(forecastBase, place, false)),
              "https://api.example.test/v1/forecast?latitude=52.52&longitude=-13.405"
              "&current=temperature_2m,apparent_temperature,weather_code,wind_speed_10m,is_day"
              "&daily=weather_code,temperature_2m_max,temperature_2m_min"
              "&timezone=auto&forecast_days=7&temperature_unit=celsius&wind_speed_unit=kmh");

    const QUrlQuery imperial(OpenMeteo::forecastURL(forecastBase, place, true));
    const auto items = imperial.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[6], (QPair<QString, QString>{"temperature_unit", "fahrenheit"}));
    EXPECT_EQ(items[7], (QPair<QString, QString>{"wind_speed_unit", "mph"}));
    EXPECT_EQ(items[2].second, "temperature_2m,apparent_temperature,weather_code,wind_speed_10m,is_day");
}

TEST(OpenMeteo, CoordinatesAreTheShortestTextThatReadsBack)
{
    const auto coordinates = [](double latitude, double longitude) {
        const QUrlQuery query(OpenMeteo::forecastURL(forecastBase, WeatherPlace{"x", std::nullopt, latitude, longitude}, false));
        return query.queryItemValue("latitude") + " " + query.queryItemValue("longitude");
    };
    EXPECT_EQ(coordinates(0.1 + 0.2, 10), "0.30000000000000004 10");
    EXPECT_EQ(coordinates(-33.8688, 151.2093), "-33.8688 151.2093");
    EXPECT_EQ(coordinates(0, -0.5), "0 -0.5");
}

TEST(OpenMeteo, ForecastURLKeepsTheBaseAddress)
{
    const WeatherPlace place{"x", std::nullopt, 1, 2};
    const QUrl local = OpenMeteo::forecastURL(QUrl("http://127.0.0.1:8123/weather/"), place, false);
    EXPECT_EQ(local.scheme(), "http");
    EXPECT_EQ(local.host(), "127.0.0.1");
    EXPECT_EQ(local.port(), 8123);
    EXPECT_EQ(local.path(), "/weather/v1/forecast");
    EXPECT_EQ(OpenMeteo::defaultForecastBase().scheme(), "https");
    EXPECT_EQ(OpenMeteo::defaultGeocodingBase().scheme(), "https");
    EXPECT_NE(OpenMeteo::defaultForecastBase().host(), OpenMeteo::defaultGeocodingBase().host());
}

TEST(OpenMeteo, GeocodingURLEncodesTheSearchText)
{
    EXPECT_EQ(encoded(OpenMeteo::geocodingURL(geocodingBase, "New York")),
              "https://geo.example.test/v1/search?name=New%20York&count=5&language=en");

    // A plus, an ampersand, an equals sign, a percent and a hash arrive as written, not as a
    // space, a second item, an escape or a fragment.
    const QString hostile = QString::fromUtf8("a+b&count=50#x %41 München, Bayern");
    const QUrl url = OpenMeteo::geocodingURL(geocodingBase, hostile);
    EXPECT_EQ(url.query(QUrl::FullyEncoded).toStdString(),
              "name=a%2Bb%26count%3D50%23x%20%2541%20M%C3%BCnchen,%20Bayern&count=5&language=en");
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("name", QUrl::FullyDecoded), hostile);
    EXPECT_EQ(query.allQueryItemValues("count"), QStringList{"5"});
}

TEST(OpenMeteo, DecodesAForecast)
{
    const QByteArray body = forecastBody(
        "{" + sevenDays
        + R"(,"weather_code":[0,1,2,61,95,3,45],"temperature_2m_max":[10,11,12,13,14,15,16.5],)"
          R"("temperature_2m_min":[1,2,3,4,5,6,7.25]})");
    const auto forecast = OpenMeteo::decodeForecast(body, Date{1234});
    EXPECT_EQ(forecast.now, (WeatherNow{14.2, 12.9, WeatherCondition::overcast, 11.5, true}));
    EXPECT_EQ(forecast.fetchedAt, Date{1234});
    ASSERT_EQ(forecast.days.size(), 7u);
    const QTimeZone berlin("Europe/Berlin");
    // The day of the clock change starts at midnight Berlin time all the same.
    EXPECT_EQ(forecast.days[3], (WeatherDay{midnight(2024, 3, 31, berlin), WeatherCondition::rain, 13, 4}));
    EXPECT_EQ(forecast.days[3].date, Date::fromUnixSeconds(1711839600));
    EXPECT_EQ(forecast.days[6], (WeatherDay{midnight(2024, 4, 3, berlin), WeatherCondition::fog, 16.5, 7.25}));
}

TEST(OpenMeteo, ADayThatBeginsAtAClockChangeStartsAtItsFirstMoment)
{
    struct Case {
        const char* zone;
        const char* day;
        const char* start; // UTC
    };
    const Case cases[] = {
        // Midnight is skipped: the day begins at 01:00 of the new offset.
        {"America/Santiago", "2026-09-06", "2026-09-06T04:00:00Z"},
        // Midnight comes twice (01:00 goes back to 00:00): the day begins at the first one.
        {"America/Havana", "2026-11-01", "2026-11-01T04:00:00Z"},
    };
    for (const Case& c : cases) {
        const std::string daily = std::string(R"({"time":[")") + c.day
                                  + R"("],"weather_code":[0],"temperature_2m_max":[1],"temperature_2m_min":[0]})";
        const auto forecast = OpenMeteo::decodeForecast(
            forecastBody(daily, std::string(R"(,"timezone":")") + c.zone + "\""), Date{});
        ASSERT_EQ(forecast.days.size(), 1u) << c.zone;
        EXPECT_EQ(forecast.days[0].date.toDateTime().toString(Qt::ISODate).toStdString(), c.start)
            << c.zone << " " << c.day;
    }
}

TEST(OpenMeteo, UnusableDaysAreSkipped)
{
    const QTimeZone berlin("Europe/Berlin");
    const auto days = [&](const std::string& daily) {
        return dayTexts(OpenMeteo::decodeForecast(forecastBody(daily), Date{}), berlin);
    };
    // A null minimum on the fourth day.
    EXPECT_EQ(days("{" + sevenDays
                   + R"(,"weather_code":[0,0,0,0,0,0,0],"temperature_2m_max":[1,1,1,1,1,1,1],)"
                     R"("temperature_2m_min":[1,1,1,null,1,1,1]})"),
              (std::vector<QString>{"2024-03-28", "2024-03-29", "2024-03-30", "2024-04-01", "2024-04-02",
                                    "2024-04-03"}));
    // Five codes for seven days; extra temperatures are ignored.
    EXPECT_EQ(days("{" + sevenDays
                   + R"(,"weather_code":[0,0,0,0,0],"temperature_2m_max":[1,1,1,1,1,1,1,1],)"
                     R"("temperature_2m_min":[1,1,null,1,1,1,1,1,1]})")
                  .size(),
              4u);
    // Dates that do not read.
    EXPECT_EQ(days(R"({"time":["tomorrow","2024-02-30","","2024-03-31T00:00","2024-04-01"],)"
                   R"("weather_code":[0,0,0,0,0],"temperature_2m_max":[1,1,1,1,1],"temperature_2m_min":[1,1,1,1,1]})"),
              (std::vector<QString>{"2024-04-01"}));
    // No days at all.
    EXPECT_TRUE(days(R"({"time":[],"weather_code":[],"temperature_2m_max":[],"temperature_2m_min":[]})").empty());
}

TEST(OpenMeteo, IsDayIsTrueOnlyForOne)
{
    const std::string daily = R"({"time":[],"weather_code":[],"temperature_2m_max":[],"temperature_2m_min":[]})";
    for (const auto& [value, expected] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"0", false}, {"2", false}, {"-1", false}}) {
        std::string body = forecastBody(daily).toStdString();
        body.replace(body.find(R"("is_day":1)"), 10, R"("is_day":)" + value);
        EXPECT_EQ(OpenMeteo::decodeForecast(QByteArray::fromStdString(body), Date{}).now.isDay, expected) << value;
    }
}

TEST(OpenMeteo, DaysWithoutAKnownZoneUseTheSystemZone)
{
    const SystemZone zone("America/New_York");
    const std::string daily = R"({"time":["2024-03-31"],"weather_code":[0],"temperature_2m_max":[1],"temperature_2m_min":[0]})";
    const Date newYorkMidnight = midnight(2024, 3, 31, QTimeZone("America/New_York"));
    ASSERT_EQ(midnight(2024, 3, 31, QTimeZone::systemTimeZone()), newYorkMidnight);

    for (const std::string& extra : {std::string(), std::string(R"(,"timezone":null)"),
                                     std::string(R"(,"timezone":"Mars/Olympus_Mons")"),
                                     std::string(R"(,"timezone":"")"),
                                     // A path that would reach a real zone file is not followed.
                                     std::string(R"(,"timezone":"../zoneinfo/Europe/Berlin")"),
                                     std::string(R"(,"timezone":"/usr/share/zoneinfo/Europe/Berlin")")}) {
        const auto forecast = OpenMeteo::decodeForecast(forecastBody(daily, extra), Date{});
        ASSERT_EQ(forecast.days.size(), 1u) << extra;
        EXPECT_EQ(forecast.days[0].date, newYorkMidnight) << extra;
        // The days are named in the zone they were computed in.
        EXPECT_EQ(forecast.timeZone, QTimeZone::systemTimeZoneId()) << extra;
    }
    // Fixed zones and old names of zones are zones all the same.
    const auto dayIn = [&](const char* zone) {
        const auto forecast = OpenMeteo::decodeForecast(
            forecastBody(daily, std::string(R"(,"timezone":")") + zone + "\""), Date{});
        return forecast.days.at(0).date;
    };
    EXPECT_EQ(dayIn("UTC"), Date::fromUnixSeconds(1711843200));
    EXPECT_EQ(dayIn("GMT"), Date::fromUnixSeconds(1711843200));
    EXPECT_EQ(dayIn("Etc/GMT-2"), Date::fromUnixSeconds(1711843200 - 7200));
    EXPECT_EQ(dayIn("Asia/Calcutta"), Date::fromUnixSeconds(1711843200 - 19800));
    EXPECT_EQ(OpenMeteo::decodeForecast(forecastBody(daily), Date{}).timeZone, QByteArray("Europe/Berlin"));
}

TEST(OpenMeteo, ForecastBodiesThatDoNotDecodeThrow)
{
    const std::string days = R"({"time":[],"weather_code":[],"temperature_2m_max":[],"temperature_2m_min":[]})";
    const std::vector<QByteArray> bodies{
        "",
        "not json",
        "[]",
        R"({"daily":)" + QByteArray::fromStdString(days) + "}",
        R"({"current":{"temperature_2m":1,"apparent_temperature":1,"weather_code":0,"wind_speed_10m":1,"is_day":1}})",
        forecastBody(R"({"time":["2024-03-31"],"weather_code":[null],"temperature_2m_max":[1],"temperature_2m_min":[1]})"),
        forecastBody(R"({"time":["2024-03-31"],"weather_code":[0],"temperature_2m_min":[1]})"),
        forecastBody(R"({"time":[20240331],"weather_code":[0],"temperature_2m_max":[1],"temperature_2m_min":[1]})"),
        forecastBody(days, R"(,"timezone":7)"),
        forecastBody(days).replace("\"weather_code\":3", "\"weather_code\":\"3\""),
        forecastBody(days).replace("\"is_day\":1", "\"is_day\":true"),
    };
    for (const auto& body : bodies) {
        try {
            OpenMeteo::decodeForecast(body, Date{});
            ADD_FAILURE() << "decoded: " << body.toStdString();
        } catch (const OpenMeteo::DecodeError& error) {
            EXPECT_FALSE(error.reason.isEmpty());
        }
    }
}

TEST(OpenMeteo, DecodesPlaces)
{
    const auto places = OpenMeteo::decodePlaces(R"({"results":[
        {"id":1,"name":"Munich","latitude":48.137,"longitude":11.575,"country":"Germany","admin1":"Bavaria"},
        {"name":"Munich","latitude":47.1,"longitude":-97.6,"country":"United States"},
        {"name":"Nowhere","latitude":0,"longitude":0},
        {"name":"Odd","latitude":1,"longitude":2,"admin1":"","country":"Land"},
        {"name":"Region","latitude":1,"longitude":2,"admin1":"North","country":null}]})");
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[0], (WeatherPlace{"Munich", "Bavaria, Germany", 48.137, 11.575}));
    EXPECT_EQ(places[1].detail, "United States");
    EXPECT_EQ(places[2].detail, QString(""));
    EXPECT_EQ(places[3].detail, ", Land");
    EXPECT_EQ(places[4].detail, "North");

    EXPECT_TRUE(OpenMeteo::decodePlaces("{}").empty());
    EXPECT_TRUE(OpenMeteo::decodePlaces(R"({"results":null,"generationtime_ms":0.5})").empty());
    EXPECT_TRUE(OpenMeteo::decodePlaces(R"({"results":[]})").empty());
}

TEST(OpenMeteo, PlacesBodiesThatDoNotDecodeThrow)
{
    for (const char* body : {"", "[]", R"({"results":{}})", R"({"results":[{"name":"A","latitude":1}]})",
                             R"({"results":[{"name":"A","latitude":1,"longitude":"2"}]})",
                             R"({"results":[{"name":"A","latitude":1,"longitude":2,"country":3}]})"}) {
        EXPECT_THROW(OpenMeteo::decodePlaces(QByteArray(body)), OpenMeteo::DecodeError) << body;
    }
}

TEST(OpenMeteo, DecodeErrorsCompareByReason)
{
    EXPECT_EQ(OpenMeteo::DecodeError("a"), OpenMeteo::DecodeError("a"));
    EXPECT_NE(OpenMeteo::DecodeError("a"), OpenMeteo::DecodeError("b"));
}
