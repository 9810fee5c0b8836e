#include "design/Design.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/StocksPage.hpp"
#include "tools/information/StocksService.hpp"
#include "WebServiceHarness.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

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
