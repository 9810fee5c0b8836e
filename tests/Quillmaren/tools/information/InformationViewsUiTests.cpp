// The weather, stocks and converter pages loaded as the panel loads them, over the real services
// talking to a local HTTP server in virtual time.
#include "FakeLocation.hpp"
#include "WarningLog.hpp"
#include "WebServiceHarness.hpp"
#include "WheelNotches.hpp"
#include "WideFont.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/ConverterTool.hpp"
#include "tools/information/CurrencyService.hpp"
#include "tools/information/StocksService.hpp"
#include "tools/information/StocksTool.hpp"
#include "tools/information/WeatherService.hpp"
#include "tools/information/WeatherTool.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QByteArray placesBody = R"({"results":[
    {"name":"Berlin","latitude":52.52,"longitude":13.41,"country":"Germany","admin1":"Land Berlin"},
    {"name":"Bern","latitude":46.95,"longitude":7.45,"country":"Switzerland"}]})";

const QByteArray forecastBody = R"({"timezone":"Europe/Berlin",
    "current":{"temperature_2m":21.5,"apparent_temperature":-2.5,"weather_code":0,"wind_speed_10m":12.2,"is_day":0},
    "daily":{"time":["2024-06-10","2024-06-11"],"weather_code":[2,61],
             "temperature_2m_max":[23,19],"temperature_2m_min":[14,10]}})";

class InformationViews : public ::testing::Test {
protected:
    InformationViews()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        for (const char* key : {WeatherService::forecastAddressKey, WeatherService::geocodingAddressKey,
                                StocksService::addressKey, CurrencyService::addressKey})
            h.pointAt(key);
    }
    ~InformationViews() override
    {
        hide();
        EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString();
    }

    // Loads a page of the module with its required properties and shows it as the panel does:
    // its description hears that it appeared.
    QQuickItem* show(const char* view, const QVariantMap& properties, PanelPage description)
    {
        hide();
        m_description = std::move(description);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/tools/information/") +
                                              QString::fromLatin1(view)));
        QVariantMap all = properties;
        all.insert(QStringLiteral("session"), QVariant::fromValue(&session));
        all.insert(QStringLiteral("width"), 600);
        all.insert(QStringLiteral("height"), 210);
        page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(all)));
        EXPECT_TRUE(page) << component.errorString().toStdString();
        if (m_description.appeared)
            m_description.appeared();
        return page.get();
    }
    // The page leaves the screen and goes.
    void hide()
    {
        if (page && m_description.disappeared)
            m_description.disappeared();
        m_description = {};
        page.reset();
    }

    // Every object named `name` below the page, in the item tree and among the QML objects
    // (menus, repeated and delegated items), once pages that went away are really gone.
    QList<QObject*> named(const char* name) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QObject*> found;
        QSet<QObject*> seen;
        std::function<void(QObject*)> visit = [&](QObject* object) {
            if (!object || seen.contains(object))
                return;
            seen.insert(object);
            if (object->objectName() == QLatin1String(name))
                found.append(object);
            if (auto* item = qobject_cast<QQuickItem*>(object)) {
                for (QQuickItem* child : item->childItems())
                    visit(child);
            }
            for (QObject* child : object->children())
                visit(child);
        };
        visit(page.get());
        return found;
    }

    template <typename T = QQuickItem>
    T* find(const char* name) const
    {
        for (QObject* object : named(name)) {
            if (auto* typed = qobject_cast<T*>(object))
                return typed;
        }
        return nullptr;
    }
    bool shows(const char* name) const
    {
        auto* item = find(name);
        return item && item->isVisible();
    }
    static void click(QObject* button)
    {
        ASSERT_TRUE(button);
        QMetaObject::invokeMethod(button, "clicked");
    }
    // Types `text` into the field as the user would (the field reports an edit).
    static void type(QObject* field, const QString& text)
    {
        ASSERT_TRUE(field);
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "textEdited");
    }
    QString text(const char* name) const
    {
        auto* item = find<QObject>(name);
        return item ? item->property("text").toString() : QStringLiteral("(missing)");
    }
    QList<QQuickItem*> all(const char* name) const
    {
        QList<QQuickItem*> items;
        for (QObject* object : named(name)) {
            if (auto* item = qobject_cast<QQuickItem*>(object))
                items.append(item);
        }
        return items;
    }

    // Every shown item named `name` lies inside the box it is drawn in (its nearest enclosing
    // item whose name starts with `box`) and draws its text no wider than itself.
    void expectInsideItsBox(const char* name, const char* box) const
    {
        int checked = 0;
        for (QQuickItem* item : all(name)) {
            if (!item->isVisible())
                continue;
            QQuickItem* container = item->parentItem();
            while (container && !container->objectName().startsWith(QLatin1String(box)))
                container = container->parentItem();
            ASSERT_TRUE(container) << name << " in a " << box;
            const QRectF place = item->mapRectToItem(container, QRectF(0, 0, item->width(), item->height()));
            EXPECT_GE(place.left(), -0.5) << name << " in " << container->objectName().toStdString();
            EXPECT_LE(place.right(), container->width() + 0.5) << name << " in " << container->objectName().toStdString();
            EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 0.5) << name;
            ++checked;
        }
        EXPECT_GT(checked, 0) << name << " is shown";
    }

    WarningLog warnings;
    WebServiceHarness h;
    QQmlEngine engine;
    ToolSession session;
    std::unique_ptr<QQuickItem> page;

