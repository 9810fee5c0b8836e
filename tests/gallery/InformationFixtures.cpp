#include "InformationFixtures.hpp"

#include "Clock.hpp"
#include "FakePlatform.hpp"
#include "InformationTesting.hpp"
#include "InlineWorkQueue.hpp"
#include "platform/WebClient.hpp"
#include "PromptScheduler.hpp"
#include "shell/ToolSession.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/information/CurrencyService.hpp"
#include "tools/information/EmojiService.hpp"
#include "tools/information/StocksService.hpp"
#include "tools/information/WeatherService.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <limits>
#include <optional>

namespace {

InlineWorkQueue& noSaves()
{
    // Renders write nothing: the saves are held and never run.
    static InlineWorkQueue queue = [] {
        InlineWorkQueue held;
        held.held = true;
        return held;
    }();
    return queue;
}

Date dayIn(int day)
{
    return Date::fromDateTime(QDate(2024, 6, day).startOfDay(QTimeZone("Europe/Berlin")));
}

WeatherForecast forecast(bool isDay)
{
    using C = WeatherCondition;
    WeatherForecast forecast;
    forecast.now = isDay ? WeatherNow{21.4, 20.5, C::partlyCloudy, 12.2, true} : WeatherNow{12.6, 10.5, C::clear, 4, false};
    const C conditions[] = {C::partlyCloudy, C::rain, C::thunderstorm, C::clear, C::overcast, C::snowShowers, C::fog};
    const double highs[] = {23, 19, 17.5, 25, 21, 8, 14};
    for (int i = 0; i < 7; ++i)
        forecast.days.push_back(WeatherDay{dayIn(10 + i), conditions[i], highs[i], highs[i] - 9.5});
    forecast.fetchedAt = Clock::system().now();
    forecast.timeZone = "Europe/Berlin";
    return forecast;
}

class GalleryWeather final : public WeatherService {
public:
    using WeatherService::setForecast;
    using WeatherService::setState;
    using WeatherService::WeatherService;

    Places canned;

    WebRequest search(const QString& query, std::function<void(SearchResult)> done) override
    {
        done(SearchResult{query.trimmed().size() < minimumQueryLength ? Places{} : canned, false});
        return {};
    }
};

class GalleryStocks final : public StocksService {
public:
    using StocksService::setFailed;
    using StocksService::setQuote;
    using StocksService::setSymbols;
    using StocksService::StocksService;

    // Every symbol keeps the state the page is rendered in: no answer ever comes.
    WebRequest fetchQuote(const QString&, std::function<void(Fetched)>) override { return {}; }
};

class GalleryCurrency final : public CurrencyService {
public:
    using CurrencyService::CurrencyService;
    using CurrencyService::setFailed;
    using CurrencyService::setIsLoading;
};

StockQuote quote(const QString& symbol, const QString& name, double previousClose, double drift)
{
    StockQuote quote{symbol, name, QStringLiteral("USD"), 0, previousClose, {}};
    const Date open = Date::fromDateTime(QDateTime(QDate(2024, 6, 10), QTime(13, 30), QTimeZone::utc()));
    double price = previousClose * (1 + drift * 0.002);
    for (int i = 0; i < 78; ++i) {
        price += previousClose * (drift * 0.0002 + 0.0006 * std::sin(i * 0.7) + 0.0004 * std::cos(i * 1.9));
        quote.points.append(StockPoint{open + i * 300.0, price});
    }
    quote.price = price;
    return quote;
}

} // namespace

InformationFixtures::InformationFixtures(QObject* parent)
    : QObject(parent),
      m_defaults(std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("gallery.conf")))),
      m_scheduler(std::make_unique<PromptScheduler>()),
      m_platform(std::make_unique<FakePlatform>()),
      m_noKeys(std::make_unique<FakeSyntheticInput>()),
      m_web(new WebClient(*m_scheduler, this))
{
    // Renders reach no server: no address is one that may be reached.
    for (const char* key : {"weatherForecastURL", "weatherGeocodingURL", "stocksURL", "exchangeRatesURL"})
        m_defaults->setValue(QString::fromLatin1(key), QStringLiteral("about:blank"));
}

InformationFixtures::~InformationFixtures() = default;

namespace {
WebServiceContext contextFor(WebClient* web, Scheduler& scheduler, UserDefaults& defaults)
{
    WebServiceContext context;
    context.web = web;
    context.scheduler = &scheduler;
    context.defaults = &defaults;
    context.saves = &noSaves();
    return context;
}
} // namespace

