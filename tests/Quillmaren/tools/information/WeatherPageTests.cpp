#include "FakeLocation.hpp"
#include "WebServiceHarness.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/WeatherPage.hpp"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace WeatherPresentation;

TEST(WeatherPresentation, TheFaceOfThePage)
{
    using S = WeatherService::Status;
    struct Case {
        bool searching, hasPlace, hasForecast;
        S status;
        Content expected;
    };
    for (const Case& c : {
             Case{false, false, false, S::idle, Content::search},
             Case{true, true, true, S::idle, Content::search},
             Case{false, true, true, S::loading, Content::forecast},
             Case{false, true, true, S::failed, Content::forecast},
             Case{false, true, false, S::failed, Content::error},
             Case{false, true, false, S::loading, Content::progress},
             Case{false, true, false, S::idle, Content::progress},
         }) {
        EXPECT_EQ(content(c.searching, c.hasPlace, c.hasForecast, c.status), c.expected)
            << c.searching << c.hasPlace << c.hasForecast << static_cast<int>(c.status);
    }
}

TEST(WeatherPresentation, NumbersRoundHalfAwayFromZero)
{
    struct Case {
        double value;
        const char* expected;
    };
    for (const Case& c : {Case{2.5, "3°"}, Case{-2.5, "-3°"}, Case{2.49, "2°"}, Case{-0.4, "0°"}, Case{0, "0°"},
                          Case{21.4, "21°"}, Case{std::numeric_limits<double>::quiet_NaN(), "–°"},
                          Case{std::numeric_limits<double>::infinity(), "–°"}, Case{1e300, "–°"},
                          Case{9.3e18, "–°"}, Case{-9.2e18, "-9200000000000000000°"}}) {
        EXPECT_EQ(degrees(c.value), QString::fromUtf8(c.expected)) << c.value;
    }
    EXPECT_EQ(feelsLike(2.5, 12.2, false), QStringLiteral("Feels like 3° · Wind 12 km/h"));
    EXPECT_EQ(feelsLike(-2.5, 7.5, true), QStringLiteral("Feels like -3° · Wind 8 mph"));
}

TEST(WeatherPresentation, ATemperatureNamesItsUnitOnlyWhenItIsNotTheChosenOne)
{
    struct Case {
        bool forecastImperial, chosenImperial;
        const char* degrees;
        const char* feelsLike;
    };
    for (const Case& c : {
             Case{false, false, "22°", "Feels like 20° · Wind 12 km/h"},
             Case{true, true, "22°", "Feels like 20° · Wind 12 mph"},
             // Fetched before the units changed: the numbers keep their own units, and say so.
             Case{false, true, "22°C", "Feels like 20°C · Wind 12 km/h"},
             Case{true, false, "22°F", "Feels like 20°F · Wind 12 mph"},
         }) {
        const QString sign = degreeSign(c.forecastImperial, c.chosenImperial);
        EXPECT_EQ(degrees(21.5, sign), QString::fromUtf8(c.degrees)) << c.forecastImperial << c.chosenImperial;
        EXPECT_EQ(feelsLike(20.4, 12.2, c.forecastImperial, sign), QString::fromUtf8(c.feelsLike))
            << c.forecastImperial << c.chosenImperial;
    }
}

TEST(WeatherPresentation, TheWeekdayIsNamedWhereTheDayBegins)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Tuesday in Auckland begins on Monday, 12:00 UTC: Monday still, for most of the world.
    const QTimeZone auckland("Pacific/Auckland");
    const Date tuesday = Date::fromDateTime(QDate(2024, 6, 11).startOfDay(auckland));
    EXPECT_EQ(weekday(tuesday, "Pacific/Auckland", english), QStringLiteral("Tue"));
    const Date honolulu = Date::fromDateTime(QDate(2024, 6, 10).startOfDay(QTimeZone("Pacific/Honolulu")));
    EXPECT_EQ(weekday(honolulu, "Pacific/Honolulu", english), QStringLiteral("Mon"));
    EXPECT_EQ(weekday(tuesday, "Pacific/Auckland", QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("Di."));

    // Without a zone, or with one that is not known, the user's own zone names the day.
    for (const QByteArray& zone : {QByteArray(), QByteArray("Nowhere/Special")}) {
        EXPECT_EQ(weekday(tuesday, zone, english),
                  english.toString(tuesday.toDateTime().toTimeZone(QTimeZone::systemTimeZone()), QStringLiteral("ddd")));
    }
}

