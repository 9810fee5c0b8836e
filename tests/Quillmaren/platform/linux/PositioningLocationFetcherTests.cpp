#include "FakeHttpServer.hpp"
#include "platform/linux/PositioningLocationFetcher.hpp"

#include <QGeoPositionInfoSource>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace {

// A position source the test drives: it counts what it is asked and reports what the test says.
class FakePositionSource final : public QGeoPositionInfoSource {
public:
    explicit FakePositionSource(QObject* parent) : QGeoPositionInfoSource(parent) {}

    int requests = 0;
    int stops = 0;
    Error lastError = NoError;

    void report(double latitude, double longitude)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc()));
    }
    void fail(Error error)
    {
        lastError = error;
        emit errorOccurred(error);
    }

    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return lastError; }
    void startUpdates() override {}
    void stopUpdates() override { ++stops; }
    void requestUpdate(int = 0) override { ++requests; }
};

// A position service that answers a request only once the test lets it, or after 10 s.
class SlowPositionSource final : public QGeoPositionInfoSource {
public:
    explicit SlowPositionSource(QSemaphore& letGo) : QGeoPositionInfoSource(nullptr), m_letGo(letGo) {}

    std::atomic<bool> letGoInTime = false;

    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int = 0) override
    {
        letGoInTime = m_letGo.tryAcquire(1, 10000);
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(48.86, 2.35), QDateTime::currentDateTimeUtc()));
    }

private:
    QSemaphore& m_letGo;
};

struct PositioningLocationFetcherFixture {
    FakePositionSource* source = nullptr; // the last one made
    int sourcesMade = 0;
    PositioningLocationFetcher fetcher{[this](QObject* parent) {
        ++sourcesMade;
        return source = new FakePositionSource(parent);
    }};
    std::optional<LocationFetcher::Result> first;
    std::optional<LocationFetcher::Result> second;

    void ask(std::optional<LocationFetcher::Result>& into)
    {
        fetcher.currentLocation([&into](LocationFetcher::Result result) { into = result; });
    }
};

} // namespace

TEST(PositioningLocationFetcher, ThePositionSourceDecidesTheOutcome)
{
    using Failure = LocationFetcher::Failure;
    struct Case {
        const char* what;
        std::function<void(FakePositionSource&)> answer;
        LocationFetcher::Result expected;
    };
    for (const Case& c : {
             Case{"found", [](FakePositionSource& s) { s.report(52.52, 13.41); }, LocationFix{52.52, 13.41}},
             Case{"refused", [](FakePositionSource& s) { s.fail(QGeoPositionInfoSource::AccessError); }, Failure::denied},
             Case{"timed out", [](FakePositionSource& s) { s.fail(QGeoPositionInfoSource::UpdateTimeoutError); },
                  Failure::failed},
             Case{"service gone", [](FakePositionSource& s) { s.fail(QGeoPositionInfoSource::ClosedError); },
                  Failure::failed},
             Case{"unreadable answer, read as 0, 0", [](FakePositionSource& s) { s.report(0.0, 0.0); }, Failure::failed},
             Case{"on the equator", [](FakePositionSource& s) { s.report(0.0, 32.58); }, LocationFix{0.0, 32.58}},
         }) {
        PositioningLocationFetcherFixture f;
        f.ask(f.first);
        ASSERT_TRUE(f.source) << c.what;
        EXPECT_EQ(f.source->requests, 1) << c.what;
        EXPECT_EQ(f.source->preferredPositioningMethods(), QGeoPositionInfoSource::NonSatellitePositioningMethods);
        c.answer(*f.source);
        ASSERT_TRUE(f.first) << c.what;
        EXPECT_EQ(*f.first, c.expected) << c.what;
        EXPECT_FALSE(f.fetcher.isPending());
    }
}

