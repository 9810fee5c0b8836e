#include "FakeLocation.hpp"
#include "WebServiceHarness.hpp"
#include "tools/information/WeatherService.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <memory>

namespace {

QByteArray forecastBody(double temperature)
{
    return QStringLiteral(R"({"timezone":"Europe/Berlin",
        "current":{"temperature_2m":%1,"apparent_temperature":20.5,"weather_code":2,"wind_speed_10m":12.2,"is_day":1},
        "daily":{"time":["2024-06-10","2024-06-11"],"weather_code":[2,61],
                 "temperature_2m_max":[23,19],"temperature_2m_min":[14,10]}})")
        .arg(temperature)
        .toUtf8();
}

const QByteArray placesBody = R"({"results":[
    {"name":"Berlin","latitude":52.52,"longitude":13.41,"country":"Germany","admin1":"Land Berlin"},
    {"name":"Bern","latitude":46.95,"longitude":7.45,"country":"Switzerland"}]})";

const WeatherPlace berlin{QStringLiteral("Berlin"), QStringLiteral("Land Berlin, Germany"), 52.52, 13.41};

const QString forecastPath = QStringLiteral("/v1/forecast");
const QString searchPath = QStringLiteral("/v1/search");

struct WeatherServiceFixture {
    WebServiceHarness h;
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    std::unique_ptr<WeatherService> weather;

    WeatherServiceFixture()
    {
        h.pointAt(WeatherService::forecastAddressKey);
        h.pointAt(WeatherService::geocodingAddressKey);
    }

    WeatherService& make()
    {
        weather = std::make_unique<WeatherService>(h.context(), locator, geocoder);
        weather->restore();
        return *weather;
    }

    bool settled() const { return weather->status() != WeatherService::Status::loading; }
    bool waitUntilSettled() { return waitUntil([this] { return settled(); }); }

    // The retry pause is the next thing due: the first attempt has failed.
    bool waitForRetryPause()
    {
        return waitUntil([this] {
            const auto due = h.time.nextDueIn();
            return due && std::abs(*due - WeatherService::retryDelay) < 1e-6;
        });
    }

    // A search round trip: everything sent before it has been answered or abandoned.
    void barrier()
    {
        h.server.answer(QStringLiteral("/barrier"), FakeHttpServer::Reply::ok("{}"));
        bool done = false;
        QUrl url = h.server.url();
        url.setPath(QStringLiteral("/barrier"));
        WebRequest request = h.web.get(url, {}, [&](WebResponse) { done = true; });
        waitUntil([&] { return done; });
    }
};

} // namespace

TEST(WeatherService, WithoutAPlaceNothingIsFetched)
{
    WeatherServiceFixture f;
    WeatherService& weather = f.make();
    QSignalSpy state(&weather, &WeatherService::stateChanged);
    weather.fetch();
    weather.refreshIfStale();
    EXPECT_EQ(weather.status(), WeatherService::Status::idle);
    EXPECT_EQ(state.count(), 0);
    f.barrier();
    EXPECT_EQ(f.h.server.requestCount(forecastPath), 0);
}

TEST(WeatherService, ChoosingAPlaceSavesItPrivatelyAndFetchesItsForecast)
{
    WeatherServiceFixture f;
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(21.4)));
    WeatherService& weather = f.make();
    weather.choose(berlin);
    EXPECT_EQ(weather.status(), WeatherService::Status::loading);
    ASSERT_TRUE(f.waitUntilSettled());

    ASSERT_TRUE(weather.forecast());
    EXPECT_EQ(weather.forecast()->now.temperature, 21.4);
    EXPECT_EQ(weather.forecast()->fetchedAt, f.h.time.now());
    EXPECT_EQ(weather.status(), WeatherService::Status::idle);
    const auto& request = f.h.server.requests().at(0);
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("latitude")), QStringLiteral("52.52"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("longitude")), QStringLiteral("13.41"));

    const QString path = f.h.home.dataHome() + QStringLiteral("/org.quillmaren.Quillmaren/Weather/place.json");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // The next start restores it without downloading.
    const QByteArray saved = f.h.file(QStringLiteral("Weather/place.json"));
    WeatherServiceFixture again;
    again.h.writeFile(QStringLiteral("Weather/place.json"), saved);
    WeatherService& restored = again.make();
    EXPECT_EQ(restored.place(), berlin);
    EXPECT_FALSE(restored.forecast());
    again.barrier();
    EXPECT_EQ(again.h.server.requestCount(forecastPath), 0);
}

TEST(WeatherService, APlaceFileThatDoesNotReadGivesNoPlace)
{
    for (const QByteArray& content : {QByteArray("{\"name\":\"Berlin\"}"), QByteArray("[1,2]"), QByteArray("\xff\xfe")}) {
        WeatherServiceFixture f;
        f.h.writeFile(QStringLiteral("Weather/place.json"), content);
        EXPECT_FALSE(f.make().place()) << content.toStdString();
    }
}

