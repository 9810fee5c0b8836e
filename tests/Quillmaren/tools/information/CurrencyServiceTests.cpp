#include "WebServiceHarness.hpp"
#include "tools/information/CurrencyService.hpp"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {

const QString ratesPath = QStringLiteral("/v6/latest/USD");

QByteArray ratesBody(Date updatedAt, double euro = 0.9)
{
    return QStringLiteral(R"({"result":"success","base_code":"USD","time_last_update_unix":%1,
        "rates":{"USD":1,"EUR":%2,"GBP":0.8}})")
        .arg(static_cast<qint64>(updatedAt.sinceReference + Date::unixOffset))
        .arg(euro)
        .toUtf8();
}

CurrencyRates ratesAt(Date updatedAt, double euro = 0.9)
{
    return CurrencyRates{QStringLiteral("USD"), updatedAt,
                         {{QStringLiteral("EUR"), euro}, {QStringLiteral("GBP"), 0.8}, {QStringLiteral("USD"), 1}}};
}

struct CurrencyServiceFixture {
    WebServiceHarness h;
    std::unique_ptr<CurrencyService> currency;

    CurrencyServiceFixture() { h.pointAt(CurrencyService::addressKey); }

    CurrencyService& make(std::optional<CurrencyRates> cached = std::nullopt)
    {
        if (cached)
            JSONStore<CurrencyRates>(QStringLiteral("Converter/rates.json")).save(*cached);
        currency = std::make_unique<CurrencyService>(h.context());
        currency->restore();
        return *currency;
    }

    bool waitUntilDone() { return waitUntil([this] { return !currency->isLoading(); }); }
    int requests() const { return h.server.requestCount(ratesPath); }
};

} // namespace

TEST(CurrencyService, FreshRatesAreNotFetchedAgain)
{
    struct Case {
        double ageSeconds;
        bool fetches;
    };
    for (const Case& c : {Case{11 * 3600 + 59 * 60, false}, Case{43199.9, false}, Case{43200, true},
                          Case{3 * 86400, true}, Case{-86400, false}}) {
        CurrencyServiceFixture f;
        f.h.server.answer(ratesPath, FakeHttpServer::Reply::ok(ratesBody(f.h.time.now())));
        CurrencyService& currency = f.make(ratesAt(f.h.time.now() - c.ageSeconds));
        currency.refreshIfNeeded();
        EXPECT_EQ(currency.isLoading(), c.fetches) << c.ageSeconds;
        ASSERT_TRUE(f.waitUntilDone());
        EXPECT_EQ(f.requests(), c.fetches ? 1 : 0) << c.ageSeconds;
    }
}

TEST(CurrencyService, WithRatesHeldAnAttemptWaitsAnHour)
{
    CurrencyServiceFixture f;
    // The provider's own update time stays old.
    f.h.server.answer(ratesPath, FakeHttpServer::Reply::ok(ratesBody(f.h.time.now() - 86400)));
    CurrencyService& currency = f.make(ratesAt(f.h.time.now() - 86400));
    currency.refreshIfNeeded();
    ASSERT_TRUE(f.waitUntilDone());
    EXPECT_EQ(currency.lastAttempt(), f.h.time.now());
    f.h.time.advance(3599);
    currency.refreshIfNeeded();
    EXPECT_FALSE(currency.isLoading());
    f.h.time.advance(1);
    currency.refreshIfNeeded();
    EXPECT_TRUE(currency.isLoading());
    ASSERT_TRUE(f.waitUntilDone());
    EXPECT_EQ(f.requests(), 2);
}