TEST(PositioningLocationFetcher, OneRequestAtATime)
{
    PositioningLocationFetcherFixture f;
    f.ask(f.first);
    f.ask(f.second);
    // The second is refused on the next turn; the first still waits.
    ASSERT_TRUE(waitUntil([&] { return f.second.has_value(); }));
    EXPECT_EQ(*f.second, LocationFetcher::Result(LocationFetcher::Failure::unavailable));
    EXPECT_FALSE(f.first);
    EXPECT_EQ(f.source->requests, 1);
    f.source->report(1, 2);
    ASSERT_TRUE(f.first);
    EXPECT_EQ(*f.first, LocationFetcher::Result(LocationFix{1, 2}));
    // A position that arrives with nobody waiting goes nowhere.
    f.source->report(3, 4);
    EXPECT_EQ(*f.first, LocationFetcher::Result(LocationFix{1, 2}));
}

TEST(PositioningLocationFetcher, ACancelledRequestStopsLookingAndNeverAnswers)
{
    PositioningLocationFetcherFixture f;
    f.ask(f.first);
    f.fetcher.cancel();
    EXPECT_EQ(f.source->stops, 1);
    EXPECT_FALSE(f.fetcher.isPending());
    f.source->report(1, 2);
    EXPECT_FALSE(f.first);
    // The next request is served.
    f.ask(f.second);
    f.source->report(5, 6);
    ASSERT_TRUE(f.second);
    EXPECT_EQ(*f.second, LocationFetcher::Result(LocationFix{5, 6}));
}

// The desktop's position source blocks while GeoClue does not answer (25 s a call): it does so on
// a thread of its own, and the caller's thread, the panel's, goes on meanwhile.
TEST(PositioningLocationFetcher, AServiceSlowToAnswerNeverHoldsTheCallersThread)
{
    QSemaphore letGo;
    SlowPositionSource* source = nullptr;
    PositioningLocationFetcher fetcher{PositioningLocationFetcher::onItsOwnThread([&](QObject*) {
        return source = new SlowPositionSource(letGo);
    })};
    std::optional<LocationFetcher::Result> result;
    fetcher.currentLocation([&](LocationFetcher::Result r) { result = r; });
    letGo.release(); // only reached while the request is under way elsewhere
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 15000));
    EXPECT_TRUE(source->letGoInTime);
    EXPECT_EQ(*result, LocationFetcher::Result(LocationFix{48.86, 2.35}));
}

// GeoClue's source takes no new request while its last one has not timed out (minutes): a request
// after a failure or one given up asks a fresh source, while a source that found the place stays.
TEST(PositioningLocationFetcher, AfterAFailureOrACancelTheNextRequestAsksAFreshSource)
{
    struct Case {
        const char* what;
        std::function<void(PositioningLocationFetcherFixture&)> end;
        int sourcesAfter;
    };
    for (const Case& c : {
             Case{"failed", [](auto& f) { f.source->fail(QGeoPositionInfoSource::UpdateTimeoutError); }, 2},
             Case{"unreadable", [](auto& f) { f.source->report(0, 0); }, 2},
             Case{"given up", [](auto& f) { f.fetcher.cancel(); }, 2},
             Case{"found", [](auto& f) { f.source->report(52.52, 13.41); }, 1},
         }) {
        PositioningLocationFetcherFixture f;
        f.ask(f.first);
        c.end(f);
        f.ask(f.second);
        EXPECT_EQ(f.sourcesMade, c.sourcesAfter) << c.what;
        EXPECT_EQ(f.source->requests, c.sourcesAfter == 2 ? 1 : 2) << c.what;
        f.source->report(48.86, 2.35);
        ASSERT_TRUE(f.second) << c.what;
        EXPECT_EQ(*f.second, LocationFetcher::Result(LocationFix{48.86, 2.35})) << c.what;
    }
}

TEST(PositioningLocationFetcher, WithoutAPositionServiceTheRequestFails)
{
    PositioningLocationFetcher fetcher{[](QObject*) -> QGeoPositionInfoSource* { return nullptr; }};
    std::optional<LocationFetcher::Result> result;
    fetcher.currentLocation([&](LocationFetcher::Result r) { result = r; });
    EXPECT_FALSE(result); // never on the asking call's stack
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, LocationFetcher::Result(LocationFetcher::Failure::failed));
}