namespace {

// A weather service whose place search the test answers by hand, as late as it likes.
class ScriptedSearchWeather final : public WeatherService {
public:
    using WeatherService::WeatherService;

    struct Search {
        QString query;
        std::function<void(SearchResult)> done;
    };
    std::vector<Search> searches;

    WebRequest search(const QString& query, std::function<void(SearchResult)> done) override
    {
        searches.push_back({query, std::move(done)});
        return {};
    }
};

struct SearchFixture {
    WebServiceHarness h;
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    std::unique_ptr<ScriptedSearchWeather> service;
    ToolSession session;
    std::unique_ptr<PlaceSearchModel> model;

    SearchFixture()
    {
        h.pointAt(WeatherService::forecastAddressKey);
        service = std::make_unique<ScriptedSearchWeather>(h.context(), locator, geocoder);
        session.setSearching(true);
    }

    ScriptedSearchWeather& weather() { return *service; }

    // Types `query` and pauses long enough for the search to go out.
    void typeAndPause(const QString& query)
    {
        session.setQuery(query);
        h.time.advance(PlaceSearchModel::pause);
    }

    PlaceSearchModel& show()
    {
        model = std::make_unique<PlaceSearchModel>();
        model->setWeather(service.get());
        model->setSession(&session);
        return *model;
    }
};

WeatherPlace place(const char* name)
{
    return WeatherPlace{QString::fromLatin1(name), QStringLiteral("Somewhere"), 1, 2};
}

} // namespace

TEST(PlaceSearchModel, SearchesOnlyAfterAPauseInTyping)
{
    SearchFixture f;
    f.session.setQuery(QStringLiteral("Ber"));
    f.show();
    f.h.time.advance(0.2);
    f.session.setQuery(QStringLiteral("Be"));
    f.h.time.advance(0.29);
    f.session.setQuery(QStringLiteral("Berlin"));
    f.h.time.advance(0.29);
    EXPECT_TRUE(f.weather().searches.empty());
    f.h.time.advance(0.01);
    ASSERT_EQ(f.weather().searches.size(), 1u);
    EXPECT_EQ(f.weather().searches[0].query, QStringLiteral("Berlin"));
}

TEST(PlaceSearchModel, AnAnswerForAQueryTypedOverIsDropped)
{
    SearchFixture f;
    PlaceSearchModel& model = f.show();
    QSignalSpy results(&model, &PlaceSearchModel::resultsChanged);
    f.typeAndPause(QStringLiteral("Ber"));
    f.typeAndPause(QStringLiteral("Bern"));
    ASSERT_EQ(f.weather().searches.size(), 2u);

    f.weather().searches[1].done({{place("Bern")}});
    f.weather().searches[0].done({{place("Berlin"), place("Bergen")}}); // late
    ASSERT_EQ(model.results().size(), 1u);
    EXPECT_EQ(model.results()[0].name, QStringLiteral("Bern"));
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(model.resultList().at(0).toMap().value(QStringLiteral("detail")), QStringLiteral("Somewhere"));
}

TEST(PlaceSearchModel, AFailedSearchSaysSoUntilTheNextAnswer)
{
    SearchFixture f;
    PlaceSearchModel& model = f.show();
    QSignalSpy messages(&model, &PlaceSearchModel::messageChanged);
    f.typeAndPause(QStringLiteral("Ber"));
    f.weather().searches.back().done({{}, true});
    EXPECT_EQ(model.message(), WeatherService::searchFailedMessage());
    EXPECT_EQ(messages.count(), 1);

    f.typeAndPause(QStringLiteral("Berl"));
    f.weather().searches.back().done({{place("Berlin")}});
    EXPECT_EQ(model.message(), QString());
    EXPECT_EQ(model.results().size(), 1u);
}