TEST(WeatherService, AnAnswerOtherThan200IsRetriedOnceThenFailsKeepingTheOldForecast)
{
    WeatherServiceFixture f;
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(21.4)));
    WeatherService& weather = f.make();
    weather.choose(berlin);
    ASSERT_TRUE(f.waitUntilSettled());
    const WeatherForecast old = *weather.forecast();

    // A valid forecast, but with status 404.
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::with(404, forecastBody(30)));
    weather.fetch();
    ASSERT_TRUE(f.waitForRetryPause());
    EXPECT_EQ(f.h.server.requestCount(forecastPath), 2);
    EXPECT_EQ(weather.status(), WeatherService::Status::loading);

    f.h.time.advance(1.49); // nothing else is due before the pause ends
    EXPECT_EQ(f.h.server.requestCount(forecastPath), 2);
    f.h.time.advance(0.01);
    ASSERT_TRUE(f.waitUntilSettled());
    EXPECT_EQ(f.h.server.requestCount(forecastPath), 3);
    EXPECT_EQ(weather.state(), (WeatherService::State{WeatherService::Status::failed, "Couldn't load the forecast."}));
    EXPECT_EQ(weather.forecast(), old);
}

TEST(WeatherService, TheSecondAttemptCanSucceed)
{
    WeatherServiceFixture f;
    f.h.server.answerNext(forecastPath, FakeHttpServer::Reply::dropped());
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(12)));
    WeatherService& weather = f.make();
    weather.choose(berlin);
    ASSERT_TRUE(f.waitForRetryPause());
    f.h.time.advance(WeatherService::retryDelay);
    ASSERT_TRUE(f.waitUntilSettled());
    EXPECT_EQ(weather.status(), WeatherService::Status::idle);
    EXPECT_EQ(weather.forecast()->now.temperature, 12);
}

TEST(WeatherService, OnlyTheNewestDownloadIsApplied)
{
    WeatherServiceFixture f;
    f.h.server.answerNext(forecastPath, FakeHttpServer::Reply::ok(forecastBody(5)).heldBack());
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(25)));
    WeatherService& weather = f.make();
    weather.choose(berlin);
    ASSERT_TRUE(f.h.server.waitForRequests(1));
    weather.fetch();
    ASSERT_TRUE(f.waitUntilSettled());
    EXPECT_EQ(weather.forecast()->now.temperature, 25);

    f.h.server.releaseAll(); // the first answer arrives late
    f.barrier();
    EXPECT_EQ(weather.forecast()->now.temperature, 25);
    EXPECT_EQ(weather.status(), WeatherService::Status::idle);
}

TEST(WeatherService, AHugeBodyIsRefusedBeforeDecoding)
{
    WeatherServiceFixture f;
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::filler(50 * 1024 * 1024));
    WeatherService& weather = f.make();
    weather.choose(berlin);
    ASSERT_TRUE(f.waitForRetryPause());
    f.h.time.advance(WeatherService::retryDelay);
    ASSERT_TRUE(f.waitUntilSettled());
    EXPECT_EQ(weather.status(), WeatherService::Status::failed);
    EXPECT_FALSE(weather.forecast());
}

TEST(WeatherService, AForecastIsStaleAfter900Seconds)
{
    WeatherServiceFixture f;
    f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(21)));
    WeatherService& weather = f.make();
    weather.choose(berlin);
    ASSERT_TRUE(f.waitUntilSettled());

    f.h.time.advance(899);
    weather.refreshIfStale();
    EXPECT_EQ(weather.status(), WeatherService::Status::idle);
    f.h.time.advance(1);
    weather.refreshIfStale();
    EXPECT_EQ(weather.status(), WeatherService::Status::loading);
    ASSERT_TRUE(f.waitUntilSettled());
    EXPECT_EQ(f.h.server.requestCount(forecastPath), 2);
}

