#include "ManualScheduler.hpp"
#include "platform/linux/FeedSoftwareUpdater.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A feed whose answer the test sets; requests are recorded and answered at once.
struct FeedSoftwareUpdaterFixture {
    TemporaryHome home;
    ManualScheduler scheduler;
    std::optional<QByteArray> answer = QByteArray(R"({"version":"0.9.0","displayVersion":"0.9 Beta","url":"https://example.org/0.9"})");
    QList<QUrl> requests;
    QList<AvailableUpdate> shown;
    std::function<void()> closeShown;
    int upToDate = 0;
    int errors = 0;
    bool inFocus = false;
    FeedSoftwareUpdater* updater = nullptr;
    std::unique_ptr<UpdaterService> service;

    FeedSoftwareUpdaterFixture()
    {
        UserDefaults::standard().setValue(FeedSoftwareUpdater::feedKey, QStringLiteral("https://updates.example.org/feed.json"));
        FeedSoftwareUpdater::Interface interface;
        interface.showUpdate = [this](const AvailableUpdate& update, std::function<void()> closed) {
            shown.append(update);
            closeShown = std::move(closed);
        };
        interface.showUpToDate = [this] { ++upToDate; };
        interface.showError = [this] { ++errors; };
        interface.isInImmediateFocus = [this] { return inFocus; };
        auto fetch = [this](const QUrl& url, std::function<void(std::optional<QByteArray>)> done) {
            requests.append(url);
            done(answer);
        };
        auto owned = std::make_unique<FeedSoftwareUpdater>(UpdaterService::settingsIn(UserDefaults::standard()), scheduler,
                                                           "Quillmaren", "0.1.0", fetch, interface);
        updater = owned.get();
        service = std::make_unique<UpdaterService>(std::move(owned));
        QCoreApplication::processEvents();
    }

    std::optional<QString> reminder()
    {
        QCoreApplication::processEvents();
        return service->availableVersion();
    }
};

} // namespace

TEST(FeedSoftwareUpdater, AScheduledCheckOutOfFocusLeavesAReminder)
{
    FeedSoftwareUpdaterFixture f;
    EXPECT_TRUE(f.service->canCheckForUpdates());
    EXPECT_TRUE(f.service->automaticallyChecks());
    f.scheduler.advance(FeedSoftwareUpdater::firstCheckDelay - 1);
    EXPECT_TRUE(f.requests.isEmpty());
    f.scheduler.advance(1);
    ASSERT_EQ(f.requests.size(), 1);
    EXPECT_EQ(f.requests.front(), QUrl("https://updates.example.org/feed.json"));
    EXPECT_TRUE(f.shown.isEmpty());
    EXPECT_EQ(f.reminder(), QString("0.9 Beta"));

    // The user checks from the menu: the update is shown, and the reminder goes.
    f.service->controller()->checkForUpdates();
    ASSERT_EQ(f.shown.size(), 1);
    EXPECT_EQ(f.shown.front().infoURL, QUrl("https://example.org/0.9"));
    EXPECT_EQ(f.reminder(), std::nullopt);
    f.closeShown();
    EXPECT_EQ(f.reminder(), std::nullopt);

    // Then once a day.
    f.scheduler.advance(FeedSoftwareUpdater::checkInterval);
    EXPECT_EQ(f.requests.size(), 3);
}

TEST(FeedSoftwareUpdater, InFocusTheUpdateIsShownAtOnce)
{
    FeedSoftwareUpdaterFixture f;
    f.inFocus = true;
    f.scheduler.advance(FeedSoftwareUpdater::firstCheckDelay);
    EXPECT_EQ(f.shown.size(), 1);
    EXPECT_EQ(f.reminder(), std::nullopt);
}