private:
    PanelPage m_description;
};

} // namespace

TEST_F(InformationViews, WeatherFromTheSearchToTheForecast)
{
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    WeatherService weather(h.context(), locator, geocoder);
    h.server.answer(QStringLiteral("/v1/search"), FakeHttpServer::Reply::ok(placesBody));
    h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(forecastBody).heldBack());
    show("WeatherView.qml", {{"weather", QVariant::fromValue(&weather)}}, WeatherTool::page(weather));

    // No place yet: the search, without Cancel.
    ASSERT_TRUE(find("weatherContent_search"));
    ASSERT_TRUE(shows("placeSearch"));
    EXPECT_FALSE(shows("cancelSearch"));
    type(find<QObject>("searchField"), QStringLiteral("Ber"));
    EXPECT_EQ(session.query(), QStringLiteral("Ber"));
    h.time.advance(0.3);
    ASSERT_TRUE(waitUntil([&] { return all("result").size() == 2; }));
    EXPECT_EQ(h.server.requests().at(0).query.queryItemValue(QStringLiteral("name")), QStringLiteral("Ber"));

    click(all("result").at(0));
    EXPECT_EQ(weather.placeName(), QStringLiteral("Berlin"));
    ASSERT_TRUE(find("weatherContent_progress"));

    ASSERT_TRUE(h.server.waitForRequests(2));
    h.server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return find("weatherContent_forecast") != nullptr; }));
    EXPECT_EQ(text("placeName"), QStringLiteral("Berlin"));
    EXPECT_EQ(text("temperature"), QStringLiteral("22°"));
    EXPECT_EQ(text("conditionTitle"), QStringLiteral("Clear"));
    // An American locale: miles per hour.
    EXPECT_EQ(text("feelsLike"), QStringLiteral("Feels like -3° · Wind 12 mph"));
    EXPECT_EQ(find<QObject>("currentSymbol")->property("symbol").toString(), QStringLiteral("moon.stars.fill"));
    EXPECT_EQ(all("day").size(), 2);
}

TEST_F(InformationViews, WeatherErrorViewOffersTryAgainAndAnotherPlace)
{
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    h.writeFile(QStringLiteral("Weather/place.json"), R"({"name":"Oslo","latitude":59.9,"longitude":10.7})");
    WeatherService weather(h.context(), locator, geocoder);
    weather.restore();
    h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::with(500, "{}"));
    show("WeatherView.qml", {{"weather", QVariant::fromValue(&weather)}}, WeatherTool::page(weather));

    // Shown without a forecast: it fetches at once, and fails twice.
    ASSERT_TRUE(h.server.waitForRequests(1));
    ASSERT_TRUE(waitUntil([&] { const auto due = h.time.nextDueIn();
        return due && std::abs(*due - WeatherService::retryDelay) < 1e-6; }));
    h.time.advance(WeatherService::retryDelay);
    ASSERT_TRUE(waitUntil([&] { return find("weatherContent_error") != nullptr; }));

    click(find<QObject>("changeLocation"));
    EXPECT_TRUE(session.searching());
    ASSERT_TRUE(find("weatherContent_search"));
    EXPECT_TRUE(shows("cancelSearch"));
    click(find<QObject>("cancelSearch"));
    EXPECT_FALSE(session.searching());
    ASSERT_TRUE(find("weatherContent_error"));

    click(find<QObject>("tryAgain"));
    EXPECT_EQ(weather.status(), WeatherService::Status::loading);
    EXPECT_TRUE(find("weatherContent_progress"));
}

