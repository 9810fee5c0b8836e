// The real program with its web services pointed at a local server through the environment: each
// tool page asks that server (and no other) and shows what it answered, read off the screen with
// the program's text recognition. A picture of each page is kept in the build folder's gallery
// (x11-*.png), to be looked at.
#include "FakeHttpServer.hpp"
#include "ScreenPictures.hpp"
#include "ScreenText.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int webPatience = 15000; // ms; for a loaded machine, never a timing assertion

QByteArray forecastBody()
{
    return R"({"timezone":"Europe/Berlin",
        "current":{"temperature_2m":27.4,"apparent_temperature":29.6,"weather_code":0,"wind_speed_10m":9.8,"is_day":1},
        "daily":{"time":["2024-06-10","2024-06-11","2024-06-12"],"weather_code":[0,3,61],
                 "temperature_2m_max":[28,24,19],"temperature_2m_min":[17,15,12]}})";
}

QByteArray chartBody(const QString& symbol, double price)
{
    return QStringLiteral(R"({"chart":{"result":[{"meta":{"symbol":"%1","currency":"USD","regularMarketPrice":%2,
        "chartPreviousClose":120,"longName":"%1 Testing Corp"},"timestamp":[1718026200,1718026500,1718026800],
        "indicators":{"quote":[{"close":[120,122.5,%2]}]}}],"error":null}})")
        .arg(symbol)
        .arg(price)
        .toUtf8();
}

QByteArray ratesBody()
{
    return QStringLiteral(R"({"result":"success","base_code":"USD","time_last_update_unix":%1,
        "rates":{"USD":1,"EUR":0.5,"GBP":0.25}})")
        .arg(QDateTime::currentSecsSinceEpoch() - 7200)
        .toUtf8();
}

// The program's files for a start on `tool`'s page, past the first-run flow.
void prepareWebHome(const QString& tool, const QString& converterCategory = {})
{
    UserDefaults defaults(App::configDirectory() + QStringLiteral("/Quillmaren.conf"));
    defaults.setValue(QStringLiteral("hasCompletedOnboarding"), true);
    if (!converterCategory.isEmpty())
        defaults.setValue(QStringLiteral("converterCategory"), converterCategory);
    defaults.sync();
    QString error;
    ASSERT_TRUE(AtomicFile::write(App::supportDirectory() + QStringLiteral("/Config/selectedTool"),
                                  '"' + tool.toUtf8() + '"', &error))
        << error.toStdString();
    ASSERT_TRUE(AtomicFile::write(App::supportDirectory() + QStringLiteral("/Weather/place.json"),
                                  R"({"name":"Testville","latitude":52.5,"longitude":13.25})", &error))
        << error.toStdString();
}

// Waits until the panel is drawn and has stopped changing (its animations over), and keeps a
// picture of it.
void keepWebPicture(const QString& name)
{
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), name, webPatience);
}

// The panel's text once it shows every one of `expected`; what was read last otherwise.
QString panelTextShowing(const QStringList& expected)
{
    return ScreenText::waitFor(
        ScreenText::panelArea(),
        [&](const QString& text) {
            return std::all_of(expected.begin(), expected.end(), [&](const QString& part) { return text.contains(part); });
        },
        webPatience);
}

#define EXPECT_SHOWN(text, part) EXPECT_TRUE((text).contains(part)) << "read: " << (text).toStdString()

struct RunningProgram {
    QProcess process;

    explicit RunningProgram(const QUrl& server)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QUILLMAREN_WEATHER_URL", "QUILLMAREN_GEOCODING_URL", "QUILLMAREN_STOCKS_URL",
                                 "QUILLMAREN_EXCHANGE_RATES_URL"})
            environment.insert(QString::fromLatin1(name), server.toString());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Tesseract reads these pages' small grey texts reliably only as OpenGL draws them; under
        // Xvfb the program would otherwise choose the software renderer.
        process.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--graphics=opengl")});
    }
    ~RunningProgram()
    {
        process.terminate();
        if (!process.waitForFinished(webPatience))
            process.kill();
    }
};

