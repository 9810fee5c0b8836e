#pragma once

#include "Date.hpp"
#include "WeatherForecast.hpp"
#include "WeatherPlace.hpp"

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <stdexcept>
#include <vector>

// The two requests of the public weather service: the seven-day forecast for a place and the
// search for places by name. Builds the URLs and decodes the answers; sends nothing itself.
namespace OpenMeteo {

// The answer could not be decoded; `reason` says why.
struct DecodeError : std::runtime_error {
    explicit DecodeError(const QString& reason);
    QString reason;

    friend bool operator==(const DecodeError& a, const DecodeError& b) { return a.reason == b.reason; }
};

// The public service's addresses. The caller passes the base it uses (a setting), so a test can
// point the requests at a local server.
QUrl defaultForecastBase();
QUrl defaultGeocodingBase();

// "/v1/forecast" on `base` with latitude, longitude, the current and daily fields, the place's own
// time zone, seven days, and °F with mph when `fahrenheit`, else °C with km/h. The place's name
// and detail are not sent.
QUrl forecastURL(const QUrl& base, const WeatherPlace& for_, bool fahrenheit);

// "/v1/search" on `base` for `query` as given, five results, English names.
QUrl geocodingURL(const QUrl& base, const QString& query);

// Decodes a forecast answer. Days whose date does not read or whose code or temperatures are
// missing are skipped; a body that is not a forecast throws DecodeError. The forecast keeps the
// zone its days were computed in: the one the answer names, or the system's. Its units are left
// as metric: the caller, which chose them for the request, marks an imperial one.
WeatherForecast decodeForecast(QByteArrayView body, Date fetchedAt);

// Decodes a search answer into places, in the service's order. Throws DecodeError.
std::vector<WeatherPlace> decodePlaces(QByteArrayView body);

} // namespace OpenMeteo