TEST(FeedSoftwareUpdater, UserChecksReportTheirOutcome)
{
    const struct {
        const char* why;
        std::optional<QByteArray> answer;
        int shown, upToDate, errors;
    } cases[] = {
        {"newer", QByteArray(R"({"version":"0.10"})"), 1, 0, 0},
        {"same version", QByteArray(R"({"version":"0.1.0","url":"https://example.org"})"), 0, 1, 0},
        {"older", QByteArray(R"({"version":"0.0.9"})"), 0, 1, 0},
        {"no version number", QByteArray(R"({"version":"latest"})"), 0, 1, 0},
        {"not a feed", QByteArray(R"(["0.2"])"), 0, 0, 1},
        {"not JSON", QByteArray("<rss/>"), 0, 0, 1},
        {"network failure", std::nullopt, 0, 0, 1},
    };
    for (const auto& c : cases) {
        FeedSoftwareUpdaterFixture f;
        f.answer = c.answer;
        f.service->controller()->checkForUpdates();
        EXPECT_EQ(f.shown.size(), c.shown) << c.why;
        EXPECT_EQ(f.upToDate, c.upToDate) << c.why;
        EXPECT_EQ(f.errors, c.errors) << c.why;
        EXPECT_EQ(f.reminder(), std::nullopt) << c.why;
        EXPECT_TRUE(f.service->canCheckForUpdates()) << c.why;
    }
}

// The messages close like any window, the update's too (it has a second button, for the download
// page): a window that refuses to close would also refuse every quit that asks the windows first.
TEST(FeedSoftwareUpdater, EveryMessageClosesLikeAnyWindow)
{
    TemporaryHome home;
    UserDefaults::standard().setValue(FeedSoftwareUpdater::feedKey, QStringLiteral("https://updates.example.org/feed.json"));
    ManualScheduler scheduler;
    const struct {
        const char* why;
        std::optional<QByteArray> answer;
    } cases[] = {
        {"an update with its page", QByteArray(R"({"version":"0.9.0","url":"https://example.org/0.9"})")},
        {"up to date", QByteArray(R"({"version":"0.1.0"})")},
        {"no answer", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto fetch = [&](const QUrl&, std::function<void(std::optional<QByteArray>)> done) { done(c.answer); };
        UpdaterService service(std::make_unique<FeedSoftwareUpdater>(UpdaterService::settingsIn(UserDefaults::standard()),
                                                                      scheduler, "Quillmaren", "0.1.0", fetch));
        service.controller()->checkForUpdates();
        QPointer<QMessageBox> message;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                    message = box;
            }
            return !message.isNull();
        }));
        EXPECT_TRUE(message->close()) << "the message refused to close";
        EXPECT_TRUE(QTest::qWaitFor([&] { return message.isNull(); })) << "closed messages go";
    }
}

TEST(FeedSoftwareUpdater, OnlyASafeFeedIsFetchedAndOnlyAWebPageOffered)
{
    const struct {
        const char* feed;
        bool fetched;
    } feeds[] = {
        {"https://updates.example.org/feed.json", true}, {"http://127.0.0.1:8080/feed.json", true},
        {"http://localhost/feed.json", true},            {"http://example.org/feed.json", false},
        {"file:///etc/passwd", false},                   {"ftp://example.org/feed", false},
        {"not a url", false},
    };
    for (const auto& feed : feeds) {
        FeedSoftwareUpdaterFixture f;
        UserDefaults::standard().setValue(FeedSoftwareUpdater::feedKey, QString(feed.feed));
        f.service->controller()->checkForUpdates();
        EXPECT_EQ(f.requests.size(), feed.fetched ? 1 : 0) << feed.feed;
        EXPECT_EQ(f.errors, feed.fetched ? 0 : 1) << feed.feed;
    }

    const auto offered = [](const char* url) {
        const QByteArray feed = QByteArray(R"({"version":"9","url":")") + url + "\"}";
        return FeedSoftwareUpdater::newerUpdate(feed, "1.0")->infoURL;
    };
    EXPECT_EQ(offered("https://example.org/download"), QUrl("https://example.org/download"));
    EXPECT_EQ(offered("http://example.org/download"), QUrl());
    EXPECT_EQ(offered("file:///usr/bin/evil"), QUrl());
    EXPECT_EQ(offered("javascript:alert(1)"), QUrl());
}

TEST(FeedSoftwareUpdater, WithoutAFeedNothingIsEverFetched)
{
    FeedSoftwareUpdaterFixture f;
    UserDefaults::standard().remove(FeedSoftwareUpdater::feedKey);
    f.scheduler.advance(FeedSoftwareUpdater::firstCheckDelay + 2 * FeedSoftwareUpdater::checkInterval);
    f.service->controller()->checkForUpdates();
    EXPECT_TRUE(f.requests.isEmpty());
}

TEST(FeedSoftwareUpdater, TurningAutomaticChecksOffStopsTheSchedule)
{
    FeedSoftwareUpdaterFixture f;
    f.service->setAutomaticallyChecks(false);
    EXPECT_FALSE(UserDefaults::standard().boolValue(FeedSoftwareUpdater::automaticKey, true));
    f.scheduler.advance(2 * FeedSoftwareUpdater::checkInterval);
    EXPECT_TRUE(f.requests.isEmpty());
    f.service->setAutomaticallyChecks(true);
    f.scheduler.advance(FeedSoftwareUpdater::firstCheckDelay);
    EXPECT_EQ(f.requests.size(), 1);
}

namespace {

// Answers every request on `address` (127.0.0.1) with `body`, or with a redirect to `location`,
// and keeps the request text.
class FeedServer {
public:
    explicit FeedServer(QByteArray body, QString location = {},
                        const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
        : m_body(std::move(body)), m_location(std::move(location))
    {
        EXPECT_TRUE(m_server.listen(address));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                if (!m_location.isEmpty())
                    socket->write("HTTP/1.1 302 Found\r\nLocation: " + m_location.toUtf8()
                                  + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                else
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                                  "Content-Length: "
                                  + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/feed.json").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }

    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_body;
    QString m_location;
};

struct NetworkOutcome {
    int shown = 0;
    int errors = 0;
    int upToDate = 0;
    bool done() const { return shown + errors + upToDate > 0; }
};

NetworkOutcome checkAgainst(FeedServer& server)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    NetworkOutcome outcome;
    FeedSoftwareUpdater::Interface interface;
    interface.showUpdate = [&](const AvailableUpdate&, std::function<void()>) { ++outcome.shown; };
    interface.showUpToDate = [&] { ++outcome.upToDate; };
    interface.showError = [&] { ++outcome.errors; };
    UserDefaults::standard().setValue(FeedSoftwareUpdater::feedKey, server.url());
    FeedSoftwareUpdater updater(UpdaterService::settingsIn(UserDefaults::standard()), scheduler, "Quillmaren", "0.1.0",
                                {}, interface);
    updater.start(nullptr);
    updater.checkForUpdates();
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.done(); }, 10000));
    return outcome;
}

} // namespace