TEST(PlaceSearchModel, ChoosingAResultMakesItCurrentAndLeavesTheSearch)
{
    SearchFixture f;
    f.h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok("{}"));
    PlaceSearchModel& model = f.show();
    f.typeAndPause(QStringLiteral("Ber"));
    f.weather().searches.back().done({{place("Berlin"), place("Bergen")}});

    model.choose(5); // no such row
    EXPECT_FALSE(f.weather().place());
    model.choose(1);
    EXPECT_EQ(f.weather().place(), place("Bergen"));
    EXPECT_FALSE(f.session.searching());
    EXPECT_EQ(f.weather().status(), WeatherService::Status::loading);
    EXPECT_TRUE(f.h.server.waitForRequests(1));
}

TEST(PlaceSearchModel, UseMyLocationShowsTheFailureOrLeavesTheSearch)
{
    SearchFixture f;
    PlaceSearchModel& model = f.show();
    model.useCurrentLocation();
    f.locator.answer(LocationFetcher::Failure::denied);
    EXPECT_TRUE(model.message().startsWith(QStringLiteral("Location access is off.")));
    EXPECT_TRUE(f.session.searching());

    // After a failed search, the newest answer is told: the location's, then the search's again.
    f.typeAndPause(QStringLiteral("Paris"));
    f.weather().searches.back().done({{}, true});
    EXPECT_EQ(model.message(), WeatherService::searchFailedMessage());
    model.useCurrentLocation();
    f.locator.answer(LocationFetcher::Failure::denied);
    EXPECT_TRUE(model.message().startsWith(QStringLiteral("Location access is off.")));
    f.typeAndPause(QStringLiteral("Pari"));
    f.weather().searches.back().done({{}, true});
    EXPECT_EQ(model.message(), WeatherService::searchFailedMessage());

    model.useCurrentLocation();
    f.model.reset(); // the user left the search meanwhile
    f.locator.answer(LocationFix{10, 20});
    EXPECT_EQ(f.weather().placeName(), QStringLiteral("Current location"));
    EXPECT_FALSE(f.session.searching());
}

// The page goes off screen with a query typed: during the pause in typing, or with its search
// out at a server that does not answer. Nothing goes out or comes in behind the closed panel;
// back on screen the search starts afresh and looks the query up again after the pause.
TEST(PlaceSearchModel, OffScreenNothingIsSearchedAndBackOnScreenTheQueryIsSearchedAgain)
{
    const QString path = QStringLiteral("/v1/search");
    const QByteArray parma = R"({"results":[{"name":"Parma","latitude":44.8,"longitude":10.33}]})";
    const QByteArray paris = R"({"results":[{"name":"Paris","latitude":48.85,"longitude":2.35}]})";
    for (bool searchOut : {false, true}) {
        SCOPED_TRACE(searchOut ? "the search out" : "during the pause");
        WebServiceHarness h;
        FakeLocationFetcher locator;
        FakeReverseGeocoder geocoder;
        h.pointAt(WeatherService::geocodingAddressKey);
        WeatherService weather(h.context(), locator, geocoder);
        ToolSession session;
        session.setSearching(true);
        PlaceSearchModel model;
        model.setWeather(&weather);
        model.setSession(&session);
        const auto typeAndPause = [&](const char* query) {
            session.setQuery(QString::fromLatin1(query));
            h.time.advance(PlaceSearchModel::pause);
        };

        // What an earlier search found is on the list.
        h.server.answerNext(path, FakeHttpServer::Reply::ok(parma));
        typeAndPause("Par");
        ASSERT_TRUE(waitUntil([&] { return model.results().size() == 1; }));

        h.server.answer(path, FakeHttpServer::Reply::ok(paris).heldBack());
        session.setQuery(QStringLiteral("Paris"));
        if (searchOut) {
            h.time.advance(PlaceSearchModel::pause);
            ASSERT_TRUE(h.server.waitForRequests(2));
        }
        model.setShown(false);
        EXPECT_FALSE(model.isSearching());
        h.time.advance(5);
        h.server.releaseAll();
        QTest::qWait(0);
        EXPECT_EQ(h.server.requests().size(), searchOut ? 2 : 1);
        EXPECT_EQ(model.results().size(), 1u) << "the list behind the closed panel stays as it was";

        h.server.answer(path, FakeHttpServer::Reply::ok(paris));
        model.setShown(true);
        EXPECT_TRUE(model.results().empty());
        EXPECT_EQ(model.message(), QString());
        h.time.advance(PlaceSearchModel::pause);
        ASSERT_TRUE(waitUntil([&] { return !model.results().empty(); }));
        const QUrlQuery lastQuery = h.server.requests().constLast().query;
        EXPECT_EQ(lastQuery.queryItemValue(QStringLiteral("name")), QStringLiteral("Paris"));
        EXPECT_EQ(model.results()[0].name, QStringLiteral("Paris"));
    }
}

