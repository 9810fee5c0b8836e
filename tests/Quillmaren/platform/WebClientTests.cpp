#include "FakeHttpServer.hpp"
#include "ManualScheduler.hpp"
#include "platform/WebClient.hpp"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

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