TEST_F(InformationViews, StocksRefreshWhileShownAndMarkWhatIsNotFound)
{
    for (const char* symbol : {"AAPL", "MSFT", "NVDA", "^GSPC"}) {
        h.server.answer(QStringLiteral("/v8/finance/chart/") + QString::fromLatin1(symbol),
                        FakeHttpServer::Reply::ok(QStringLiteral(R"({"chart":{"result":[{"meta":{"symbol":"%1",
                            "regularMarketPrice":10,"chartPreviousClose":8},"timestamp":[1,2],
                            "indicators":{"quote":[{"close":[8,10]}]}}]}})")
                                                      .arg(QString::fromLatin1(symbol))
                                                      .toUtf8()));
    }
    StocksService stocks(h.context());
    show("StocksView.qml", {{"stocks", QVariant::fromValue(&stocks)}}, StocksTool::page(stocks));
    EXPECT_EQ(stocks.visibleCount(), 1);
    EXPECT_TRUE(stocks.isRefreshTimerRunning());
    ASSERT_TRUE(waitUntil([&] { return !stocks.isLoading(); }));
    EXPECT_EQ(all("rowPrice").size(), 4);
    EXPECT_TRUE(shows("chart"));
    EXPECT_EQ(text("quoteChange"), QStringLiteral("+2.00 (+25.00%)"));

    // A symbol the service does not know: the mark, and the text stays.
    EXPECT_FALSE(shows("rejectedMark"));
    auto* field = find<QObject>("addField");
    type(field, QStringLiteral("zzzz"));
    QMetaObject::invokeMethod(field, "accepted");
    ASSERT_TRUE(waitUntil([&] { return shows("rejectedMark"); }));
    EXPECT_EQ(session.draft(), QStringLiteral("zzzz"));

    // Removing from the row's menu.
    QMetaObject::invokeMethod(find<QObject>("removeSymbol"), "triggered");
    EXPECT_EQ(stocks.symbols().size(), 3);

    hide(); // the page leaves the screen
    EXPECT_EQ(stocks.visibleCount(), 0);
    EXPECT_FALSE(stocks.isRefreshTimerRunning());
}

// The quote's header gives way in its name: the price and the change show whole while they fit
// beside a name of a quarter of the row, also when one of them is wider than a third (a long
// change, or a translation's wider brackets).
TEST_F(InformationViews, StocksHeaderShortensTheNameBeforeThePriceOrTheChange)
{
    h.server.answer(QStringLiteral("/v8/finance/chart/AAPL"),
                    FakeHttpServer::Reply::ok(QByteArrayLiteral(R"({"chart":{"result":[{"meta":{"symbol":"AAPL",
                        "longName":"Apple Inc. Common Stock, Nasdaq Global Select Market","currency":"USD",
                        "regularMarketPrice":1234567.89,"chartPreviousClose":1000000},"timestamp":[1,2],
                        "indicators":{"quote":[{"close":[1000000,1234567.89]}]}}]}})")));
    StocksService stocks(h.context());
    show("StocksView.qml", {{"stocks", QVariant::fromValue(&stocks)}}, StocksTool::page(stocks));
    ASSERT_TRUE(waitUntil([&] { return !stocks.isLoading() && shows("chart"); }));
    auto* header = find("quoteHeader");
    auto* change = find("quoteChange");
    auto* price = find("quotePrice");
    auto* name = find("quoteName");
    ASSERT_TRUE(header && change && price && name);
    EXPECT_EQ(text("quoteChange"), QStringLiteral("+234,567.89 (+23.46%)"));
    const double third = (header->width() - 2 * header->property("spacing").toReal()) / 3;
    ASSERT_GT(change->implicitWidth(), third) << "the case this test is about";
    EXPECT_FALSE(change->property("truncated").toBool());
    EXPECT_FALSE(price->property("truncated").toBool());
    EXPECT_DOUBLE_EQ(change->width(), change->implicitWidth());
    EXPECT_DOUBLE_EQ(price->width(), price->implicitWidth());
    EXPECT_TRUE(name->property("truncated").toBool()) << "the name gives way";
    EXPECT_GE(name->width(), 0.75 * third - 0.5);
    hide();
}