TEST(FeedSoftwareUpdater, FetchesTheFeedOverTheNetwork)
{
    FeedServer server(R"({"version":"3.0"})");
    const NetworkOutcome outcome = checkAgainst(server);
    EXPECT_EQ(outcome.shown, 1);
    EXPECT_TRUE(server.request.startsWith("GET /feed.json"));
    EXPECT_TRUE(server.request.contains("User-Agent: Quillmaren/")) << server.request.toStdString();
}

TEST(FeedSoftwareUpdater, AnOversizedFeedIsRefused)
{
    FeedServer server(R"({"version":"3.0","pad":")" + QByteArray(FeedSoftwareUpdater::maximumFeedSize, 'x') + "\"}");
    const NetworkOutcome outcome = checkAgainst(server);
    EXPECT_EQ(outcome.shown, 0);
    EXPECT_EQ(outcome.errors, 1);
}

TEST(FeedSoftwareUpdater, ARedirectIsFollowedOnlyWhereAFeedMayBe)
{
    // To another port of this machine: still a feed this machine may serve over plain http.
    FeedServer target(R"({"version":"3.0"})");
    FeedServer hop({}, target.url());
    EXPECT_EQ(checkAgainst(hop).shown, 1);
    EXPECT_TRUE(target.request.startsWith("GET /feed.json"));

    // To plain http on another host: refused before anything is sent there.
    QHostAddress elsewhere;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            elsewhere = address;
    }
    if (elsewhere.isNull())
        GTEST_SKIP() << "this machine has no address but loopback";
    FeedServer stranger(R"({"version":"3.0"})", {}, QHostAddress(QHostAddress::AnyIPv4));
    FeedServer leading({}, QStringLiteral("http://%1:%2/feed.json").arg(elsewhere.toString()).arg(stranger.port()));
    const NetworkOutcome outcome = checkAgainst(leading);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.shown, 0);
    EXPECT_TRUE(stranger.request.isEmpty()) << stranger.request.toStdString();
}