namespace {

// A forecast whose every number is `temperature`, the wind 20.
QByteArray forecastAllAt(double temperature)
{
    return QStringLiteral(R"({"timezone":"Europe/Berlin",
        "current":{"temperature_2m":%1,"apparent_temperature":%1,"weather_code":0,"wind_speed_10m":20,"is_day":1},
        "daily":{"time":["2024-06-10"],"weather_code":[0],"temperature_2m_max":[%1],"temperature_2m_min":[%1]}})")
        .arg(temperature)
        .toUtf8();
}

} // namespace

TEST(WeatherPage, AfterAChangeOfUnitsTheNumbersKeepTheirOwnUntilTheNewForecastArrives)
{
    WebServiceHarness h;
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    h.pointAt(WeatherService::forecastAddressKey);
    const auto chooseUnits = [&h](const char* units) {
        h.defaults.setValue(QLatin1String(WeatherService::unitsKey), QString::fromLatin1(units));
    };
    chooseUnits("celsius");
    h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(forecastAllAt(22)));
    WeatherService weather(h.context(), locator, geocoder);
    weather.choose(WeatherPlace{QStringLiteral("Berlin"), std::nullopt, 52.52, 13.41});
    const auto settled = [&weather] {
        return waitUntil([&weather] { return weather.status() != WeatherService::Status::loading; });
    };
    ASSERT_TRUE(settled());

    WeatherPage page;
    page.setWeather(&weather);
    QSignalSpy changed(&page, &WeatherPage::changed);
    const auto shown = [&page] {
        return QStringList{page.temperature(), page.detail(),
                           page.days().value(0).toMap().value(QStringLiteral("high")).toString()};
    };
    EXPECT_EQ(shown(), (QStringList{"22°", "Feels like 22° · Wind 20 km/h", "22°"}));

    // °F chosen while the forecast cannot be fetched: the Celsius numbers stay, and say so.
    h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::dropped());
    chooseUnits("fahrenheit");
    EXPECT_GE(changed.count(), 1);
    weather.fetch();
    ASSERT_TRUE(waitUntil([&] {
        const auto due = h.time.nextDueIn(); // the pause before the second attempt
        return due && std::abs(*due - WeatherService::retryDelay) < 1e-6;
    }));
    h.time.advance(WeatherService::retryDelay);
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.status(), WeatherService::Status::failed);
    EXPECT_EQ(shown(), (QStringList{"22°C", "Feels like 22°C · Wind 20 km/h", "22°C"}));

    // Shown again a minute later with the service back: the forecast in °F replaces it.
    h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(forecastAllAt(72)));
    h.time.advance(60);
    weather.refreshIfStale();
    ASSERT_TRUE(settled());
    EXPECT_EQ(shown(), (QStringList{"72°", "Feels like 72° · Wind 20 mph", "72°"}));
}