TEST_F(InformationViews, StocksSayWhetherTheSymbolIsUnknownOrTheServiceFailed)
{
    h.server.answer(QStringLiteral("/v8/finance/chart/ZZZZ"),
                    FakeHttpServer::Reply::with(404, R"({"chart":{"result":null,"error":{"code":"Not Found",
                        "description":"No data found, symbol may be delisted"}}})"));
    h.server.answer(QStringLiteral("/v8/finance/chart/TSLA"), FakeHttpServer::Reply::with(500, "<html>Internal error</html>"));
    h.server.answer(QStringLiteral("/v8/finance/chart/NFLX"), FakeHttpServer::Reply::ok(R"({"chart":{"result":[)"));
    StocksService stocks(h.context());
    show("StocksView.qml", {{"stocks", QVariant::fromValue(&stocks)}}, StocksTool::page(stocks));
    ASSERT_TRUE(waitUntil([&] { return !stocks.isLoading(); }));
    // Submits and waits for the page to show the outcome.
    const auto submit = [&](const char* symbol) {
        QSignalSpy decided(find<QObject>("stocksPage"), SIGNAL(submitted(bool)));
        auto* field = find<QObject>("addField");
        type(field, QString::fromLatin1(symbol));
        QMetaObject::invokeMethod(field, "accepted");
        return waitUntil([&] { return decided.count() == 1; });
    };
    // Submits, and leaves before the answer.
    const auto submitAndLeave = [&](const char* symbol) {
        auto* field = find<QObject>("addField");
        type(field, QString::fromLatin1(symbol));
        QMetaObject::invokeMethod(field, "accepted");
    };
    const auto mark = [&] { return find<QObject>("rejectionTag")->property("text").toString(); };

    ASSERT_TRUE(submit("zzzz"));
    EXPECT_TRUE(shows("rejectedMark"));
    EXPECT_EQ(mark(), QStringLiteral("Symbol not found"));
    for (const char* failing : {"tsla", "nflx"}) {
        ASSERT_TRUE(submit(failing));
        EXPECT_EQ(mark(), QStringLiteral("Stock service unavailable")) << failing;
        EXPECT_TRUE(shows("rejectedMark"));
        EXPECT_EQ(session.draft(), QString::fromLatin1(failing)) << "the text stays for another try";
    }
    ASSERT_TRUE(submit("zzzz"));
    EXPECT_EQ(mark(), QStringLiteral("Symbol not found"));

    // The user switches tools while the service is still thinking: the next page says what came of it.
    h.server.answer(QStringLiteral("/v8/finance/chart/META"),
                    FakeHttpServer::Reply::with(503, "Service Unavailable").heldBack());
    QSignalSpy kept(&stocks, &StocksService::unclaimedOutcomeKept);
    const int asked = int(h.server.requests().size());
    submitAndLeave("meta");
    ASSERT_TRUE(h.server.waitForRequests(asked + 1));
    hide();
    h.server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return kept.count() == 1; }));
    show("StocksView.qml", {{"stocks", QVariant::fromValue(&stocks)}}, StocksTool::page(stocks));
    EXPECT_TRUE(shows("rejectedMark"));
    EXPECT_EQ(mark(), QStringLiteral("Stock service unavailable"));
    EXPECT_EQ(session.draft(), QStringLiteral("meta"));

    // Added while away: watched, and the field is empty when the user comes back.
    h.server.answer(QStringLiteral("/v8/finance/chart/AMZN"),
                    FakeHttpServer::Reply::ok(R"({"chart":{"result":[{"meta":{"symbol":"AMZN","regularMarketPrice":180,
                        "chartPreviousClose":178},"timestamp":[1,2],"indicators":{"quote":[{"close":[178,180]}]}}]}})")
                        .heldBack());
    submitAndLeave("amzn");
    ASSERT_TRUE(waitUntil([&] { return h.server.requestCount(QStringLiteral("/v8/finance/chart/AMZN")) == 1; }));
    hide();
    h.server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return stocks.symbols().contains(QStringLiteral("AMZN")); }));
    EXPECT_EQ(session.draft(), QString());
    show("StocksView.qml", {{"stocks", QVariant::fromValue(&stocks)}}, StocksTool::page(stocks));
    EXPECT_FALSE(shows("rejectedMark"));
    hide(); // before the service goes
}

