#include "app/AppServices.hpp"
#include "FakeLocation.hpp"
#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "settings/NotchSettingsModel.hpp"
#include "settings/SettingsChoices.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "TestPanel.hpp"
#include "tools/information/WeatherService.hpp"
#include "WebServiceHarness.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

const WeatherPlace berlinPlace{QStringLiteral("Berlin"), QStringLiteral("Germany"), 52.52, 13.41};

const QByteArray forecast = R"({"timezone":"Europe/Berlin",
    "current":{"temperature_2m":21,"apparent_temperature":20.5,"weather_code":2,"wind_speed_10m":12.2,"is_day":1},
    "daily":{"time":["2024-06-10"],"weather_code":[2],"temperature_2m_max":[23],"temperature_2m_min":[14]}})";

// A services container whose weather service talks to a local server, and the settings page's
// model over the same user defaults, counting the rebuilds of the panel window it asks for.
struct Settings {
    Settings()
    {
        h.pointAt(WeatherService::forecastAddressKey);
        h.pointAt(WeatherService::geocodingAddressKey);
        h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(forecast));
        AppServices::Parts parts;
        parts.scheduler = &h.time;
        parts.clock = &h.time;
        parts.defaults = &h.defaults;
        parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
        parts.clipboard = new FakeClipboardService;
        parts.notes = new FakeNotesService;
        parts.updater = new UpdaterService(nullptr);
        parts.languages = new LanguageSwitch(h.defaults, h.time, prompt, [] { return QStringList{"en"}; });
        parts.weather = weather = new WeatherService(h.context(), locator, geocoder);
        services = std::make_unique<AppServices>(platform, std::move(parts));
        services->setWindowRebuilder([this] { ++rebuilds; });
        model.setServices(services.get());
    }

    int forecastRequests() const
    {
        int count = 0;
        for (const auto& request : h.server.requests())
            count += request.path == QLatin1String("/v1/forecast");
        return count;
    }

    WebServiceHarness h;
    FakePlatform platform;
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    SilentRestartPrompt prompt;
    WeatherService* weather = nullptr;
    std::unique_ptr<AppServices> services;
    NotchSettingsModel model{h.defaults};
    int rebuilds = 0;
};

} // namespace

TEST(NotchSettingsModel, MissingValuesReadAsTheirDefaults)
{
    Settings s;
    EXPECT_EQ(s.model.accent(), QStringLiteral("mint"));
    EXPECT_TRUE(s.model.showInFullScreen());
    EXPECT_EQ(s.model.panelDisplay(), QStringLiteral("notched"));
    EXPECT_EQ(s.model.weatherUnits(), QStringLiteral("auto"));
    EXPECT_FALSE(s.model.compactActivity());
    EXPECT_EQ(s.model.page(), QStringLiteral("General"));

    // Stored values as they stand, also one that names no accent.
    s.h.defaults.setValue("accentColor", "bogus");
    s.h.defaults.setValue("weatherUnits", "fahrenheit");
    EXPECT_EQ(s.model.accent(), QStringLiteral("bogus"));
    EXPECT_EQ(SettingsChoices::indexOf("weatherUnits", s.model.weatherUnits()), 2);
}

