#include "design/Design.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/StocksPage.hpp"
#include "tools/information/StocksService.hpp"
#include "WebServiceHarness.hpp"

#include <QAreaSeries>
#include <QLineSeries>
#include <QSignalSpy>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace StocksPresentation;

namespace {

StockQuote quoteOf(double price, double previousClose, QList<double> points = {})
{
    StockQuote quote{QStringLiteral("XYZ"), QStringLiteral("Xyz Corp"), QStringLiteral("EUR"), price, previousClose, {}};
    double time = 740000000;
    for (double point : points)
        quote.points.append(StockPoint{Date{time += 300}, point});
    return quote;
}

} // namespace

TEST(StocksPresentation, NumberTextsFollowTheLocale)
{
    struct Case {
        double price, previousClose;
        const char *price_en, *change_en, *price_de, *change_de;
    };
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    for (const Case& c : {
             Case{187.31, 185.0, "187.31", "+2.31 (+1.25%)", "187,31", "+2,31 (+1,25%)"},
             Case{219.12, 220.0, "219.12", "-0.88 (-0.40%)", "219,12", "-0,88 (-0,40%)"},
             Case{1234.5, 1234.5, "1,234.50", "+0.00 (+0.00%)", "1.234,50", "+0,00 (+0,00%)"},
             // No previous close: the percent is 0.
             Case{12, 0, "12.00", "+12.00 (+0.00%)", "12,00", "+12,00 (+0,00%)"},
         }) {
        const StockQuote quote = quoteOf(c.price, c.previousClose);
        EXPECT_EQ(priceText(quote.price, en), QString::fromUtf8(c.price_en));
        EXPECT_EQ(changeText(quote, en), QString::fromUtf8(c.change_en));
        EXPECT_EQ(priceText(quote.price, de), QString::fromUtf8(c.price_de));
        EXPECT_EQ(changeText(quote, de), QString::fromUtf8(c.change_de));
    }
    EXPECT_EQ(percentText(0, en), QStringLiteral("+0.00%"));
    EXPECT_EQ(percentText(-12.345, en), QStringLiteral("-12.35%"));
    EXPECT_EQ(percentText(1234.5, de), QStringLiteral("+1.234,50%"));

    // A change or a percent that is no number (prices near the largest number, a previous close
    // near zero) shows the dash, without a sign.
    constexpr double largest = std::numeric_limits<double>::max();
    struct Extreme {
        double price, previousClose;
        const char* change;
    };
    for (const Extreme& c : {Extreme{largest, -largest, "– (–%)"}, Extreme{-largest, largest, "– (–%)"},
                             Extreme{5, 1e-320, "+5.00 (–%)"}}) {
        EXPECT_EQ(changeText(quoteOf(c.price, c.previousClose), en), QString::fromUtf8(c.change))
            << c.price << " " << c.previousClose;
    }
    for (double notANumber : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(priceText(notANumber, en), QStringLiteral("–"));
        EXPECT_EQ(percentText(notANumber, de), QStringLiteral("–%"));
    }
}

TEST(StocksPresentation, ColourAndDomain)
{
    EXPECT_EQ(quoteColor(quoteOf(10, 10)), Design::standardColor(QStringLiteral("green")));
    EXPECT_EQ(quoteColor(quoteOf(9.99, 10)), Design::standardColor(QStringLiteral("red")));

    struct Case {
        StockQuote quote;
        double lower, upper;
    };
    for (const Case& c : {Case{quoteOf(12, 10, {11, 12, 10.5}), 10, 12},   // above the close
                          Case{quoteOf(8, 10, {9, 7.5, 8}), 7.5, 10},      // below: the close is the top
                          Case{quoteOf(10, 10, {10, 10}), 10, 10},         // flat: one value
                          Case{quoteOf(10, 10, {9, 11}), 9, 11}}) {        // around it
        EXPECT_EQ(domain(c.quote), std::make_pair(c.lower, c.upper));
    }
}

namespace {

class SettableStocks final : public StocksService {
public:
    using StocksService::setFailed;
    using StocksService::setQuote;
    using StocksService::StocksService;
};

struct PageFixture {
    WebServiceHarness h;
    std::unique_ptr<SettableStocks> stocks;
    ToolSession session;
    StocksPage page;

    PageFixture()
    {
        h.pointAt(StocksService::addressKey);
        stocks = std::make_unique<SettableStocks>(h.context());
        page.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        page.setStocks(stocks.get());
        page.setSession(&session);
    }
};

} // namespace

