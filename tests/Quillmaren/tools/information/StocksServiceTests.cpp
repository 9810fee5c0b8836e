#include "WebServiceHarness.hpp"
#include "tools/information/StocksService.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Outcome = StocksService::AddOutcome;

QByteArray chartBody(const QString& symbol, double price, double previousClose)
{
    return QStringLiteral(R"({"chart":{"result":[{"meta":{"symbol":"%1","currency":"USD","regularMarketPrice":%2,
        "chartPreviousClose":%3,"longName":"%1 Inc."},"timestamp":[1718026200,1718026500],
        "indicators":{"quote":[{"close":[%3,%2]}]}}],"error":null}})")
        .arg(symbol)
        .arg(price)
        .arg(previousClose)
        .toUtf8();
}

QString chartPath(const QString& symbol)
{
    return QStringLiteral("/v8/finance/chart/") + symbol;
}

const QStringList defaults{QStringLiteral("AAPL"), QStringLiteral("MSFT"), QStringLiteral("NVDA"), QStringLiteral("^GSPC")};

struct StocksServiceFixture {
    WebServiceHarness h;
    std::unique_ptr<StocksService> stocks;

    StocksServiceFixture()
    {
        h.pointAt(StocksService::addressKey);
        // Every watched symbol has a quote unless a test says otherwise.
        for (const QString& symbol : defaults)
            h.server.answer(chartPath(symbol), FakeHttpServer::Reply::ok(chartBody(symbol, 101, 100)));
    }

    StocksService& make(std::optional<QByteArray> file = std::nullopt)
    {
        if (file)
            h.writeFile(QStringLiteral("Stocks/watchlist.json"), *file);
        stocks = std::make_unique<StocksService>(h.context());
        return *stocks;
    }

    // Adds and waits for the outcome.
    Outcome add(const QString& text)
    {
        std::optional<Outcome> outcome;
        stocks->add(text, [&](Outcome result) { outcome = result; });
        waitUntil([&] { return outcome.has_value(); });
        return outcome.value_or(Outcome::serviceFailed);
    }

    bool waitForRefresh() { return waitUntil([this] { return !stocks->isLoading(); }); }

    QByteArray savedList() const { return h.file(QStringLiteral("Stocks/watchlist.json")); }
};

} // namespace

TEST(StocksService, TheWatchListComesFromItsFileElseTheDefaultList)
{
    struct Case {
        std::optional<QByteArray> file;
        QStringList expected;
    };
    for (const Case& c : {Case{std::nullopt, defaults}, Case{QByteArray(R"({"a":1})"), defaults},
                          Case{QByteArray("[1,2]"), defaults}, Case{QByteArray("not json"), defaults},
                          Case{QByteArray("[]"), {}},
                          Case{QByteArray(R"(["tsla","BRK-B"])"), {QStringLiteral("tsla"), QStringLiteral("BRK-B")}}}) {
        StocksServiceFixture f;
        StocksService& stocks = f.make(c.file);
        const std::string label = c.file ? c.file->toStdString() : "(no file)";
        EXPECT_EQ(stocks.symbols(), c.expected) << label;
        EXPECT_EQ(stocks.selected(), c.expected.isEmpty() ? std::nullopt : std::optional(c.expected.first())) << label;
        EXPECT_EQ(stocks.visibleCount(), 0);
    }
}

TEST(StocksService, AnEmptyWatchListSendsNothing)
{
    StocksServiceFixture f;
    StocksService& stocks = f.make(QByteArray("[]"));
    QSignalSpy loading(&stocks, &StocksService::isLoadingChanged);
    stocks.start();
    EXPECT_FALSE(stocks.isLoading());
    EXPECT_EQ(loading.count(), 0);
    EXPECT_TRUE(f.h.server.requests().isEmpty());
}