// Whatever a service sends, its texts and numbers stay inside the boxes the page gives them: a
// very long name or currency is shortened, and so is a number too long for its place.
TEST_F(InformationViews, OutsideTextsAndNumbersStayInsideTheirBoxes)
{
    const QString longName = QStringLiteral("Llanfairpwllgwyngyll ").repeated(20);
    for (const char* symbol : {"AAPL", "MSFT", "NVDA", "^GSPC"}) {
        h.server.answer(QStringLiteral("/v8/finance/chart/") + QString::fromLatin1(symbol),
                        FakeHttpServer::Reply::ok(QStringLiteral(R"({"chart":{"result":[{"meta":{"symbol":"%1",
                            "longName":"%2","currency":"%3","regularMarketPrice":1.7976931348623157e308,
                            "chartPreviousClose":-1.7976931348623157e308},"timestamp":[1,2,3],
                            "indicators":{"quote":[{"close":[1e308,-1e308,1.7976931348623157e308]}]}}]}})")
                                                      .arg(QString::fromLatin1(symbol), longName,
                                                           QStringLiteral("X").repeated(500))
                                                      .toUtf8()));
    }
    h.server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(R"({"timezone":"Europe/Berlin",
        "current":{"temperature_2m":-9.2e18,"apparent_temperature":9.2e18,"weather_code":0,"wind_speed_10m":9.2e18,
                   "is_day":1},
        "daily":{"time":["2024-06-10","2024-06-11","2024-06-12","2024-06-13","2024-06-14","2024-06-15","2024-06-16"],
                 "weather_code":[0,0,0,0,0,0,0],
                 "temperature_2m_max":[9.2e18,9.2e18,9.2e18,9.2e18,9.2e18,9.2e18,9.2e18],
                 "temperature_2m_min":[-9.2e18,-9.2e18,-9.2e18,-9.2e18,-9.2e18,-9.2e18,-9.2e18]}})"));
    h.server.answer(QStringLiteral("/v1/search"),
                    FakeHttpServer::Reply::ok(QStringLiteral(R"({"results":[{"name":"%1","latitude":1,"longitude":2,
                        "country":"%2"}]})")
                                                  .arg(longName, QStringLiteral("W").repeated(300))
                                                  .toUtf8()));
    StocksService stocks(h.context());
    FakeLocationFetcher locator;
    FakeReverseGeocoder geocoder;
    WeatherService weather(h.context(), locator, geocoder);
    weather.setPlace(WeatherPlace{longName, std::nullopt, 1, 2});

    const struct {
        const char* name;
        std::function<void()> show;
        std::function<bool()> ready;
        std::vector<std::pair<const char*, const char*>> texts; // each text and its box
    } rows[] = {
        {"stocks",
         [&] { show("StocksView.qml", {{"stocks", QVariant::fromValue(&stocks)}}, StocksTool::page(stocks)); },
         [&] { return !stocks.isLoading() && shows("chart"); },
         {{"quoteName", "quoteHeader"}, {"quotePrice", "quoteHeader"}, {"quoteChange", "quoteHeader"},
          {"rowPrice", "row_"}, {"rowPercent", "row_"}}},
        {"forecast",
         [&] { show("WeatherView.qml", {{"weather", QVariant::fromValue(&weather)}}, WeatherTool::page(weather)); },
         [&] { return find("weatherContent_forecast") != nullptr; },
         {{"placeName", "currentConditions"}, {"temperature", "currentConditions"}, {"feelsLike", "currentConditions"},
          {"weekday", "day"}, {"high", "day"}, {"low", "day"}}},
        {"place search",
         [&] {
             session.setSearching(true);
             session.setQuery(QStringLiteral("Llan"));
             show("WeatherView.qml", {{"weather", QVariant::fromValue(&weather)}}, WeatherTool::page(weather));
             h.time.advance(0.3);
         },
         [&] { return !all("result").isEmpty(); },
         {{"resultName", "result"}, {"resultDetail", "result"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.show();
        ASSERT_TRUE(waitUntil(row.ready));
        for (const auto& [text, box] : row.texts)
            expectInsideItsBox(text, box);
    }

    hide(); // before the services go
}

TEST_F(InformationViews, ConverterCategoriesAmountAndSwap)
{
    h.defaults.setValue(QLatin1String(CurrencyService::addressKey), QStringLiteral("about:blank"));
    CurrencyService currency(h.context());
    UserDefaults::standard().setValue(QStringLiteral("converterCategory"), QStringLiteral("mass"));
    show("ConverterView.qml", {{"currency", QVariant::fromValue(&currency)}}, ConverterTool::page(currency));

    ASSERT_TRUE(session.from() && session.to());
    EXPECT_EQ(session.from()->category, UnitCategory::mass);
    type(find<QObject>("amountField"), QStringLiteral("2"));
    const QString kilograms = find<QObject>("result")->property("text").toString();
    EXPECT_NE(kilograms, QStringLiteral("–"));

    click(find<QObject>("category_temperature"));
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("converterCategory")), QStringLiteral("temperature"));
    EXPECT_EQ(session.from()->category, UnitCategory::temperature);
    type(find<QObject>("amountField"), QStringLiteral("100"));
    const QString before = text("result");
    click(find<QObject>("swapButton"));
    EXPECT_EQ(session.input(), before);
    EXPECT_EQ(text("result"), QStringLiteral("100"));

    // Currencies without rates: the fetch fails (nothing may be reached) and the card offers a retry.
    click(find<QObject>("category_currency"));
    EXPECT_FALSE(shows("conversion"));
    ASSERT_TRUE(waitUntil([&] { return shows("ratesFailure"); }));
    EXPECT_FALSE(shows("ratesSpinner"));
    click(find<QObject>("tryAgain"));
    EXPECT_TRUE(currency.isLoading());
    EXPECT_TRUE(shows("ratesSpinner"));
}