TEST(WeatherService, AForecastInOtherUnitsThanTheChosenOnesIsStaleHoweverYoung)
{
    struct Case {
        const char* fetchedWith; // the setting when the forecast came
        const char* chosenNow;   // and when the page is shown again
        bool fetchesAgain;
    };
    for (const Case& c : {Case{"celsius", "fahrenheit", true}, Case{"fahrenheit", "celsius", true},
                          Case{"celsius", "auto", true}, // the American locale's choice
                          Case{"fahrenheit", "auto", false}, Case{"celsius", "celsius", false}}) {
        WeatherServiceFixture f;
        const std::string label = std::string(c.fetchedWith) + " then " + c.chosenNow;
        const auto choose = [&f](const char* units) {
            f.h.defaults.setValue(QLatin1String(WeatherService::unitsKey), QString::fromLatin1(units));
        };
        choose(c.fetchedWith);
        f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(21)));
        WeatherService& weather = f.make();
        weather.choose(berlin);
        ASSERT_TRUE(f.waitUntilSettled()) << label;
        EXPECT_EQ(weather.forecast()->imperial, QLatin1String(c.fetchedWith) == QLatin1String("fahrenheit")) << label;

        // The change of units, with the forecast out of reach: the download it starts fails.
        f.h.server.answer(forecastPath, FakeHttpServer::Reply::with(503, "{}"));
        choose(c.chosenNow);
        weather.fetch();
        ASSERT_TRUE(f.waitForRetryPause()) << label;
        f.h.time.advance(WeatherService::retryDelay);
        ASSERT_TRUE(f.waitUntilSettled()) << label;
        EXPECT_EQ(weather.status(), WeatherService::Status::failed) << label;
        ASSERT_EQ(f.h.server.requestCount(forecastPath), 3) << label;

        // Back within the quarter of an hour, with the service reachable again.
        f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(70)));
        f.h.time.advance(60);
        weather.refreshIfStale();
        ASSERT_TRUE(f.waitUntilSettled()) << label;
        f.barrier();
        EXPECT_EQ(f.h.server.requestCount(forecastPath), c.fetchesAgain ? 4 : 3) << label;
        if (!c.fetchesAgain)
            continue;
        EXPECT_EQ(f.h.server.requests().at(3).query.queryItemValue(QStringLiteral("temperature_unit")),
                  weather.usesImperialUnits() ? QStringLiteral("fahrenheit") : QStringLiteral("celsius"))
            << label;
        EXPECT_EQ(weather.forecast()->now.temperature, 70) << label;
        EXPECT_EQ(weather.forecast()->imperial, weather.usesImperialUnits()) << label;
        // Now in the chosen units: young again.
        weather.refreshIfStale();
        EXPECT_EQ(weather.status(), WeatherService::Status::idle) << label;
    }
}

TEST(WeatherService, TheUnitsFollowTheSettingElseTheLocale)
{
    struct Case {
        const char* setting; // null: not set
        QLocale locale;
        bool imperial;
    };
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    for (const Case& c : {Case{"celsius", us, false}, Case{"fahrenheit", uk, true}, Case{nullptr, us, true},
                          Case{nullptr, uk, false}, Case{"auto", us, true}, Case{"Fahrenheit", uk, false},
                          Case{"CELSIUS", us, true}}) {
        WeatherServiceFixture f;
        if (c.setting)
            f.h.defaults.setValue(QLatin1String(WeatherService::unitsKey), QString::fromLatin1(c.setting));
        f.h.region = c.locale;
        f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(70)));
        WeatherService& weather = f.make();
        const std::string label = std::string(c.setting ? c.setting : "(none)") + " " + c.locale.name().toStdString();
        EXPECT_EQ(weather.usesImperialUnits(), c.imperial) << label;
        weather.choose(berlin);
        ASSERT_TRUE(f.waitUntilSettled());
        const auto& query = f.h.server.requests().at(0).query;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("temperature_unit")),
                  c.imperial ? QStringLiteral("fahrenheit") : QStringLiteral("celsius"))
            << label;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("wind_speed_unit")),
                  c.imperial ? QStringLiteral("mph") : QStringLiteral("kmh"))
            << label;
    }
}

TEST(WeatherService, SearchNeedsTwoCharactersAndIgnoresTheStatus)
{
    WeatherServiceFixture f;
    WeatherService& weather = f.make();
    std::optional<WeatherService::SearchResult> result;
    const auto search = [&](const QString& query) {
        result.reset();
        WebRequest request = weather.search(query, [&](WeatherService::SearchResult found) { result = std::move(found); });
        waitUntil([&] { return result.has_value(); });
        return *result;
    };

    for (const QString& tooShort : {QStringLiteral(" a \n"), QString(), QStringLiteral(" \U00020BB7 "), QStringLiteral("e\u0301")}) {
        const auto found = search(tooShort);
        EXPECT_TRUE(found.places.empty());
        EXPECT_FALSE(found.failed);
    }
    EXPECT_EQ(f.h.server.requestCount(searchPath), 0);

    f.h.server.answer(searchPath, FakeHttpServer::Reply::with(500, placesBody));
    const auto found = search(QStringLiteral("  be "));
    EXPECT_FALSE(found.failed);
    const auto& places = found.places;
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], berlin);
    EXPECT_EQ(places[1].detail, QStringLiteral("Switzerland"));
    ASSERT_EQ(f.h.server.requestCount(searchPath), 1);
    EXPECT_EQ(f.h.server.requests().last().query.queryItemValue(QStringLiteral("name")), QStringLiteral("be"));

    // Nothing found is no failure; an answer that is no list of places, or none at all, is.
    f.h.server.answer(searchPath, FakeHttpServer::Reply::ok("{}"));
    EXPECT_FALSE(search(QStringLiteral("Xyzzy")).failed);
    for (const auto& reply : {FakeHttpServer::Reply::ok("<html>"), FakeHttpServer::Reply::dropped(),
                              FakeHttpServer::Reply::filler(8 * 1024 * 1024)}) {
        f.h.server.answer(searchPath, reply);
        const auto failed = search(QStringLiteral("Berlin"));
        EXPECT_TRUE(failed.places.empty());
        EXPECT_TRUE(failed.failed);
    }
}