TEST(CurrencyService, WithoutRatesAFailureShowsAndTheNextCallFetchesAtOnce)
{
    CurrencyServiceFixture f;
    f.h.server.answer(ratesPath, FakeHttpServer::Reply::dropped());
    CurrencyService& currency = f.make();
    currency.refreshIfNeeded();
    currency.refreshIfNeeded(); // in flight: nothing more
    ASSERT_TRUE(f.waitUntilDone());
    EXPECT_TRUE(currency.failed());
    EXPECT_FALSE(currency.rates());
    EXPECT_EQ(f.requests(), 1);

    f.h.server.answer(ratesPath, FakeHttpServer::Reply::ok(ratesBody(f.h.time.now())));
    currency.refreshIfNeeded();
    EXPECT_FALSE(currency.failed()); // cleared while it runs
    EXPECT_TRUE(currency.isLoading());
    ASSERT_TRUE(f.waitUntilDone());
    EXPECT_EQ(f.requests(), 2);
    EXPECT_TRUE(currency.rates());
    EXPECT_FALSE(currency.failed());
}

TEST(CurrencyService, WithRatesHeldAFailureIsSilent)
{
    for (const auto& reply : {FakeHttpServer::Reply::dropped(), FakeHttpServer::Reply::ok(R"({"result":"error"})"),
                              FakeHttpServer::Reply::ok(R"({"result":"success","base_code":"USD",
                                  "time_last_update_unix":1,"rates":{}})"),
                              FakeHttpServer::Reply::filler(4 * 1024 * 1024)}) {
        CurrencyServiceFixture f;
        f.h.server.answer(ratesPath, reply);
        const CurrencyRates old = ratesAt(f.h.time.now() - 86400);
        CurrencyService& currency = f.make(old);
        currency.refreshIfNeeded();
        ASSERT_TRUE(f.waitUntilDone());
        EXPECT_FALSE(currency.failed());
        EXPECT_EQ(currency.rates(), old);
    }
}

TEST(CurrencyService, TheStatusIsNotLookedAtAndTheRatesAreSavedPrivately)
{
    CurrencyServiceFixture f;
    f.h.server.answer(ratesPath, FakeHttpServer::Reply::with(500, ratesBody(f.h.time.now() - 60, 0.92)));
    CurrencyService& currency = f.make();
    currency.refreshIfNeeded();
    ASSERT_TRUE(f.waitUntilDone());
    ASSERT_TRUE(currency.rates());
    EXPECT_EQ(currency.rates()->rates.at(QStringLiteral("EUR")), 0.92);
    EXPECT_EQ(currency.rates()->updatedAt, f.h.time.now() - 60);

    ASSERT_EQ(f.h.server.requests().size(), 1);
    EXPECT_EQ(f.h.server.requests()[0].target, "/v6/latest/USD");
    EXPECT_EQ(f.h.server.requests()[0].header("User-Agent"), QByteArray("Quillmaren/") + QUILLMAREN_VERSION);

    const QString path = f.h.home.dataHome() + QStringLiteral("/org.quillmaren.Quillmaren/Converter/rates.json");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(JSONStore<CurrencyRates>(QStringLiteral("Converter/rates.json")).load(), currency.rates());
}

TEST(CurrencyService, TheSameRatesAnnounceNothingButAreWrittenAgain)
{
    CurrencyServiceFixture f;
    const Date updated = f.h.time.now() - 86400;
    f.h.server.answer(ratesPath, FakeHttpServer::Reply::ok(ratesBody(updated)));
    CurrencyService& currency = f.make(ratesAt(updated));
    QFile::remove(f.h.home.dataHome() + QStringLiteral("/org.quillmaren.Quillmaren/Converter/rates.json"));
    QSignalSpy changed(&currency, &CurrencyService::ratesChanged);
    currency.refreshIfNeeded();
    ASSERT_TRUE(f.waitUntilDone());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(f.h.file(QStringLiteral("Converter/rates.json")).isEmpty());
}

TEST(CurrencyService, ACacheThatDoesNotReadMeansNoRates)
{
    CurrencyServiceFixture f;
    f.h.writeFile(QStringLiteral("Converter/rates.json"), R"({"base":"USD"})");
    CurrencyService& currency = f.make();
    EXPECT_FALSE(currency.rates());
    f.h.server.answer(ratesPath, FakeHttpServer::Reply::ok(ratesBody(f.h.time.now())));
    currency.refreshIfNeeded();
    EXPECT_TRUE(currency.isLoading());
}
