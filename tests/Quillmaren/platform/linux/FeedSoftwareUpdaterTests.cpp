#include "ManualScheduler.hpp"
#include "platform/linux/FeedSoftwareUpdater.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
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
        {"no version number", QByteArray(R"({"version":"latest"})"), 0, 0, 1},
        {"a number too large to count", QByteArray(R"({"version":"99999999999999999999999.1"})"), 0, 0, 1},
        {"a number with a tail", QByteArray(R"({"version":"0.2-beta"})"), 0, 0, 1},
        {"an empty version", QByteArray(R"({"version":""})"), 0, 0, 1},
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

namespace {

// The real message windows, for checks from the menu against a feed of the test's.
struct RealMessages {
    TemporaryHome home;
    ManualScheduler scheduler;

    RealMessages()
    {
        UserDefaults::standard().setValue(FeedSoftwareUpdater::feedKey, QStringLiteral("https://updates.example.org/feed.json"));
    }

    // What a check shows when the feed answers `answer`: the message (null when none showed), and
    // the updater that lives as long as it.
    struct Shown {
        std::unique_ptr<UpdaterService> service;
        QPointer<QMessageBox> box;
    };
    Shown check(std::optional<QByteArray> answer)
    {
        auto fetch = [answer](const QUrl&, std::function<void(std::optional<QByteArray>)> done) { done(answer); };
        Shown shown;
        shown.service = std::make_unique<UpdaterService>(std::make_unique<FeedSoftwareUpdater>(
            UpdaterService::settingsIn(UserDefaults::standard()), scheduler, "Quillmaren", "0.1.0", fetch));
        shown.service->controller()->checkForUpdates();
        (void)QTest::qWaitFor([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                    shown.box = box;
            }
            return !shown.box.isNull();
        });
        return shown;
    }
};

} // namespace

// The messages close like any window, the update's too (it has a second button, for the download
// page): a window that refuses to close would also refuse every quit that asks the windows first.
TEST(FeedSoftwareUpdater, EveryMessageClosesLikeAnyWindow)
{
    RealMessages messages;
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
        const RealMessages::Shown shown = messages.check(c.answer);
        const QPointer<QMessageBox> message = shown.box;
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->close()) << "the message refused to close";
        EXPECT_TRUE(QTest::qWaitFor([&] { return message.isNull(); })) << "closed messages go";
    }
}

// Whatever length or lines a feed gives its version, the update's message fits on the screen,
// its buttons included, and the menu shows the version on one short line.
TEST(FeedSoftwareUpdater, AnUpdateMessageFitsTheScreenWhateverTheFeedSays)
{
    RealMessages messages;
    const struct {
        const char* why;
        QByteArray feed;
        QString shown;
    } cases[] = {
        {"a long display version",
         R"({"version":"9","displayVersion":")" + QByteArray(60000, 'x') + R"(","url":"https://example.org/9"})",
         QString(FeedSoftwareUpdater::maximumShownVersionLength - 1, u'x') + QChar(0x2026)},
        {"a long version of its own", R"({"version":")" + QByteArray("1.").repeated(30000) + "1\"}", {}},
        {"a display version of many lines",
         R"({"version":"9","displayVersion":"9)" + QByteArray(20000, '\n').replace("\n", "\\n") + R"(.0"})",
         QStringLiteral("9 .0")},
        {"one line of emoji", R"({"version":"9","displayVersion":")" + QStringLiteral("😀").repeated(30000).toUtf8() + "\"}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<AvailableUpdate> update = FeedSoftwareUpdater::newerUpdate(c.feed, "0.1.0");
        ASSERT_TRUE(update);
        EXPECT_LE(update->displayVersion.size(), FeedSoftwareUpdater::maximumShownVersionLength);
        EXPECT_FALSE(update->displayVersion.contains(u'\n'));
        EXPECT_FALSE(update->displayVersion.back().isHighSurrogate()) << "half a character";
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(update->displayVersion, c.shown);
        }

        const RealMessages::Shown shown = messages.check(c.feed);
        const QPointer<QMessageBox> message = shown.box;
        ASSERT_TRUE(message);
        const QRect screen = message->screen()->availableGeometry();
        EXPECT_LE(message->width(), screen.width());
        EXPECT_LE(message->height(), screen.height());
        EXPECT_TRUE(message->text().contains(update->displayVersion));
        // No word of the text is wider than its label: nothing is cut.
        const auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        const QFontMetrics metrics(label->font());
        for (const QString& word : message->text().split(u' '))
            EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width()) << "a word cut";
        for (QAbstractButton* button : message->buttons())
            EXPECT_LE(button->mapTo(message, QPoint(button->width(), 0)).x(), screen.width()) << "a button off the screen";
        message->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return message.isNull(); }));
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
