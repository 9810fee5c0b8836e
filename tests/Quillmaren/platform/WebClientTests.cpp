#include "FakeHttpServer.hpp"
#include "ManualScheduler.hpp"
#include "platform/WebClient.hpp"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Failure = WebResponse::Failure;

struct WebClientFixture {
    FakeHttpServer server;
    ManualScheduler time;
    WebClient web{time};

    QUrl at(const QString& path) const
    {
        QUrl url = server.url();
        url.setPath(path);
        return url;
    }

    // Sends a GET and waits (on real I/O) for its answer.
    std::optional<WebResponse> fetch(const QUrl& url, WebClient::Limits limits = {}, const QString& userAgent = {})
    {
        std::optional<WebResponse> answer;
        WebRequest request = web.get(url, limits, [&](WebResponse response) { answer = std::move(response); }, userAgent);
        waitUntil([&] { return answer.has_value(); });
        return answer;
    }
};

} // namespace

TEST(WebClient, AnswersCarryStatusAndBodyWhateverTheStatus)
{
    struct Case {
        int status;
        QByteArray body;
    };
    for (const Case& c : {Case{200, R"({"ok":true})"}, Case{404, R"({"error":"missing"})"}, Case{500, "oops"},
                          Case{400, "bad"}, Case{401, "who"}, Case{418, "teapot"}, Case{503, "later"},
                          Case{200, ""}}) {
        WebClientFixture f;
        f.server.answer(QStringLiteral("/thing"), FakeHttpServer::Reply::with(c.status, c.body));
        const auto answer = f.fetch(f.at(QStringLiteral("/thing")));
        ASSERT_TRUE(answer) << c.status;
        EXPECT_EQ(answer->failure, Failure::none) << c.status;
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(answer->isOK(), c.status == 200);
    }
}

TEST(WebClient, SendsAnHonestUserAgentUnlessTheCallerNamesAnother)
{
    WebClientFixture f;
    f.server.answer(QStringLiteral("/a"), FakeHttpServer::Reply::ok("{}"));
    ASSERT_TRUE(f.fetch(f.at(QStringLiteral("/a"))));
    ASSERT_TRUE(f.fetch(f.at(QStringLiteral("/a")), {}, QStringLiteral("Custom/2")));
    ASSERT_EQ(f.server.requests().size(), 2);
    EXPECT_EQ(f.server.requests()[0].header("User-Agent"), QByteArray("Quillmaren/") + QUILLMAREN_VERSION);
    EXPECT_EQ(f.server.requests()[0].method, "GET");
    EXPECT_EQ(f.server.requests()[1].header("User-Agent"), "Custom/2");
}

TEST(WebClient, BodiesOverTheLimitAreRefusedWhetherAnnouncedOrNot)
{
    for (bool announced : {true, false}) {
        WebClientFixture f;
        f.server.answer(QStringLiteral("/big"), FakeHttpServer::Reply::filler(50 * 1024 * 1024, announced));
        const auto answer = f.fetch(f.at(QStringLiteral("/big")));
        ASSERT_TRUE(answer) << announced;
        EXPECT_EQ(answer->failure, Failure::tooLarge) << announced;
        EXPECT_TRUE(answer->body.isEmpty());
        EXPECT_FALSE(answer->status);
    }
    // Exactly at the limit is fine.
    WebClientFixture f;
    f.server.answer(QStringLiteral("/edge"), FakeHttpServer::Reply::filler(1000));
    const auto answer = f.fetch(f.at(QStringLiteral("/edge")), WebClient::Limits{30, 1000});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->failure, Failure::none);
    EXPECT_EQ(answer->body.size(), 1000);
}