// In a font too wide for the six category chips (a wide family the user chose), the row scrolls:
// by dragging, and by the mouse wheel for a user with a plain wheel; the last chip can be brought
// into view and chosen. The strip of units below scrolls by the wheel alike.
TEST_F(InformationViews, ConverterCategoriesScrollInAWideFont)
{
    const WideFont wide(250);
    h.defaults.setValue(QLatin1String(CurrencyService::addressKey), QStringLiteral("about:blank"));
    CurrencyService currency(h.context());
    show("ConverterView.qml", {{"currency", QVariant::fromValue(&currency)}}, ConverterTool::page(currency));
    QQuickWindow window;
    window.resize(600, 210);
    page->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A plain wheel's notches: down, as most wheels have no sideways notch.
    const auto wheel = [&](QQuickItem* over, int notches) { wheelNotches(&window, over, notches); };
    const auto scroller = [](QQuickItem* content) { // a Flickable's content item's parent
        return content && content->parentItem() ? content->parentItem()->parentItem() : nullptr;
    };

    auto* row = scroller(find<QQuickItem>("categories"));
    ASSERT_TRUE(row && row->property("interactive").toBool()) << "the chips are wider than the page here";
    wheel(row, 20);
    auto* last = find<QQuickItem>("category_currency");
    const auto lastInView = [&] {
        return last->mapToScene(QPointF(last->width(), 0)).x() <= row->mapToScene(QPointF(row->width(), 0)).x() + 0.5;
    };
    EXPECT_TRUE(QTest::qWaitFor(lastInView, 3000)) << "the wheel brings the last chip into view";
    click(last);
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("converterCategory")), QStringLiteral("currency"));

    click(find<QObject>("category_length"));
    type(find<QObject>("amountField"), QStringLiteral("123456789"));
    auto* strip = find<QQuickItem>("unitStripList");
    ASSERT_TRUE(strip && strip->property("interactive").toBool()) << "the units are wider than the page here";
    wheel(strip, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->property("atXEnd").toBool(); }, 3000))
        << "the wheel scrolls the units to the last: at " << strip->property("contentX").toDouble() << " of "
        << strip->property("contentWidth").toDouble() << " from " << strip->property("originX").toDouble()
        << " in " << strip->width();
    page->setParentItem(nullptr);
    hide();
}