TEST(StocksService, StartingRefreshesEverySymbolAndThenEveryMinute)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("NVDA")), FakeHttpServer::Reply::with(404, chartBody("NVDA", 1, 1)));
    StocksService& stocks = f.make();
    stocks.start();
    EXPECT_TRUE(stocks.isLoading());
    ASSERT_TRUE(f.waitForRefresh());
    EXPECT_EQ(f.h.server.requests().size(), 4);
    for (const QString& symbol : defaults)
        EXPECT_EQ(f.h.server.requestCount(chartPath(symbol)), 1) << symbol.toStdString();
    EXPECT_EQ(stocks.quotes().size(), 3);
    EXPECT_EQ(stocks.failed(), QSet<QString>{QStringLiteral("NVDA")});
    EXPECT_EQ(stocks.selectedQuote()->price, 101);

    // A minute later NVDA answers; AAPL now fails but keeps its quote.
    f.h.server.answer(chartPath(QStringLiteral("NVDA")), FakeHttpServer::Reply::ok(chartBody("NVDA", 7, 6)));
    f.h.server.answer(chartPath(QStringLiteral("AAPL")), FakeHttpServer::Reply::ok("{}"));
    f.h.time.advance(StocksService::refreshInterval);
    ASSERT_TRUE(f.h.server.waitForRequests(8));
    ASSERT_TRUE(f.waitForRefresh());
    EXPECT_EQ(stocks.quotes().value(QStringLiteral("NVDA")).price, 7);
    EXPECT_EQ(stocks.quotes().value(QStringLiteral("AAPL")).price, 101);
    EXPECT_EQ(stocks.failed(), QSet<QString>{QStringLiteral("AAPL")});
}

TEST(StocksService, ARefreshDuringARefreshIsSkipped)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("AAPL")), FakeHttpServer::Reply::ok(chartBody("AAPL", 1, 1)).heldBack());
    StocksService& stocks = f.make();
    stocks.start();
    ASSERT_TRUE(f.h.server.waitForRequests(4));
    stocks.start(); // a second page appears
    stocks.refresh();
    EXPECT_TRUE(stocks.isLoading());
    f.h.server.releaseAll();
    ASSERT_TRUE(f.waitForRefresh());
    EXPECT_EQ(f.h.server.requests().size(), 4);
}

TEST(StocksService, TheMinuteRefreshRunsWhileAnyPageIsVisible)
{
    StocksServiceFixture f;
    StocksService& stocks = f.make(QByteArray("[]")); // no requests to wait for
    stocks.start();
    stocks.start();
    stocks.stop();
    EXPECT_EQ(stocks.visibleCount(), 1);
    EXPECT_TRUE(stocks.isRefreshTimerRunning());
    stocks.stop();
    EXPECT_EQ(stocks.visibleCount(), 0);
    EXPECT_FALSE(stocks.isRefreshTimerRunning());
    stocks.stop();
    EXPECT_EQ(stocks.visibleCount(), 0);
    stocks.start();
    EXPECT_TRUE(stocks.isRefreshTimerRunning());
}

TEST(StocksService, AQuoteNotInTimeFails)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("MSFT")), FakeHttpServer::Reply::ok(chartBody("MSFT", 1, 1)).heldBack());
    StocksService& stocks = f.make();
    stocks.start();
    ASSERT_TRUE(f.h.server.waitForRequests(4));
    ASSERT_TRUE(waitUntil([&] { return stocks.quotes().size() == 3; }));
    f.h.time.advance(StocksService::requestTimeout);
    ASSERT_TRUE(f.waitForRefresh());
    EXPECT_TRUE(stocks.failed().contains(QStringLiteral("MSFT")));
}

// More symbols than there are connections to the service, each answered in 6 of its 10 seconds:
// the ones that wait for a connection still load.
TEST(StocksService, AWatchListLongerThanTheConnectionsToTheServiceLoadsWhole)
{
    StocksServiceFixture f;
    QStringList symbols;
    for (int i = 0; i < 2 * WebClient::connectionsPerHost; ++i) {
        symbols << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        f.h.server.answer(chartPath(symbols.last()),
                          FakeHttpServer::Reply::ok(chartBody(symbols.last(), 2, 1)).heldBack());
    }
    StocksService& stocks = f.make(QStringLiteral(R"(["%1"])").arg(symbols.join(QStringLiteral(R"(",")"))).toUtf8());
    ASSERT_EQ(stocks.symbols(), symbols);
    stocks.start();
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(f.h.server.waitForRequests(round * WebClient::connectionsPerHost));
        f.h.time.advance(6);
        f.h.server.releaseAll();
        ASSERT_TRUE(waitUntil([&] {
            return stocks.quotes().size() + stocks.failed().size() >= round * WebClient::connectionsPerHost;
        }));
    }
    ASSERT_TRUE(f.waitForRefresh());
    EXPECT_EQ(stocks.quotes().size(), symbols.size());
    EXPECT_TRUE(stocks.failed().isEmpty()) << stocks.failed().values().join(QLatin1Char(' ')).toStdString();
}

