#pragma once

#include "OpenMeteo.hpp"
#include "platform/LocationFetcher.hpp"
#include "platform/WebClient.hpp"
#include "Scheduler.hpp"
#include "storage/JSONStore.hpp"
#include "tools/information/WebServiceContext.hpp"
#include "WeatherForecast.hpp"
#include "WeatherPlace.hpp"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

class ReverseGeocoder;

// The weather tool's model: the chosen place (kept in "Weather/place.json"), the last forecast
// for it and the loading state. Downloads a forecast only when asked (choosing a place, the page
// finding the forecast missing, 15 minutes old or in other units than the ones now chosen, a
// change of units, "Try Again"), looks places up by name, and turns the machine's position into
// a place.
//
// A forecast carries the units it was fetched in. After a change of units it is kept (and shown
// in its own units) until one in the new units arrives, even when that download fails.
//
// Only the newest download may change the state: a new fetch abandons the one in flight. A
// download is tried twice, 1.5 s apart; only an answer with status 200 that decodes counts. A
// failure keeps the previous forecast beside the `failed` state.
//
// The forecast and the place search go to the addresses in the settings "weatherForecastURL" and
// "weatherGeocodingURL" (default: the public service), which the environment variables
// QUILLMAREN_WEATHER_URL and QUILLMAREN_GEOCODING_URL override.
class WeatherService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY placeChanged)
    Q_PROPERTY(QString placeName READ placeName NOTIFY placeChanged)
    Q_PROPERTY(bool hasForecast READ hasForecast NOTIFY forecastChanged)
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)

public:
    enum class Status { idle, loading, failed };
    Q_ENUM(Status)

    // The loading state; `failed` carries the message for the user.
    struct State {
        Status status = Status::idle;
        QString message;

        friend bool operator==(const State&, const State&) = default;
    };

    using Places = std::vector<WeatherPlace>;
    // A location attempt's outcome: nothing on success, else the message to show.
    using LocationDone = std::function<void(std::optional<QString>)>;

    static constexpr const char* unitsKey = "weatherUnits";
    static constexpr const char* forecastAddressKey = "weatherForecastURL";
    static constexpr const char* geocodingAddressKey = "weatherGeocodingURL";
    static constexpr double retryDelay = 1.5;
    static constexpr double staleAfter = 900;
    static constexpr int minimumQueryLength = 2;
    // A location request that is not settled by then is given up.
    static constexpr double locationTimeLimit = 30;

    // `locator` and `geocoder` outlive the service. Nothing is read or downloaded here.
    WeatherService(WebServiceContext context, LocationFetcher& locator, ReverseGeocoder& geocoder,
                   QObject* parent = nullptr);
    ~WeatherService() override;

    // Reads the saved place, if any, through setPlace (at start-up; nothing is downloaded).
    void restore();

    const std::optional<WeatherPlace>& place() const { return m_place; }
    const std::optional<WeatherForecast>& forecast() const { return m_forecast; }
    const State& state() const { return m_state; }

    // Stores the place; neither saves nor fetches.
    void setPlace(const std::optional<WeatherPlace>& place);
    // Makes `place` current: clears the forecast, saves the place and fetches.
    void choose(const WeatherPlace& place);

    // Starts a download for the place (abandoning the one in flight); without a place, nothing.
    Q_INVOKABLE void fetch();
    // Fetches when a place is set and the forecast is missing, at least 900 seconds old or not in
    // the units now chosen.
    Q_INVOKABLE void refreshIfStale();
    // "celsius": no; "fahrenheit": yes; anything else: the measurement system of the user's
    // region (not of the language the texts are in) is the US one. Read afresh at every call.
    Q_INVOKABLE bool usesImperialUnits() const;

    // What a place search brought: the places found, or that the search failed (no answer, or
    // an answer that is no list of places), so that the page can say so.
    struct SearchResult {
        Places places;
        bool failed = false;
    };
    // Looks up places named like `query` (trimmed). Answers at once with an empty list for fewer
    // than two characters; otherwise after the download (the status is not looked at). Dropping
    // the handle abandons the look-up.
    virtual WebRequest search(const QString& query, std::function<void(SearchResult)> done);

    // Locates the machine, names the place ("Current location" when no city is found) and
    // chooses it. At most one location request runs; it is given up after 30 seconds.
    void useCurrentLocation(LocationDone done);

    bool hasPlace() const { return m_place.has_value(); }
    QString placeName() const { return m_place ? m_place->name : QString(); }
    bool hasForecast() const { return m_forecast.has_value(); }
    Status status() const { return m_state.status; }

    // The service's virtual time, for the page's search pauses.
    Scheduler& scheduler() const { return *m_context.scheduler; }
    const Clock& clock() const { return *m_context.clock; }

    static QString locationDeniedMessage();
    static QString locationFailedMessage();
    static QString searchFailedMessage();

signals:
    void placeChanged();
    void forecastChanged();
    void stateChanged();
    // The "weatherUnits" setting was written (the locale's choice is not followed).
    void unitsChanged();

protected:
    void setForecast(const std::optional<WeatherForecast>& forecast);
    void setState(const State& state);

private:
    void attempt(const QUrl& url, bool imperial, int number);
    void located(const LocationFetcher::Result& result, const LocationDone& done);

    WebServiceContext m_context;
    LocationFetcher& m_locator;
    ReverseGeocoder& m_geocoder;
    JSONStore<WeatherPlace> m_store{QStringLiteral("Weather/place.json")};
    std::optional<QUrl> m_forecastBase;
    std::optional<QUrl> m_geocodingBase;

    std::optional<WeatherPlace> m_place;
    std::optional<WeatherForecast> m_forecast;
    State m_state;

    WebRequest m_download;
    ScheduledWork m_retry;
    ScheduledWork m_locationLimit;
};