// A server that does not wait for its client, while the main thread is busy elsewhere for a
// moment (drawing, say): the body is refused once it passes the limit, and no more of it is taken
// from the connection than the limit and a buffer's worth, wherever the body would end (here
// after a gigabyte) and however it is framed.
TEST(WebClient, AFloodingBodyIsCutOffHavingTakenLittleMoreThanTheLimit)
{
    constexpr qint64 limit = 1024 * 1024;
    // What the connection itself may hold besides: the kernel's buffers on either side.
    constexpr qint64 slack = 8 * 1024 * 1024;
    for (bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "chunked" : "until the connection closes");
        WebClientFixture f;
        f.server.answer(QStringLiteral("/flood"), FakeHttpServer::Reply::flooding(1024LL * 1024 * 1024, chunked));
        std::optional<WebResponse> answer;
        WebRequest request = f.web.get(f.at(QStringLiteral("/flood")), WebClient::Limits{30, limit},
                                       [&](WebResponse response) { answer = std::move(response); });
        ASSERT_TRUE(f.server.waitForRequests(1));
        QThread::msleep(500); // the main thread busy while the body pours in
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->failure, Failure::tooLarge);
        EXPECT_TRUE(answer->body.isEmpty());
        // The connection is closed, so the count is final.
        ASSERT_TRUE(waitUntil([&] { return f.server.floodsRunning() == 0; }));
        EXPECT_LT(f.server.bodyBytesSent(), limit + slack);
    }
}

TEST(WebClient, ADroppedConnectionIsATransportFailure)
{
    WebClientFixture f;
    f.server.answer(QStringLiteral("/drop"), FakeHttpServer::Reply::dropped());
    const auto answer = f.fetch(f.at(QStringLiteral("/drop")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->failure, Failure::transport);
    EXPECT_FALSE(answer->status);
}

TEST(WebClient, ASlowAnswerTimesOutInVirtualTime)
{
    WebClientFixture f;
    f.server.answer(QStringLiteral("/slow"), FakeHttpServer::Reply::ok("{}").heldBack());
    std::optional<WebResponse> answer;
    WebRequest request = f.web.get(f.at(QStringLiteral("/slow")), WebClient::Limits{10, 1024},
                                   [&](WebResponse response) { answer = std::move(response); });
    ASSERT_TRUE(f.server.waitForRequests(1));
    f.time.advance(9.9);
    EXPECT_FALSE(answer);
    f.time.advance(0.1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->failure, Failure::timedOut);
    // The late answer changes nothing.
    f.server.releaseAll();
    QTest::qWait(0);
    EXPECT_EQ(answer->failure, Failure::timedOut);
}

TEST(WebClient, ACancelledRequestNeverAnswers)
{
    WebClientFixture f;
    f.server.answer(QStringLiteral("/held"), FakeHttpServer::Reply::ok("{}").heldBack());
    int answers = 0;
    {
        WebRequest request = f.web.get(f.at(QStringLiteral("/held")), {}, [&](WebResponse) { ++answers; });
        ASSERT_TRUE(f.server.waitForRequests(1));
        EXPECT_TRUE(request.isPending());
    } // dropped
    f.server.releaseAll();
    f.time.advance(60);
    // A second request goes through, so the first had every chance to answer.
    f.server.answer(QStringLiteral("/held"), FakeHttpServer::Reply::ok("{}"));
    ASSERT_TRUE(f.fetch(f.at(QStringLiteral("/held"))));
    EXPECT_EQ(answers, 0);
}

// Qt keeps a few connections to a host and lets further requests wait for one. However long the
// requests before it take, a request has its whole time limit once it goes out, and no more.
TEST(WebClient, RequestsBeyondTheHostsConnectionsHaveTheirWholeTimeLimit)
{
    constexpr int connections = WebClient::connectionsPerHost;
    WebClientFixture f;
    f.server.answer(QStringLiteral("/slow"), FakeHttpServer::Reply::ok("{}").heldBack());
    std::vector<std::optional<WebResponse>> answers(2 * connections);
    std::vector<WebRequest> requests;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        requests.push_back(f.web.get(f.at(QStringLiteral("/slow")), WebClient::Limits{10, 1024},
                                     [&answers, i](WebResponse response) { answers[i] = std::move(response); }));
    }
    const auto answered = [&] {
        return static_cast<int>(std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.has_value(); }));
    };

    // The first ones answer in 9 of their 10 seconds, and the others go out.
    ASSERT_TRUE(f.server.waitForRequests(connections));
    f.time.advance(9);
    f.server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return answered() == connections; }));
    ASSERT_TRUE(f.server.waitForRequests(2 * connections));

    // The others, 18 s after they were made, are 9 s out: all but the last answer in time.
    f.time.advance(9);
    for (int i = 0; i < connections - 1; ++i)
        ASSERT_TRUE(f.server.release());
    ASSERT_TRUE(waitUntil([&] { return answered() >= 2 * connections - 1; }));
    f.time.advance(1);
    for (int i = 0; i < 2 * connections - 1; ++i) {
        ASSERT_TRUE(answers[i]) << i;
        EXPECT_TRUE(answers[i]->isOK()) << i;
    }
    ASSERT_TRUE(answers.back());
    EXPECT_EQ(answers.back()->failure, Failure::timedOut);
}