WeatherService* InformationFixtures::weather(const QString& scenario)
{
    auto* weather = new GalleryWeather(contextFor(m_web, *m_scheduler, *m_defaults), m_platform->location,
                                       m_platform->geocoder, this);
    if (scenario == QLatin1String("none"))
        return weather;
    if (scenario == QLatin1String("extreme")) {
        const QString longName = QStringLiteral("Llanfairpwllgwyngyll ").repeated(20);
        weather->setPlace(WeatherPlace{longName, QStringLiteral("W").repeated(300), 53.2, -4.2});
        WeatherForecast extreme = forecast(true);
        extreme.now.temperature = -9.2e18;
        extreme.now.apparentTemperature = 9.2e18;
        extreme.now.windSpeed = 9.2e18;
        for (WeatherDay& day : extreme.days) {
            day.high = 9.2e18;
            day.low = -9.2e18;
        }
        extreme.imperial = weather->usesImperialUnits();
        weather->setForecast(extreme);
        weather->canned = {*weather->place(),
                           WeatherPlace{QStringLiteral("Llanfair"), QStringLiteral("Wales, ") + longName, 53.2, -4.2}};
        return weather;
    }
    weather->setPlace(WeatherPlace{QStringLiteral("Berlin"), QStringLiteral("Land Berlin, Germany"), 52.52, 13.41});
    if (scenario == QLatin1String("day") || scenario == QLatin1String("night")) {
        // In the units chosen, as a fetched forecast would be.
        WeatherForecast shown = forecast(scenario == QLatin1String("day"));
        shown.imperial = weather->usesImperialUnits();
        weather->setForecast(shown);
    }
    if (scenario == QLatin1String("failed"))
        weather->setState({WeatherService::Status::failed, QStringLiteral("Couldn't load the forecast.")});
    weather->canned = {
        WeatherPlace{QStringLiteral("Berlin"), QStringLiteral("Land Berlin, Germany"), 52.52, 13.41},
        WeatherPlace{QStringLiteral("Berlin"), QStringLiteral("New Hampshire, United States"), 44.47, -71.18},
        WeatherPlace{QStringLiteral("Berlingen"), QStringLiteral("Thurgau, Switzerland"), 47.67, 9.02},
        WeatherPlace{QStringLiteral("Bergen"), QStringLiteral("Vestland, Norway"), 60.39, 5.32},
    };
    return weather;
}

StocksService* InformationFixtures::stocks(const QString& scenario, const QString& selected)
{
    auto* stocks = new GalleryStocks(contextFor(m_web, *m_scheduler, *m_defaults), this);
    if (scenario == QLatin1String("empty")) {
        stocks->setSymbols({});
        stocks->select(std::nullopt);
        return stocks;
    }
    if (scenario == QLatin1String("flat")) {
        stocks->setSymbols({QStringLiteral("VOD.L")});
        StockQuote flat{QStringLiteral("VOD.L"), QStringLiteral("Vodafone Group Plc"), QStringLiteral("GBp"), 71.2, 71.2, {}};
        flat.points.append(StockPoint{Date{740000000}, 71.2});
        stocks->setQuote(QStringLiteral("VOD.L"), flat);
        stocks->select(QStringLiteral("VOD.L"));
        return stocks;
    }
    if (scenario == QLatin1String("extreme")) {
        // A quote at the ends of what a number holds, with a name and a currency of hundreds of
        // letters.
        const double largest = std::numeric_limits<double>::max();
        StockQuote extreme{QStringLiteral("AAPL"), QStringLiteral("Ακμή Ουνιτέλ Corporation ").repeated(20),
                           QStringLiteral("X").repeated(500), largest, -largest, {}};
        const Date open = Date::fromDateTime(QDateTime(QDate(2024, 6, 10), QTime(13, 30), QTimeZone::utc()));
        const double closes[] = {1e308, -1e308, 5e-324, largest, -largest, largest};
        for (int i = 0; i < 6; ++i)
            extreme.points.append(StockPoint{open + i * 300.0, closes[i]});
        stocks->setSymbols({QStringLiteral("AAPL"), QStringLiteral("MSFT")});
        stocks->setQuote(QStringLiteral("AAPL"), extreme);
        extreme.symbol = QStringLiteral("MSFT");
        extreme.price = 5;
        extreme.previousClose = 1e-320;
        stocks->setQuote(QStringLiteral("MSFT"), extreme);
        stocks->select(QStringLiteral("AAPL"));
        return stocks;
    }
    if (scenario == QLatin1String("serviceFailed"))
        stocks->keepUnclaimedOutcome(StocksService::AddOutcome::serviceFailed);
    stocks->setSymbols({QStringLiteral("AAPL"), QStringLiteral("MSFT"), QStringLiteral("NVDA"), QStringLiteral("^GSPC")});
    stocks->setQuote(QStringLiteral("AAPL"), quote(QStringLiteral("AAPL"), QStringLiteral("Apple Inc."), 277.18, 1));
    stocks->setQuote(QStringLiteral("MSFT"),
                     quote(QStringLiteral("MSFT"), QStringLiteral("Microsoft Corporation"), 1234.5, -1));
    stocks->setFailed(QStringLiteral("NVDA"), true);
    stocks->select(selected.isEmpty() ? QStringLiteral("AAPL") : selected);
    return stocks;
}