const QByteArray userAgent = QByteArray("Quillmaren/") + QUILLMAREN_VERSION;

} // namespace

TEST(WebToolsX11, TheWeatherPageShowsTheLocalForecast)
{
    TemporaryHome home;
    FakeHttpServer server;
    server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(forecastBody()));
    prepareWebHome(QStringLiteral("weather"));
    RunningProgram program(server.url());
    ASSERT_TRUE(program.process.waitForStarted(webPatience));

    ASSERT_TRUE(server.waitForRequests(1, webPatience));
    const auto& request = server.requests().at(0);
    EXPECT_EQ(request.path, QStringLiteral("/v1/forecast"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("latitude")), QStringLiteral("52.5"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("longitude")), QStringLiteral("13.25"));
    EXPECT_EQ(request.header("User-Agent"), userAgent);
    const QString shown = panelTextShowing({"27°", "Testville"});
    EXPECT_SHOWN(shown, "27°");
    EXPECT_SHOWN(shown, "Testville");
    keepWebPicture(QStringLiteral("weather"));
    EXPECT_EQ(program.process.state(), QProcess::Running);
}

TEST(WebToolsX11, TheStocksPageShowsTheLocalQuotes)
{
    TemporaryHome home;
    FakeHttpServer server;
    for (const char* symbol : {"AAPL", "MSFT", "NVDA", "^GSPC"}) {
        server.answer(QStringLiteral("/v8/finance/chart/") + QString::fromLatin1(symbol),
                      FakeHttpServer::Reply::ok(chartBody(QString::fromLatin1(symbol), 123.45)));
    }
    prepareWebHome(QStringLiteral("stocks"));
    RunningProgram program(server.url());
    ASSERT_TRUE(program.process.waitForStarted(webPatience));

    ASSERT_TRUE(server.waitForRequests(4, webPatience));
    for (const auto& request : server.requests()) {
        EXPECT_TRUE(request.path.startsWith(QStringLiteral("/v8/finance/chart/"))) << request.path.toStdString();
        EXPECT_EQ(request.query.toString(), QStringLiteral("interval=5m&range=1d"));
        EXPECT_EQ(request.header("User-Agent"), userAgent);
    }
    const QString shown = panelTextShowing({"123.45", "AAPL"});
    EXPECT_SHOWN(shown, "123.45");
    EXPECT_SHOWN(shown, "AAPL");
    keepWebPicture(QStringLiteral("stocks"));
}

TEST(WebToolsX11, TheConverterConvertsWithTheLocalRates)
{
    TemporaryHome home;
    FakeHttpServer server;
    server.answer(QStringLiteral("/v6/latest/USD"), FakeHttpServer::Reply::ok(ratesBody()));
    prepareWebHome(QStringLiteral("converter"), QStringLiteral("currency"));
    RunningProgram program(server.url());
    ASSERT_TRUE(program.process.waitForStarted(webPatience));

    ASSERT_TRUE(server.waitForRequests(1, webPatience));
    EXPECT_EQ(server.requests().at(0).target, "/v6/latest/USD");
    EXPECT_EQ(server.requests().at(0).header("User-Agent"), userAgent);
    // 1 USD = 0.5 EUR: the amount, both currencies and the result.
    const QString shown = panelTextShowing({"US Dollar (USD)", "Euro (EUR)", "0.5"});
    EXPECT_SHOWN(shown, "US Dollar (USD)");
    EXPECT_SHOWN(shown, "Euro (EUR)");
    // The amount and the result share a row, the swap button between them.
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("(^|\\n)1 .*\\b0\\.5($|\\n)"))))
        << "read: " << shown.toStdString();
    keepWebPicture(QStringLiteral("converter"));
    // Saved for the next start.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QFile::exists(App::supportDirectory() + QStringLiteral("/Converter/rates.json")); }, webPatience));
}