TEST(StocksService, AddingAWatchedSymbolOnlySelectsIt)
{
    StocksServiceFixture f;
    StocksService& stocks = f.make();
    stocks.select(QStringLiteral("MSFT"));
    EXPECT_EQ(f.add(QStringLiteral(" aapl ")), Outcome::added);
    EXPECT_EQ(stocks.selected(), QStringLiteral("AAPL"));
    EXPECT_EQ(stocks.symbols(), defaults);
    EXPECT_TRUE(f.h.server.requests().isEmpty());
    EXPECT_TRUE(f.savedList().isEmpty()); // not saved
}

TEST(StocksService, TextThatIsNoSymbolIsRefusedWithoutARequest)
{
    StocksServiceFixture f;
    StocksService& stocks = f.make();
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("AB CD"), QStringLiteral("ABCDEFGHIJKLMNOP"),
                                QStringLiteral("../x"), QStringLiteral("A/B"), QStringLiteral("A?B")}) {
        EXPECT_EQ(f.add(text), Outcome::unknownSymbol) << text.toStdString();
    }
    EXPECT_TRUE(f.h.server.requests().isEmpty());
    EXPECT_EQ(stocks.symbols(), defaults);
}

TEST(StocksService, AddingFetchesOnceAndWatchesWhatWasFound)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("XYZ1")), FakeHttpServer::Reply::ok(chartBody("XYZ1", 12.5, 12)));
    StocksService& stocks = f.make();
    EXPECT_EQ(f.add(QStringLiteral("xyz1")), Outcome::added);

    ASSERT_EQ(f.h.server.requests().size(), 1);
    const auto& request = f.h.server.requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/v8/finance/chart/XYZ1?interval=5m&range=1d");
    EXPECT_EQ(request.header("User-Agent"), QByteArray("Quillmaren/") + QUILLMAREN_VERSION);

    EXPECT_EQ(stocks.symbols(), defaults + QStringList{QStringLiteral("XYZ1")});
    EXPECT_EQ(stocks.selected(), QStringLiteral("XYZ1"));
    EXPECT_EQ(stocks.selectedQuote()->price, 12.5);
    EXPECT_EQ(f.savedList(), R"(["AAPL","MSFT","NVDA","^GSPC","XYZ1"])");
}

TEST(StocksService, TheUserAgentIsASetting)
{
    StocksServiceFixture f;
    f.h.defaults.setValue(QLatin1String(StocksService::userAgentKey), QStringLiteral("Example/1.0"));
    f.h.server.answer(chartPath(QStringLiteral("XYZ1")), FakeHttpServer::Reply::ok(chartBody("XYZ1", 1, 1)));
    f.make();
    EXPECT_EQ(f.add(QStringLiteral("XYZ1")), Outcome::added);
    EXPECT_EQ(f.h.server.requests().at(0).header("User-Agent"), "Example/1.0");
}

TEST(StocksService, AnAdditionWithoutAQuoteChangesNothingAndSaysWhy)
{
    const struct {
        const char* name;
        FakeHttpServer::Reply reply;
        Outcome outcome;
    } cases[] = {
        {"not found", FakeHttpServer::Reply::with(404, R"({"chart":{"result":null,"error":{"description":"No data"}}})"),
         Outcome::unknownSymbol},
        {"not found, no chart", FakeHttpServer::Reply::with(404, "{}"), Outcome::unknownSymbol},
        {"not found, even with a chart", FakeHttpServer::Reply::with(404, chartBody("ZZZZ", 1, 1)), Outcome::unknownSymbol},
        {"the service's error", FakeHttpServer::Reply::ok(R"({"chart":{"result":null,"error":{"description":"No data"}}})"),
         Outcome::unknownSymbol},
        {"no price", FakeHttpServer::Reply::ok(R"({"chart":{"result":[{"meta":{"symbol":"ZZZZ"}}]}})"),
         Outcome::unknownSymbol},
        {"server error", FakeHttpServer::Reply::with(500, chartBody("ZZZZ", 1, 1)), Outcome::serviceFailed},
        {"too many requests", FakeHttpServer::Reply::with(429, "{}"), Outcome::serviceFailed},
        {"HTML", FakeHttpServer::Reply::ok("<html><body>Service busy</body></html>"), Outcome::serviceFailed},
        {"broken JSON", FakeHttpServer::Reply::ok(R"({"chart":{"result":[)"), Outcome::serviceFailed},
        {"dropped connection", FakeHttpServer::Reply::dropped(), Outcome::serviceFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StocksServiceFixture f;
        f.h.server.answer(chartPath(QStringLiteral("ZZZZ")), c.reply);
        StocksService& stocks = f.make();
        QSignalSpy symbols(&stocks, &StocksService::symbolsChanged);
        QSignalSpy failed(&stocks, &StocksService::failedChanged);
        EXPECT_EQ(f.add(QStringLiteral("zzzz")), c.outcome);
        EXPECT_EQ(stocks.symbols(), defaults);
        EXPECT_TRUE(stocks.quotes().isEmpty());
        EXPECT_EQ(stocks.selected(), QStringLiteral("AAPL"));
        EXPECT_EQ(symbols.count(), 0);
        EXPECT_EQ(failed.count(), 0);
        EXPECT_TRUE(f.savedList().isEmpty());
    }
}

TEST(StocksService, AnAdditionTheServiceDoesNotAnswerInTimeFailed)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("ZZZZ")), FakeHttpServer::Reply::ok(chartBody("ZZZZ", 1, 1)).heldBack());
    StocksService& stocks = f.make();
    std::optional<Outcome> outcome;
    stocks.add(QStringLiteral("ZZZZ"), [&](Outcome result) { outcome = result; });
    ASSERT_TRUE(f.h.server.waitForRequests(1));
    f.h.time.advance(StocksService::requestTimeout);
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Outcome::serviceFailed);
    EXPECT_EQ(stocks.symbols(), defaults);
}