TEST(StocksPage, RowsShowAQuoteAFailureOrAWait)
{
    PageFixture f;
    f.stocks->setQuote(QStringLiteral("AAPL"), quoteOf(1234.5, 1200, {1200, 1234.5}));
    f.stocks->setFailed(QStringLiteral("NVDA"), true);
    const QVariantList rows = f.page.rows();
    ASSERT_EQ(rows.size(), 4);
    const QVariantMap aapl = rows[0].toMap();
    EXPECT_EQ(aapl.value("kind"), "quote");
    EXPECT_EQ(aapl.value("price"), "1,234.50");
    EXPECT_EQ(aapl.value("percent"), "+2.88%");
    EXPECT_TRUE(aapl.value("isSelected").toBool());
    EXPECT_EQ(rows[1].toMap().value("kind"), "loading");
    EXPECT_EQ(rows[2].toMap().value("kind"), "failed");

    EXPECT_TRUE(f.page.hasDetail());
    EXPECT_TRUE(f.page.hasChart());
    EXPECT_EQ(f.page.priceLine(), "1,234.50 EUR");
    EXPECT_EQ(f.page.changeLine(), "+34.50 (+2.88%)");

    f.stocks->setQuote(QStringLiteral("AAPL"), quoteOf(5, 5, {5}));
    EXPECT_EQ(f.page.message(), "No intraday data");
    EXPECT_FALSE(f.page.hasChart());
    f.stocks->select(QStringLiteral("MSFT"));
    EXPECT_FALSE(f.page.hasDetail());
    EXPECT_EQ(f.page.message(), "Loading…");
    const QStringList all = f.stocks->symbols();
    for (const QString& symbol : all)
        f.stocks->remove(symbol);
    EXPECT_EQ(f.page.message(), "Add a symbol to get started.");
}

// The chart of a day whose prices lie further apart than the largest number is drawn to a
// smaller scale, and its price axis names no prices (it could only name infinities).
TEST(StocksPage, TheChartOfPricesTooFarApartHasNoMarks)
{
    constexpr double largest = std::numeric_limits<double>::max();
    struct Case {
        StockQuote quote;
        bool marked;
    };
    for (const Case& c : {Case{quoteOf(largest, -largest, {1e308, -1e308, largest}), false},
                          Case{quoteOf(12, 10, {11, 12, 10.5}), true}}) {
        SCOPED_TRACE(c.marked ? "ordinary prices" : "prices too far apart");
        PageFixture f;
        f.stocks->setQuote(QStringLiteral("AAPL"), c.quote);
        QLineSeries line;
        QAreaSeries area(new QLineSeries, new QLineSeries);
        QLineSeries rule;
        QValueAxis time;
        QValueAxis price;
        f.page.drawChart(&line, &area, &rule, &time, &price);
        EXPECT_EQ(price.labelsVisible(), c.marked);
        EXPECT_TRUE(std::isfinite(price.max() - price.min()));
        ASSERT_EQ(line.count(), static_cast<int>(c.quote.points.size()));
        const QXYSeries* drawn[] = {&line, area.upperSeries(), area.lowerSeries(), &rule};
        for (const QXYSeries* series : drawn) {
            for (const QPointF& point : series->points()) {
                EXPECT_GE(point.y(), price.min());
                EXPECT_LE(point.y(), price.max());
            }
        }
        // The line keeps the day's shape: each price where it stands between the bounds.
        const auto [lower, upper] = domain(c.quote);
        for (int i = 0; i < line.count(); ++i) {
            const double value = c.quote.points[i].price;
            EXPECT_NEAR((line.at(i).y() - price.min()) / (price.max() - price.min()),
                        (value / 2 - lower / 2) / (upper / 2 - lower / 2), 1e-9);
        }
    }
}

TEST(StocksPage, SubmittingClearsTheFieldOrMarksIt)
{
    PageFixture f;
    f.h.server.answer(QStringLiteral("/v8/finance/chart/ZZZZ"), FakeHttpServer::Reply::with(404, "{}"));
    const auto submit = [&](const QString& text) {
        f.session.setDraft(text);
        QSignalSpy decided(&f.page, &StocksPage::submitted);
        f.page.submit();
        waitUntil([&] { return decided.count() == 1; });
    };
    submit(QString());
    EXPECT_TRUE(f.page.rejected());
    submit(QStringLiteral("zzzz"));
    EXPECT_TRUE(f.page.rejected());
    EXPECT_EQ(f.session.draft(), "zzzz");
    submit(QStringLiteral(" msft"));
    EXPECT_FALSE(f.page.rejected());
    EXPECT_EQ(f.session.draft(), "");
    EXPECT_EQ(f.stocks->selected(), QStringLiteral("MSFT"));
}