TEST(NotchSettingsModel, NewUnitsFetchTheForecastOnceAndTheSameUnitsNot)
{
    Settings s;
    s.weather->setPlace(berlinPlace);
    EXPECT_EQ(s.weather->status(), WeatherService::Status::idle) << "nothing is fetched by opening";

    s.model.setWeatherUnits(QStringLiteral("fahrenheit"));
    ASSERT_TRUE(s.h.server.waitForRequests(1));
    ASSERT_TRUE(waitUntil([&] { return s.weather->hasForecast(); }));
    EXPECT_EQ(s.forecastRequests(), 1);
    EXPECT_EQ(s.h.server.requests().constLast().query.queryItemValue("temperature_unit"), QStringLiteral("fahrenheit"));
    EXPECT_EQ(s.h.defaults.stringValue("weatherUnits"), QStringLiteral("fahrenheit"));

    // The same choice again starts nothing (a fetch would be loading at once).
    s.model.setWeatherUnits(QStringLiteral("fahrenheit"));
    EXPECT_EQ(s.weather->status(), WeatherService::Status::idle);

    s.model.setWeatherUnits(QStringLiteral("celsius"));
    EXPECT_EQ(s.weather->status(), WeatherService::Status::loading);
    ASSERT_TRUE(s.h.server.waitForRequests(2));
    EXPECT_EQ(s.forecastRequests(), 2);
    EXPECT_EQ(s.rebuilds, 0);
}

TEST(NotchSettingsModel, DisplayAndFullScreenRebuildThePanelOnTheNextTurn)
{
    Settings s;
    struct Case {
        std::function<void()> change;
        int rebuilds;
    };
    const Case cases[] = {
        {[&] { s.model.setPanelDisplay(QStringLiteral("main")); }, 1},
        {[&] { s.model.setPanelDisplay(QStringLiteral("main")); }, 0},
        {[&] { s.model.setPanelDisplay(QStringLiteral("notched")); }, 1},
        {[&] { s.model.setShowInFullScreen(false); }, 1},
        {[&] { s.model.setShowInFullScreen(false); }, 0},
        {[&] { s.model.setShowInFullScreen(true); }, 1},
        {[&] { s.model.setCompactActivity(true); }, 0},
        {[&] { s.model.selectAccent(QStringLiteral("blue")); }, 0},
    };
    for (const Case& c : cases) {
        s.rebuilds = 0;
        c.change();
        EXPECT_EQ(s.rebuilds, 0) << "never while the page's handler runs";
        QCoreApplication::processEvents();
        EXPECT_EQ(s.rebuilds, c.rebuilds);
    }
    EXPECT_EQ(s.h.defaults.stringValue("panelDisplay"), QStringLiteral("notched"));
    EXPECT_TRUE(s.h.defaults.boolValue("showInFullScreen", false));

    // A rebuild asked for by a page that is gone by then still happens; one without a container
    // does nothing.
    auto page = std::make_unique<NotchSettingsModel>(s.h.defaults);
    page->setServices(s.services.get());
    s.rebuilds = 0;
    page->rebuildWindowsSoon();
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.rebuilds, 1);
}

TEST(NotchSettingsModel, TheSelectedAccentIsStoredEvenWhenItIsTheSameAgain)
{
    Settings s;
    int writes = 0;
    QObject::connect(&s.h.defaults, &UserDefaults::changed, [&](const QString& key) { writes += key == "accentColor"; });
    s.model.selectAccent(QStringLiteral("blue"));
    s.model.selectAccent(QStringLiteral("blue"));
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(s.model.accent(), QStringLiteral("blue"));
}

TEST(NotchSettingsModel, ThePanelIsTallWhileTheToolsPageShowsAndNotAfter)
{
    TemporaryHome home;
    TestPanel panel;
    panel.setOpened(true);
    panel.setContentType(int(NotchViewModel::ContentType::settings));
    {
        NotchSettingsModel model;
        model.setVm(panel.vm());
        EXPECT_FALSE(panel.vm()->settingsShowsTools());
        model.setPage(QStringLiteral("Tools"));
        EXPECT_TRUE(panel.vm()->settingsShowsTools());
        model.setPage(QStringLiteral("tools"));
        EXPECT_EQ(model.page(), QStringLiteral("Tools")) << "only the four raw values, case-sensitive";
        EXPECT_EQ(panel.vm()->openedPanelSize().height(), 380);
    }
    EXPECT_FALSE(panel.vm()->settingsShowsTools());
    EXPECT_EQ(panel.vm()->openedPanelSize().height(), 284);
}
