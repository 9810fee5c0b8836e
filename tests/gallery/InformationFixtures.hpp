#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class CurrencyService;
class EmojiService;
class FakeSyntheticInput;
class FakePlatform;
class PromptScheduler;
class StocksService;
class ToolSession;
class UserDefaults;
class WeatherService;
class WebClient;

// The weather, stocks and converter pages' services in the states the gallery shows, made
// without any network: `InformationFixtures.weather("day")` and so on (QML singleton of module
// "QuillmarenTesting"). The objects live as long as the gallery.
class InformationFixtures : public QObject {
    Q_OBJECT

public:
    explicit InformationFixtures(QObject* parent = nullptr);
    ~InformationFixtures() override;

    // "day", "night" (a forecast), "failed" (no forecast, the download failed), "none" (no place
    // chosen), "search" (a place, with canned search results), "extreme" (a forecast of numbers
    // near the largest a whole number holds, for a place and with search results whose names run
    // to hundreds of letters).
    Q_INVOKABLE WeatherService* weather(const QString& scenario);
    // "watchlist" (four symbols: AAPL up, MSFT down, NVDA failed, ^GSPC loading; `selected`
    // picks the detail), "flat" (a quote with one point), "empty", "serviceFailed" (the
    // watchlist, and an addition the service failed to answer waiting for the page), "extreme"
    // (prices at the ends of what a number holds, a name and a currency of hundreds of letters).
    Q_INVOKABLE StocksService* stocks(const QString& scenario, const QString& selected = {});
    // "rates" (rates updated 3 hours ago), "everyRate" (as many currencies as the service
    // lists), "failed", "loading", "farFuture" (the rates of "rates", updated 1e300 seconds from
    // now, as a service that answers with such a time would have them).
    Q_INVOKABLE CurrencyService* currency(const QString& scenario);
    // "recents" (six recent emoji, the last one pasted), "untrusted" (no synthetic key presses:
    // the last one only copied), "lostRecents" (the stored recents could not be read: none, and
    // the notice naming the copy kept).
    Q_INVOKABLE EmojiService* emoji(const QString& scenario);
    // A session with the emoji page's flags filter on.
    Q_INVOKABLE ToolSession* flagsSession();
    // A session searching for `query` when `searching`.
    Q_INVOKABLE ToolSession* session(bool searching = false, const QString& query = {});
    // Stores the converter's category in the user defaults the page reads.
    Q_INVOKABLE bool setConverterCategory(const QString& rawValue);
    // A converter session whose amount is `input`.
    Q_INVOKABLE ToolSession* amountSession(const QString& input);
    // A session whose half-typed entry is `draft`.
    Q_INVOKABLE ToolSession* draftSession(const QString& draft);
    // The first object named `objectName` below `root`, among its items and its other objects
    // (menus, help tags); null when there is none.
    Q_INVOKABLE QObject* named(QObject* root, const QString& objectName) const;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<PromptScheduler> m_scheduler;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<FakeSyntheticInput> m_noKeys;
    WebClient* m_web;
};

void registerInformationFixtures();