// However a request to a busy host ends, the next one waiting goes out in its place.
TEST(WebClient, EveryWayARequestEndsLetsTheNextOneOut)
{
    struct Case {
        const char* name;
        std::function<void(WebClientFixture&, std::vector<WebRequest>&)> end;
    };
    const Case cases[] = {
        {"answered", [](WebClientFixture& f, std::vector<WebRequest>&) { f.server.releaseAll(); }},
        {"timed out", [](WebClientFixture& f, std::vector<WebRequest>&) { f.time.advance(10); }},
        {"cancelled", [](WebClientFixture&, std::vector<WebRequest>& busy) { busy.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebClientFixture f;
        f.server.answer(QStringLiteral("/held"), FakeHttpServer::Reply::ok("{}").heldBack());
        f.server.answer(QStringLiteral("/next"), FakeHttpServer::Reply::ok("{}"));
        std::vector<WebRequest> busy;
        for (int i = 0; i < WebClient::connectionsPerHost; ++i)
            busy.push_back(f.web.get(f.at(QStringLiteral("/held")), WebClient::Limits{10, 1024}, [](WebResponse) {}));
        std::optional<WebResponse> next;
        WebRequest waiting = f.web.get(f.at(QStringLiteral("/next")), WebClient::Limits{10, 1024},
                                       [&](WebResponse response) { next = std::move(response); });
        ASSERT_TRUE(f.server.waitForRequests(WebClient::connectionsPerHost));
        c.end(f, busy);
        ASSERT_TRUE(waitUntil([&] { return next.has_value(); }));
        EXPECT_TRUE(next->isOK());
    }
}

TEST(WebClient, ARequestCancelledWhileWaitingForItsTurnNeverGoesOut)
{
    WebClientFixture f;
    f.server.answer(QStringLiteral("/held"), FakeHttpServer::Reply::ok("{}").heldBack());
    f.server.answer(QStringLiteral("/dropped"), FakeHttpServer::Reply::ok("{}"));
    f.server.answer(QStringLiteral("/later"), FakeHttpServer::Reply::ok("{}"));
    std::vector<WebRequest> busy;
    for (int i = 0; i < WebClient::connectionsPerHost; ++i)
        busy.push_back(f.web.get(f.at(QStringLiteral("/held")), {}, [](WebResponse) {}));
    int droppedAnswers = 0;
    {
        WebRequest dropped = f.web.get(f.at(QStringLiteral("/dropped")), {}, [&](WebResponse) { ++droppedAnswers; });
        EXPECT_TRUE(dropped.isPending());
    }
    std::optional<WebResponse> later;
    WebRequest waiting = f.web.get(f.at(QStringLiteral("/later")), {},
                                   [&](WebResponse response) { later = std::move(response); });
    ASSERT_TRUE(f.server.waitForRequests(WebClient::connectionsPerHost));
    f.server.releaseAll();
    // The request made after it has gone out and answered, so its turn has come and gone.
    ASSERT_TRUE(waitUntil([&] { return later.has_value(); }));
    EXPECT_TRUE(later->isOK());
    EXPECT_EQ(f.server.requestCount(QStringLiteral("/dropped")), 0);
    EXPECT_EQ(droppedAnswers, 0);
}

TEST(WebClient, EveryHostHasConnectionsOfItsOwn)
{
    WebClientFixture f;
    f.server.answer(QStringLiteral("/held"), FakeHttpServer::Reply::ok("{}").heldBack());
    std::vector<WebRequest> busy;
    for (int i = 0; i < WebClient::connectionsPerHost; ++i)
        busy.push_back(f.web.get(f.at(QStringLiteral("/held")), {}, [](WebResponse) {}));
    ASSERT_TRUE(f.server.waitForRequests(WebClient::connectionsPerHost));

    // Another port of the same machine.
    FakeHttpServer other;
    other.answer(QStringLiteral("/now"), FakeHttpServer::Reply::ok("{}"));
    QUrl elsewhere = other.url();
    elsewhere.setPath(QStringLiteral("/now"));
    const auto answer = f.fetch(elsewhere);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isOK());
    f.server.releaseAll();
}

TEST(WebClient, OnlyHttpsAndLocalHttpMayBeReached)
{
    struct Case {
        const char* url;
        bool permitted;
    };
    for (const Case& c : {Case{"https://api.example.com/v1", true}, Case{"http://127.0.0.1:8080", true},
                          Case{"http://localhost/x", true}, Case{"http://[::1]:99/", true},
                          Case{"http://127.3.4.5/", true}, Case{"http://api.example.com/v1", false},
                          Case{"http://192.168.1.2/", false}, Case{"ftp://127.0.0.1/", false},
                          Case{"file:///etc/passwd", false}, Case{"about:blank", false}, Case{"https:///nohost", false},
                          Case{"", false}}) {
        EXPECT_EQ(WebClient::isPermitted(QUrl(QString::fromLatin1(c.url))), c.permitted) << c.url;
    }

    // A refused address is answered like any failure, and nothing is sent.
    WebClientFixture f;
    const auto answer = f.fetch(QUrl(QStringLiteral("http://example.com/")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->failure, Failure::notPermitted);
    EXPECT_TRUE(f.server.requests().isEmpty());
}

TEST(WebClient, TheBaseAddressIsTheEnvironmentThenTheSettingThenTheDefault)
{
    struct Case {
        const char* environment; // null: unset
        const char* setting;
        std::optional<QString> expected;
    };
    const QUrl fallback(QStringLiteral("https://service.example.com"));
    for (const Case& c : {
             Case{nullptr, "", fallback.toString()},
             Case{nullptr, "https://mirror.example.org", QStringLiteral("https://mirror.example.org")},
             Case{"http://127.0.0.1:4000", "https://mirror.example.org", QStringLiteral("http://127.0.0.1:4000")},
             Case{"", "https://mirror.example.org", QStringLiteral("https://mirror.example.org")},
             // A chosen address that may not be reached is not replaced by another: nothing is sent.
             Case{"http://evil.example.com", "", std::nullopt},
             Case{nullptr, "not a url at all", std::nullopt},
         }) {
        if (c.environment)
            qputenv("QUILLMAREN_TEST_BASE_URL", c.environment);
        else
            qunsetenv("QUILLMAREN_TEST_BASE_URL");
        const auto base = WebClient::baseAddress("QUILLMAREN_TEST_BASE_URL", QString::fromLatin1(c.setting), fallback);
        EXPECT_EQ(base ? std::optional(base->toString()) : std::nullopt, c.expected)
            << (c.environment ? c.environment : "(unset)") << " / " << c.setting;
    }
    qunsetenv("QUILLMAREN_TEST_BASE_URL");
}
