// The real program with its web services pointed at a local server through the environment: each
// tool page asks that server (and no other) and shows what it answered, read from the program's
// accessibility tree. A picture of each page is kept in the build folder's gallery (x11-*.png), to
// be looked at.
#include "FakeHttpServer.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "ScreenText.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QProcessEnvironment>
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

// The program's environment: every web service at the local server.
QProcessEnvironment webEnvironment(const QUrl& server)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QUILLMAREN_WEATHER_URL", "QUILLMAREN_GEOCODING_URL", "QUILLMAREN_STOCKS_URL",
                             "QUILLMAREN_EXCHANGE_RATES_URL"})
        environment.insert(QString::fromLatin1(name), server.toString());
    return environment;
}

// Waits until an item named `name` (with `role`, when given) is on screen.
bool showsNamed(ProgramUnderTest& program, const QString& name, const QString& role = {})
{
    return ProgramPanel::waitForItem(program.tree(), AccessibleTree::named(name, role),
                                     QStringLiteral("\"%1\"").arg(name))
        .has_value();
}

const QByteArray userAgent = QByteArray("Quillmaren/") + QUILLMAREN_VERSION;

} // namespace

TEST(WebToolsX11, TheWeatherPageShowsTheLocalForecast)
{
    TemporaryHome home;
    FakeHttpServer server;
    server.answer(QStringLiteral("/v1/forecast"), FakeHttpServer::Reply::ok(forecastBody()));
    prepareWebHome(QStringLiteral("weather"));
    // Drawn with OpenGL: the one page whose picture is checked below.
    ProgramUnderTest program({QStringLiteral("--graphics=opengl")}, webEnvironment(server.url()));
    ASSERT_TRUE(program.started());

    ASSERT_TRUE(server.waitForRequests(1, webPatience));
    const auto& request = server.requests().at(0);
    EXPECT_EQ(request.path, QStringLiteral("/v1/forecast"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("latitude")), QStringLiteral("52.5"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("longitude")), QStringLiteral("13.25"));
    EXPECT_EQ(request.header("User-Agent"), userAgent);
    EXPECT_TRUE(showsNamed(program, QStringLiteral("27°"), QStringLiteral("label")));
    EXPECT_TRUE(showsNamed(program, QStringLiteral("Testville"), QStringLiteral("label")));
    // The picture is what this checks: the page the OpenGL renderer draws shows the temperature's
    // large digits and the place (read by text recognition, tolerant of how it reads the rest).
    QString read;
    EXPECT_TRUE(ScreenText::waitForEach(ScreenText::panelArea(), {QStringLiteral("27"), QStringLiteral("Testville")},
                                        webPatience, &read))
        << "the drawn page does not show the temperature and the place; text recognition read: " << read.toStdString();
    keepWebPicture(QStringLiteral("weather"));
    EXPECT_TRUE(program.isRunning());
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
    ProgramUnderTest program({}, webEnvironment(server.url()));
    ASSERT_TRUE(program.started());

    ASSERT_TRUE(server.waitForRequests(4, webPatience));
    for (const auto& request : server.requests()) {
        EXPECT_TRUE(request.path.startsWith(QStringLiteral("/v8/finance/chart/"))) << request.path.toStdString();
        EXPECT_EQ(request.query.toString(), QStringLiteral("interval=5m&range=1d"));
        EXPECT_EQ(request.header("User-Agent"), userAgent);
    }
    // The watch list's rows, by symbol, each with its price.
    const auto row = ProgramPanel::waitForItem(
        program.tree(),
        [](const AccessibleItem& item) { return item.name == QLatin1String("AAPL") && item.description == QLatin1String("123.45"); },
        QStringLiteral("AAPL's row at 123.45"));
    EXPECT_TRUE(row);
    keepWebPicture(QStringLiteral("stocks"));
}

TEST(WebToolsX11, TheConverterConvertsWithTheLocalRates)
{
    TemporaryHome home;
    FakeHttpServer server;
    server.answer(QStringLiteral("/v6/latest/USD"), FakeHttpServer::Reply::ok(ratesBody()));
    prepareWebHome(QStringLiteral("converter"), QStringLiteral("currency"));
    ProgramUnderTest program({}, webEnvironment(server.url()));
    ASSERT_TRUE(program.started());

    ASSERT_TRUE(server.waitForRequests(1, webPatience));
    EXPECT_EQ(server.requests().at(0).target, "/v6/latest/USD");
    EXPECT_EQ(server.requests().at(0).header("User-Agent"), userAgent);
    // 1 USD = 0.5 EUR: both currencies, the amount and the result.
    EXPECT_TRUE(showsNamed(program, QStringLiteral("US Dollar (USD)"), QStringLiteral("push button")));
    EXPECT_TRUE(showsNamed(program, QStringLiteral("Euro (EUR)"), QStringLiteral("push button")));
    EXPECT_TRUE(showsNamed(program, QStringLiteral("0.5"), QStringLiteral("label")));
    const auto amount = ProgramPanel::waitForItem(program.tree(), AccessibleTree::named(QStringLiteral("Value")),
                                                  QStringLiteral("the amount field"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(program.tree().text(*amount), QStringLiteral("1"));
    keepWebPicture(QStringLiteral("converter"));
    // Saved for the next start.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QFile::exists(App::supportDirectory() + QStringLiteral("/Converter/rates.json")); }, webPatience));
}