TEST(WeatherService, TheCurrentLocationBecomesThePlace)
{
    struct Case {
        std::optional<QString> city;
        QString expectedName;
    };
    for (const Case& c : {Case{std::nullopt, QStringLiteral("Current location")},
                          Case{QString(), QStringLiteral("Current location")},
                          Case{QStringLiteral("Potsdam"), QStringLiteral("Potsdam")}}) {
        WeatherServiceFixture f;
        f.geocoder.name = c.city;
        f.h.server.answer(forecastPath, FakeHttpServer::Reply::ok(forecastBody(18)));
        WeatherService& weather = f.make();
        std::optional<std::optional<QString>> outcome;
        weather.useCurrentLocation([&](std::optional<QString> message) { outcome = message; });
        EXPECT_EQ(f.locator.started, 1);
        f.locator.answer(LocationFix{52.39, 13.06});
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(*outcome);
        EXPECT_EQ(weather.place(), (WeatherPlace{c.expectedName, std::nullopt, 52.39, 13.06}));
        EXPECT_EQ(f.geocoder.asked, QList<LocationFix>{(LocationFix{52.39, 13.06})});
        ASSERT_TRUE(f.waitUntilSettled());
        EXPECT_EQ(weather.forecast()->now.temperature, 18);
        EXPECT_FALSE(f.h.file(QStringLiteral("Weather/place.json")).isEmpty());
        // The time limit went with the request.
        f.h.time.advance(WeatherService::locationTimeLimit);
        EXPECT_EQ(f.locator.stopped, 0);
    }
}

TEST(WeatherService, LocationFailuresLeaveEverythingAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(WeatherServiceFixture&)> fail;
        QString message;
    };
    const QString denied = QStringLiteral(
        "Location access is off. Search for a city instead, or allow it in your desktop's privacy settings.");
    const QString failed = QStringLiteral("Couldn't get your location.");
    for (const Case& c : {
             Case{"denied", [](WeatherServiceFixture& f) { f.locator.answer(LocationFetcher::Failure::denied); }, denied},
             Case{"failed", [](WeatherServiceFixture& f) { f.locator.answer(LocationFetcher::Failure::failed); }, failed},
             // No answer within 30 seconds: the request is given up.
             Case{"timed out", [](WeatherServiceFixture& f) { f.h.time.advance(WeatherService::locationTimeLimit); }, failed},
         }) {
        WeatherServiceFixture f;
        WeatherService& weather = f.make();
        std::optional<std::optional<QString>> outcome;
        weather.useCurrentLocation([&](std::optional<QString> message) { outcome = message; });
        f.h.time.advance(WeatherService::locationTimeLimit - 0.01);
        EXPECT_FALSE(outcome) << c.what;
        c.fail(f);
        ASSERT_TRUE(outcome) << c.what;
        EXPECT_EQ(*outcome, c.message) << c.what;
        EXPECT_FALSE(weather.place()) << c.what;
        EXPECT_FALSE(f.locator.isPending()) << c.what;
        // A later position changes nothing; a new request is served.
        f.locator.answer(LocationFix{1, 2});
        EXPECT_FALSE(weather.place()) << c.what;
        weather.useCurrentLocation([](std::optional<QString>) {});
        EXPECT_EQ(f.locator.started, 2) << c.what;
    }
}

TEST(WeatherService, ASecondLocationRequestWhileOneWaitsIsRefused)
{
    WeatherServiceFixture f;
    WeatherService& weather = f.make();
    std::optional<std::optional<QString>> first;
    std::optional<std::optional<QString>> second;
    weather.useCurrentLocation([&](std::optional<QString> message) { first = message; });
    weather.useCurrentLocation([&](std::optional<QString> message) { second = message; });
    ASSERT_TRUE(waitUntil([&] { return second.has_value(); }));
    EXPECT_EQ(*second, QStringLiteral("Couldn't get your location."));
    EXPECT_FALSE(first);
    f.locator.answer(LocationFix{48.14, 11.58});
    ASSERT_TRUE(first);
    EXPECT_FALSE(*first);
    EXPECT_EQ(weather.place()->latitude, 48.14);
}
