#include "QtPrinters.hpp"
#include "Stocks.hpp"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <optional>
#include <string>

namespace {

QByteArray chartFixture()
{
    QFile file(QStringLiteral(QUILLMAREN_TEST_DATA "/stocks/chart-response.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::optional<Stocks::DecodeError> decodeFailure(const QByteArray& body)
{
    try {
        Stocks::decodeQuote(body);
    } catch (const Stocks::DecodeError& error) {
        return error;
    }
    return std::nullopt;
}

// A chart answer with one result around the given meta, timestamps and closes.
QByteArray chartBody(const char* meta, const char* rest = "")
{
    return QByteArray(R"({"chart":{"result":[{"meta":)") + meta + rest + "}]}}";
}

} // namespace

TEST(Stocks, NormalizeAcceptsAndRejects)
{
    struct Case {
        const char* typed;
        std::optional<const char*> symbol;
    };
    const Case cases[] = {
        {"  aapl ", "AAPL"},
        {"brk.b", "BRK.B"},
        {"^gspc", "^GSPC"},
        {"eurusd=x", "EURUSD=X"},
        {"a-b", "A-B"},
        {"\n\tmsft\r\n", "MSFT"},
        {"abcdefghijklmno", "ABCDEFGHIJKLMNO"}, // 15 characters
        {"abcdefghijklmnop", std::nullopt},     // 16 characters
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"A/B", std::nullopt},
        {"../x", std::nullopt},
        {"A B", std::nullopt},
        {"A_B", std::nullopt},
        {"A?x=1", std::nullopt},
        {"A#B", std::nullopt},
        {"A%2FB", std::nullopt},
        {"caf\u00e9", std::nullopt},           // accented letter
        {"\u0661\u0662", std::nullopt},        // Arabic-Indic digits
        {"\uff21\uff22", std::nullopt},        // full-width letters
        {"stra\u00dfe", "STRASSE"},            // full upper-casing turns ß into SS
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto normalized = Stocks::normalize(QString::fromUtf8(c.typed));
        ASSERT_EQ(normalized.has_value(), c.symbol.has_value());
        if (normalized) {
            EXPECT_EQ(*normalized, QString::fromLatin1(*c.symbol));
        }
    }
}

TEST(Stocks, ChartRequestKeepsTheSymbolInOnePathSegment)
{
    const QUrl base(QStringLiteral("https://charts.example.test"));
    struct Case {
        const char* symbol;
        std::optional<const char*> url;
    };
    const Case cases[] = {
        {"aapl", "https://charts.example.test/v8/finance/chart/AAPL?interval=5m&range=1d"},
        {"^gspc", "https://charts.example.test/v8/finance/chart/%5EGSPC?interval=5m&range=1d"},
        {" eurusd=x", "https://charts.example.test/v8/finance/chart/EURUSD=X?interval=5m&range=1d"},
        {"brk.b", "https://charts.example.test/v8/finance/chart/BRK.B?interval=5m&range=1d"},
        {"A/B", std::nullopt},
        {"..", std::nullopt}, // a dot segment would climb out of the chart path
        {".", std::nullopt},
        {"...", "https://charts.example.test/v8/finance/chart/...?interval=5m&range=1d"},
        {"", std::nullopt},
        {"AAPL?range=max", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto url = Stocks::chartURL(base, QString::fromUtf8(c.symbol), QStringLiteral("1d"), QStringLiteral("5m"));
        ASSERT_EQ(url.has_value(), c.url.has_value());
        if (url) {
            EXPECT_EQ(url->toEncoded(), QByteArray(*c.url));
        }
    }
}

TEST(Stocks, ChartRequestOnTheGivenBase)
{
    // Scheme, host, port and path come from the base (a server of the user's own may sit below a
    // path); its query and fragment do not.
    struct Case {
        const char* base;
        const char* below; // what comes before "/v8/finance/chart/MSFT?interval=5m&range=1d"
    };
    const Case cases[] = {
        {"http://127.0.0.1:8123/proxy?key=1#top", "http://127.0.0.1:8123/proxy"},
        {"http://127.0.0.1:39450/yahoo", "http://127.0.0.1:39450/yahoo"},
        {"http://127.0.0.1:39450/yahoo/", "http://127.0.0.1:39450/yahoo"},
        {"https://charts.example.test/a/b//", "https://charts.example.test/a/b"},
        {"https://charts.example.test/", "https://charts.example.test"},
        {"https://charts.example.test", "https://charts.example.test"},
        // What the base's path encodes stays encoded.
        {"https://charts.example.test/my%20quotes%3F", "https://charts.example.test/my%20quotes%3F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const auto url = Stocks::chartURL(QUrl(QString::fromLatin1(c.base)), QStringLiteral("msft"),
                                          QStringLiteral("1d"), QStringLiteral("5m"));
        ASSERT_TRUE(url);
        EXPECT_EQ(url->toEncoded().toStdString(), std::string(c.below) + "/v8/finance/chart/MSFT?interval=5m&range=1d");
    }

    // Query values are encoded, so they cannot add items of their own.
    const auto odd = Stocks::chartURL(QUrl(QStringLiteral("https://charts.example.test")), QStringLiteral("AAPL"),
                                      QStringLiteral("1d&symbol=X"), QStringLiteral("5m"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->query(QUrl::FullyDecoded), QStringLiteral("interval=5m&range=1d&symbol=X"));
    EXPECT_EQ(odd->toEncoded(), QByteArray("https://charts.example.test/v8/finance/chart/AAPL?interval=5m&range=1d%26symbol%3DX"));

    EXPECT_FALSE(Stocks::chartURL(QUrl(), QStringLiteral("AAPL"), QStringLiteral("1d"), QStringLiteral("5m")));
    // Plain http only to this machine.
    for (const char* refused : {"file:///tmp", "http://charts.example.test", "ftp://charts.example.test"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Stocks::chartURL(QUrl(QString::fromLatin1(refused)), QStringLiteral("AAPL"), QStringLiteral("1d"),
                                      QStringLiteral("5m")));
    }
    EXPECT_TRUE(Stocks::chartURL(QUrl(QStringLiteral("http://[::1]:9000")), QStringLiteral("AAPL"), QStringLiteral("1d"),
                                 QStringLiteral("5m")));
}

TEST(Stocks, DecodesACapturedChartResponse)
{
    const QByteArray body = chartFixture();
    ASSERT_FALSE(body.isEmpty());
    const StockQuote quote = Stocks::decodeQuote(body);

    const double times[] = {1765463400, 1765463700, 1765464300, 1765464600};
    const double closes[] = {277.92, 278.05, 278.21, 278.28};
    QList<StockPoint> points;
    for (int i = 0; i < 4; ++i)
        points.append(StockPoint{Date::fromUnixSeconds(times[i]), closes[i]});

    EXPECT_EQ(quote, (StockQuote{QStringLiteral("AAPL"), QStringLiteral("Apple Inc."), QStringLiteral("USD"), 278.28,
                                 277.18, points}));
    EXPECT_NEAR(quote.change(), 1.10, 1e-9);
    EXPECT_NEAR(quote.changePercent(), 1.10 / 277.18 * 100, 1e-9);
}

TEST(Stocks, DecodeFailureReasons)
{
    struct Case {
        const char* name;
        QByteArray body;
        // Nothing: the decoder's own description of a malformed body, which names `mentions`;
        // otherwise the reason why a chart answer holds no quote.
        std::optional<const char*> reason;
        const char* mentions = "";
    };
    const Case cases[] = {
        {"service error", R"({"chart":{"result":null,"error":{"code":"Not Found","description":"No data found, symbol may be delisted"}}})",
         "No data found, symbol may be delisted"},
        {"empty result", R"({"chart":{"result":[]}})", "no result"},
        {"null description", R"({"chart":{"result":null,"error":{"description":null}}})", "no result"},
        {"no price", chartBody(R"({"symbol":"X"})"), "no price"},
        {"no price, only null closes",
         chartBody(R"({"symbol":"X"})", R"(,"timestamp":[1,2],"indicators":{"quote":[{"close":[null,null]}]})"),
         "no price"},
        {"no chart", R"({"finance":{}})", std::nullopt, "chart"},
        {"not JSON", "<html>busy</html>", std::nullopt, "JSON"},
        {"meta without symbol", chartBody(R"({"regularMarketPrice":1.5})"), std::nullopt, "symbol"},
        {"text price", chartBody(R"({"symbol":"X","regularMarketPrice":"1.5"})"), std::nullopt, "regularMarketPrice"},
        {"fractional timestamp", chartBody(R"({"symbol":"X","regularMarketPrice":1})", R"(,"timestamp":[1.5])"),
         std::nullopt, "timestamp"},
        {"malformed later result",
         R"({"chart":{"result":[{"meta":{"symbol":"X","regularMarketPrice":1}},{"meta":{}}]}})", std::nullopt,
         "symbol"},
        {"malformed later quote",
         chartBody(R"({"symbol":"X","regularMarketPrice":1})", R"(,"indicators":{"quote":[{},{"close":["1"]}]})"),
         std::nullopt, "close"},
        {"error of the wrong kind", R"({"chart":{"result":[],"error":"down"}})", std::nullopt, "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = decodeFailure(c.body);
        ASSERT_TRUE(failure);
        if (c.reason) {
            EXPECT_EQ(failure->reason, QString::fromUtf8(*c.reason));
            EXPECT_EQ(failure->kind, Stocks::DecodeError::Kind::noQuote);
        } else {
            EXPECT_TRUE(failure->reason.contains(QLatin1String(c.mentions))) << failure->reason.toStdString();
            EXPECT_EQ(failure->kind, Stocks::DecodeError::Kind::malformed);
        }
    }
    EXPECT_EQ(Stocks::DecodeError(QStringLiteral("no result")), Stocks::DecodeError(QStringLiteral("no result")));
}

TEST(Stocks, DecodeFallbacks)
{
    struct Case {
        const char* name;
        QByteArray body;
        StockQuote quote;
    };
    const Date t100 = Date::fromUnixSeconds(100);
    const Date t200 = Date::fromUnixSeconds(200);
    const char* series = R"(,"timestamp":[100,200,300],"indicators":{"quote":[{"close":[1.0,null]}]})";
    const char* twoPoints = R"(,"timestamp":[100,200],"indicators":{"quote":[{"close":[2.0,3.0,9.0]}]})";
    const Case cases[] = {
        // The null close is skipped and the third time has no close.
        {"sparse closes", chartBody(R"({"symbol":"X","regularMarketPrice":5})", series),
         StockQuote{"X", "X", "USD", 5, 1, {StockPoint{t100, 1.0}}}},
        {"price from the last point", chartBody(R"({"symbol":"X","shortName":"Short"})", twoPoints),
         StockQuote{"X", "Short", "USD", 3, 2, {StockPoint{t100, 2}, StockPoint{t200, 3}}}},
        {"previous close equals the price",
         chartBody(R"({"symbol":"X","regularMarketPrice":7,"currency":"EUR","longName":"Long","shortName":"S"})"),
         StockQuote{"X", "Long", "EUR", 7, 7, {}}},
        {"chart previous close first",
         chartBody(R"({"symbol":"X","regularMarketPrice":7,"chartPreviousClose":6,"previousClose":5})", twoPoints),
         StockQuote{"X", "X", "USD", 7, 6, {StockPoint{t100, 2}, StockPoint{t200, 3}}}},
        {"meta previous close second", chartBody(R"({"symbol":"X","regularMarketPrice":7,"previousClose":5})", twoPoints),
         StockQuote{"X", "X", "USD", 7, 5, {StockPoint{t100, 2}, StockPoint{t200, 3}}}},
        {"previous close of zero", chartBody(R"({"symbol":"X","regularMarketPrice":7,"previousClose":0})"),
         StockQuote{"X", "X", "USD", 7, 0, {}}},
        {"empty quote list", chartBody(R"({"symbol":"X","regularMarketPrice":7})", R"(,"timestamp":[1],"indicators":{"quote":[]})"),
         StockQuote{"X", "X", "USD", 7, 7, {}}},
        {"only the first result",
         R"({"chart":{"result":[{"meta":{"symbol":"A","regularMarketPrice":1}},{"meta":{"symbol":"B","regularMarketPrice":2}}],"error":null}})",
         StockQuote{"A", "A", "USD", 1, 1, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(Stocks::decodeQuote(c.body), c.quote);
        } catch (const Stocks::DecodeError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(StockQuote, ChangeAndEquality)
{
    const StockQuote quote{"X", "X", "USD", 110, 100, {}};
    EXPECT_DOUBLE_EQ(quote.change(), 10);
    EXPECT_DOUBLE_EQ(quote.changePercent(), 10);

    const StockQuote noReference{"X", "X", "USD", 7, 0, {}};
    EXPECT_DOUBLE_EQ(noReference.changePercent(), 0); // never an infinity

    StockQuote withNaN = quote;
    withNaN.price = std::nan("");
    EXPECT_FALSE(withNaN == withNaN);

    StockQuote morePoints = quote;
    morePoints.points.append(StockPoint{Date{1}, 1});
    EXPECT_NE(quote, morePoints);
}
