#include "app/AppServices.hpp"
#include "FakeHttpServer.hpp"
#include "FakePlatform.hpp"
#include "ManualScheduler.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "tools/information/CurrencyService.hpp"
#include "tools/information/StocksService.hpp"
#include "tools/information/WeatherService.hpp"
#include "WebServiceHarness.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<AppServices> makeContainer(FakePlatform& platform, ManualScheduler& time, AppServices::Parts parts = {})
{
    parts.scheduler = &time;
    parts.clock = &time;
    parts.defaults = &UserDefaults::standard();
    parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
    parts.updater = new UpdaterService(nullptr);
    return std::make_unique<AppServices>(platform, std::move(parts));
}

} // namespace

TEST(AppServicesWebTools, TheContainerRestoresWhatWasSavedAndOnlyAPageAsksForData)
{
    TemporaryHome home;
    FakeHttpServer server;
    for (const char* key : {"weatherForecastURL", "weatherGeocodingURL", "stocksURL", "exchangeRatesURL"})
        UserDefaults::standard().setValue(QString::fromLatin1(key), server.url().toString());
    const auto write = [&](const char* path, const QByteArray& bytes) {
        QFile file(home.dataHome() + QStringLiteral("/org.quillmaren.Quillmaren/") + QString::fromLatin1(path));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("Weather/place.json", R"({"name":"Lisbon","detail":"Portugal","latitude":38.72,"longitude":-9.14})");
    write("Converter/rates.json", R"({"base":"USD","updatedAt":700000000,"rates":{"EUR":0.9}})");
    write("Stocks/watchlist.json", R"(["IBM"])");

    FakePlatform platform;
    ManualScheduler time;
    auto services = makeContainer(platform, time);
    ASSERT_TRUE(services->weather() && services->stocks() && services->currency() && services->web());
    EXPECT_EQ(services->weather()->placeName(), QStringLiteral("Lisbon"));
    EXPECT_FALSE(services->weather()->forecast());
    EXPECT_EQ(services->currency()->rates()->rates.at(QStringLiteral("EUR")), 0.9);
    EXPECT_EQ(services->stocks()->symbols(), QStringList{QStringLiteral("IBM")});
    EXPECT_EQ(services->property("weather").value<WeatherService*>(), services->weather());
    EXPECT_EQ(services->property("stocks").value<StocksService*>(), services->stocks());
    EXPECT_EQ(services->property("currency").value<CurrencyService*>(), services->currency());

    // Only a page asks for data; the services talk to the configured server.
    services->weather()->refreshIfStale();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(waitUntil([&] { return services->weather()->status() != WeatherService::Status::loading
                                       || time.nextDueIn() == WeatherService::retryDelay; }));
    EXPECT_EQ(server.requests().size(), server.requestCount(QStringLiteral("/v1/forecast")));
}

TEST(AppServicesWebTools, HandedInServicesAreTheOnesUsed)
{
    TemporaryHome home;
    FakePlatform platform;
    ManualScheduler time;
    WebServiceHarness h;
    AppServices::Parts parts;
    auto* weather = new WeatherService(h.context(), platform.location, platform.geocoder);
    auto* stocks = new StocksService(h.context());
    auto* currency = new CurrencyService(h.context());
    parts.weather = weather;
    parts.stocks = stocks;
    parts.currency = currency;
    auto services = makeContainer(platform, time, std::move(parts));
    EXPECT_EQ(services->weather(), weather);
    EXPECT_EQ(services->stocks(), stocks);
    EXPECT_EQ(services->currency(), currency);
    EXPECT_EQ(weather->parent(), services.get());
}
