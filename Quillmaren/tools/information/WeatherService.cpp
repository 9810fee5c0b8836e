#include "tools/information/WeatherService.hpp"

#include "Clock.hpp"
#include "Graphemes.hpp"
#include "platform/LocationFetcher.hpp"
#include "platform/ReverseGeocoder.hpp"
#include "platform/WorkQueue.hpp"
#include "storage/UserDefaults.hpp"

#include <QPointer>

WeatherService::WeatherService(WebServiceContext context, LocationFetcher& locator, ReverseGeocoder& geocoder,
                               QObject* parent)
    : QObject(parent), m_context(context.completed()), m_locator(locator), m_geocoder(geocoder)
{
    UserDefaults& defaults = *m_context.defaults;
    m_forecastBase = WebClient::baseAddress("QUILLMAREN_WEATHER_URL",
                                            defaults.stringValue(QLatin1String(forecastAddressKey)),
                                            OpenMeteo::defaultForecastBase());
    m_geocodingBase = WebClient::baseAddress("QUILLMAREN_GEOCODING_URL",
                                             defaults.stringValue(QLatin1String(geocodingAddressKey)),
                                             OpenMeteo::defaultGeocodingBase());
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(unitsKey))
            emit unitsChanged();
    });
}

WeatherService::~WeatherService()
{
    // A location request of ours must not answer into a service that is gone.
    if (m_locationLimit.isPending())
        m_locator.cancel();
}

void WeatherService::restore()
{
    setPlace(m_store.load());
}

void WeatherService::setPlace(const std::optional<WeatherPlace>& place)
{
    if (m_place == place)
        return;
    m_place = place;
    emit placeChanged();
}

void WeatherService::setForecast(const std::optional<WeatherForecast>& forecast)
{
    if (m_forecast == forecast)
        return;
    m_forecast = forecast;
    emit forecastChanged();
}

void WeatherService::setState(const State& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void WeatherService::choose(const WeatherPlace& place)
{
    setPlace(place);
    setForecast(std::nullopt);
    m_context.saves->run([store = m_store, place] { store.save(place); });
    fetch();
}

void WeatherService::fetch()
{
    if (!m_place)
        return;
    m_download.cancel();
    m_retry.cancel();
    setState(State{Status::loading, {}});
    // The units are fixed for this download, and the forecast it brings is marked with them.
    const bool imperial = usesImperialUnits();
    const QUrl url = m_forecastBase ? OpenMeteo::forecastURL(*m_forecastBase, *m_place, imperial) : QUrl();
    attempt(url, imperial, 1);
}

void WeatherService::attempt(const QUrl& url, bool imperial, int number)
{
    m_download = m_context.web->get(url, WebClient::Limits{}, [this, url, imperial, number](WebResponse response) {
        if (response.isOK()) {
            try {
                // The fetch time is when the answer arrived.
                WeatherForecast forecast = OpenMeteo::decodeForecast(response.body, m_context.clock->now());
                forecast.imperial = imperial;
                setForecast(forecast);
                setState(State{Status::idle, {}});
                return;
            } catch (const OpenMeteo::DecodeError&) {
            }
        }
        if (number == 1) {
            m_retry = m_context.scheduler->after(retryDelay, [this, url, imperial] { attempt(url, imperial, 2); });
            return;
        }
        setState(State{Status::failed, tr("Couldn't load the forecast.")});
    });
}

void WeatherService::refreshIfStale()
{
    if (!m_place)
        return;
    // A forecast in other units than the ones now chosen is stale however young: the download
    // that the change of units started may have failed.
    if (m_forecast && m_context.clock->now() - m_forecast->fetchedAt < staleAfter
        && m_forecast->imperial == usesImperialUnits())
        return;
    fetch();
}

bool WeatherService::usesImperialUnits() const
{
    const QString units = m_context.defaults->stringValue(QLatin1String(unitsKey));
    if (units == QLatin1String("celsius"))
        return false;
    if (units == QLatin1String("fahrenheit"))
        return true;
    return m_context.currentRegion().measurementSystem() == QLocale::ImperialUSSystem;
}

WebRequest WeatherService::search(const QString& query, std::function<void(SearchResult)> done)
{
    const QString trimmed = query.trimmed();
    // Characters as the user sees them: "𠮷" or an "e" with its accent apart are one.
    if (Graphemes::count(trimmed, minimumQueryLength) < minimumQueryLength) {
        done({});
        return {};
    }
    const QUrl url = m_geocodingBase ? OpenMeteo::geocodingURL(*m_geocodingBase, trimmed) : QUrl();
    return m_context.web->get(url, WebClient::Limits{}, [done = std::move(done)](WebResponse response) {
        if (!response.arrived()) {
            done(SearchResult{{}, true});
            return;
        }
        try {
            done(SearchResult{OpenMeteo::decodePlaces(response.body), false});
        } catch (const OpenMeteo::DecodeError&) {
            done(SearchResult{{}, true});
        }
    });
}

QString WeatherService::searchFailedMessage()
{
    return tr("Couldn't search for places. Check your connection.");
}

QString WeatherService::locationDeniedMessage()
{
    return tr("Location access is off. Search for a city instead, or allow it in your desktop's privacy settings.");
}

QString WeatherService::locationFailedMessage()
{
    return tr("Couldn't get your location.");
}

void WeatherService::useCurrentLocation(LocationDone done)
{
    // Only the request that starts a look-up is timed; a second one is refused by the locator.
    const bool starts = !m_locator.isPending();
    QPointer<WeatherService> self(this);
    m_locator.currentLocation([self, starts, done](const LocationFetcher::Result& result) {
        if (!self)
            return;
        if (starts)
            self->m_locationLimit.cancel();
        self->located(result, done);
    });
    if (!starts)
        return;
    m_locationLimit = m_context.scheduler->after(locationTimeLimit, [this, done] {
        m_locator.cancel();
        done(locationFailedMessage());
    });
}

void WeatherService::located(const LocationFetcher::Result& result, const LocationDone& done)
{
    if (const auto* failure = std::get_if<LocationFetcher::Failure>(&result)) {
        done(*failure == LocationFetcher::Failure::denied ? locationDeniedMessage() : locationFailedMessage());
        return;
    }
    const LocationFix fix = std::get<LocationFix>(result);
    QPointer<WeatherService> self(this);
    m_geocoder.cityName(fix, [self, fix, done](std::optional<QString> city) {
        if (!self)
            return;
        const QString name = city && !city->isEmpty() ? *city : tr("Current location");
        self->choose(WeatherPlace{name, std::nullopt, fix.latitude, fix.longitude});
        done(std::nullopt);
    });
}