CurrencyService* InformationFixtures::currency(const QString& scenario)
{
    auto* currency = new GalleryCurrency(contextFor(m_web, *m_scheduler, *m_defaults), this);
    if (scenario == QLatin1String("rates") || scenario == QLatin1String("farFuture")) {
        CurrencyRates rates;
        rates.base = QStringLiteral("USD");
        rates.updatedAt = scenario == QLatin1String("rates") ? Clock::system().now() - 3 * 3600 - 120
                                                             : Clock::system().now() + 1e300;
        rates.rates = {{QStringLiteral("USD"), 1},      {QStringLiteral("EUR"), 0.9215}, {QStringLiteral("GBP"), 0.7862},
                       {QStringLiteral("JPY"), 156.42}, {QStringLiteral("CNY"), 7.2431}, {QStringLiteral("INR"), 83.41},
                       {QStringLiteral("CHF"), 0.8912}, {QStringLiteral("CAD"), 1.3687}, {QStringLiteral("AUD"), 1.5034},
                       {QStringLiteral("SEK"), 10.52},  {QStringLiteral("NOK"), 10.61},  {QStringLiteral("BRL"), 5.14}};
        currency->setRates(rates);
    } else if (scenario == QLatin1String("everyRate")) {
        currency->setRates(everyCurrency(Clock::system().now() - 3 * 3600 - 120));
    } else if (scenario == QLatin1String("failed")) {
        currency->setFailed(true);
    } else {
        currency->setIsLoading(true);
    }
    return currency;
}

ToolSession* InformationFixtures::amountSession(const QString& input)
{
    auto* session = new ToolSession(this);
    session->setInput(input);
    return session;
}

ToolSession* InformationFixtures::draftSession(const QString& draft)
{
    auto* session = new ToolSession(this);
    session->setDraft(draft);
    return session;
}

QObject* InformationFixtures::named(QObject* root, const QString& objectName) const
{
    QList<QObject*> pending{root};
    QSet<QObject*> seen;
    while (!pending.isEmpty()) {
        QObject* next = pending.takeFirst();
        if (!next || seen.contains(next))
            continue;
        seen.insert(next);
        if (next->objectName() == objectName)
            return next;
        if (auto* item = qobject_cast<QQuickItem*>(next)) {
            for (QQuickItem* child : item->childItems())
                pending << child;
        }
        pending << next->children();
    }
    return nullptr;
}

EmojiService* InformationFixtures::emoji(const QString& scenario)
{
    const bool trusted = scenario != QLatin1String("untrusted");
    m_noKeys->trusted = false;
    // The user works in an editor; the insertions go there.
    m_platform->frontmost.front = FakeFrontmostApplication::app(77, QStringLiteral("org.example.Editor"));
    EmojiService::Options options;
    options.scheduler = m_scheduler.get();
    options.persists = scenario == QLatin1String("lostRecents");
    options.saves = &noSaves();
    // The stored recents, cut short, are read in a home of their own (and set aside there).
    std::optional<TemporaryHome> home;
    if (options.persists) {
        home.emplace();
        TestFiles::write(App::supportDirectory() + QStringLiteral("/") + QLatin1String(EmojiService::recentsFile),
                         "[\"\xF0\x9F\x9A\x80\",");
    }
    auto* emoji = new EmojiService({m_platform->clipboard, m_platform->frontmost, trusted ? m_platform->keys : *m_noKeys},
                                   std::move(options), this);
    if (home)
        return emoji;
    for (const char* recent : {"🚀", "☕", "🐱", "❤️", "👍", "😂"})
        emoji->insert(QString::fromUtf8(recent));
    // What showing the page does in the panel: whether emoji can be typed in is asked.
    emoji->checkDirectInsertion();
    return emoji;
}

ToolSession* InformationFixtures::flagsSession()
{
    auto* session = new ToolSession(this);
    session->setOnlyFlags(true);
    return session;
}

ToolSession* InformationFixtures::session(bool searching, const QString& query)
{
    auto* session = new ToolSession(this);
    session->setSearching(searching);
    session->setQuery(query);
    return session;
}

bool InformationFixtures::setConverterCategory(const QString& rawValue)
{
    UserDefaults::standard().setValue(QStringLiteral("converterCategory"), rawValue);
    return true;
}

void registerInformationFixtures()
{
    qmlRegisterSingletonType<InformationFixtures>("QuillmarenTesting", 1, 0, "InformationFixtures",
                                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new InformationFixtures; });
}

Q_COREAPP_STARTUP_FUNCTION(registerInformationFixtures)