TEST(StocksService, TwoAdditionsOfOneSymbolListItOnce)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("XYZ1")), FakeHttpServer::Reply::ok(chartBody("XYZ1", 3, 2)).heldBack());
    StocksService& stocks = f.make();
    std::optional<Outcome> first;
    std::optional<Outcome> second;
    stocks.add(QStringLiteral("xyz1"), [&](Outcome outcome) { first = outcome; });
    stocks.add(QStringLiteral("XYZ1"), [&](Outcome outcome) { second = outcome; });
    ASSERT_TRUE(f.h.server.waitForRequests(2));
    f.h.server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return first && second; }));
    EXPECT_EQ(*first, Outcome::added);
    EXPECT_EQ(*second, Outcome::added);
    EXPECT_EQ(stocks.symbols().count(QStringLiteral("XYZ1")), 1);
    EXPECT_EQ(f.savedList(), R"(["AAPL","MSFT","NVDA","^GSPC","XYZ1"])");
}

TEST(StocksService, RemovingDropsEveryEntryAndReselects)
{
    StocksServiceFixture f;
    StocksService& stocks = f.make(QByteArray(R"(["AAPL","MSFT","AAPL"])"));
    stocks.start();
    ASSERT_TRUE(f.waitForRefresh());
    stocks.stop();
    QSignalSpy selected(&stocks, &StocksService::selectedChanged);
    stocks.remove(QStringLiteral("AAPL"));
    EXPECT_EQ(stocks.symbols(), QStringList{QStringLiteral("MSFT")});
    EXPECT_FALSE(stocks.quotes().contains(QStringLiteral("AAPL")));
    EXPECT_EQ(stocks.selected(), QStringLiteral("MSFT"));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(f.savedList(), R"(["MSFT"])");

    // A symbol that is not listed: nothing changes, the list is saved all the same.
    stocks.remove(QStringLiteral("NOPE"));
    EXPECT_EQ(stocks.selected(), QStringLiteral("MSFT"));
    stocks.remove(QStringLiteral("MSFT"));
    EXPECT_FALSE(stocks.selected());
    EXPECT_EQ(f.savedList(), "[]");
}

TEST(StocksService, ASymbolRemovedDuringARefreshDoesNotComeBack)
{
    StocksServiceFixture f;
    f.h.server.answer(chartPath(QStringLiteral("NVDA")), FakeHttpServer::Reply::ok(chartBody("NVDA", 5, 4)).heldBack());
    StocksService& stocks = f.make();
    stocks.start();
    ASSERT_TRUE(f.h.server.waitForRequests(4));
    stocks.remove(QStringLiteral("NVDA"));
    f.h.server.releaseAll();
    ASSERT_TRUE(f.waitForRefresh());
    EXPECT_FALSE(stocks.symbols().contains(QStringLiteral("NVDA")));
    EXPECT_FALSE(stocks.quotes().contains(QStringLiteral("NVDA")));
    EXPECT_FALSE(stocks.failed().contains(QStringLiteral("NVDA")));
}
