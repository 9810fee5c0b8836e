#include "OpenMeteo.hpp"

#include "JSONCoding.hpp"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <utility>

using namespace JSONCoding;

// The web answers are only ever read: a type with fromJson alone decodes like a record.
template <typename T>
    requires(!JSONCoding::Record<T> && requires(const Json& json) {
        { T::fromJson(json) } -> std::same_as<T>;
    })
struct JSONCoding::Coder<T> {
    static T decode(const Json& json) { return T::fromJson(json); }
};

namespace OpenMeteo {

DecodeError::DecodeError(const QString& reason) : std::runtime_error(reason.toStdString()), reason(reason) {}

QUrl defaultForecastBase()
{
    return QUrl(QStringLiteral("https://api.open-meteo.com"));
}

QUrl defaultGeocodingBase()
{
    return QUrl(QStringLiteral("https://geocoding-api.open-meteo.com"));
}

namespace {

using QueryItems = std::vector<std::pair<QString, QString>>;

// Sets `path` below the base's own path and the query to the items in order. Names and values
// are percent-encoded as query components (a comma, harmless there, stays as it is), so text
// such as "a+b&c=d" reaches the server as written: a plus left bare would be read as a space.
QUrl endpoint(const QUrl& base, const QString& path, const QueryItems& items)
{
    QUrl url = base;
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path, QUrl::StrictMode);

    QByteArray query;
    for (const auto& [name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(name, ",") + '=' + QUrl::toPercentEncoding(value, ",");
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

// The shortest decimal text that reads back as the same number.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QUrl forecastURL(const QUrl& base, const WeatherPlace& for_, bool fahrenheit)
{
    return endpoint(base, QStringLiteral("/v1/forecast"),
                    {
                        {QStringLiteral("latitude"), shortest(for_.latitude)},
                        {QStringLiteral("longitude"), shortest(for_.longitude)},
                        {QStringLiteral("current"),
                         QStringLiteral("temperature_2m,apparent_temperature,weather_code,wind_speed_10m,is_day")},
                        {QStringLiteral("daily"), QStringLiteral("weather_code,temperature_2m_max,temperature_2m_min")},
                        {QStringLiteral("timezone"), QStringLiteral("auto")},
                        {QStringLiteral("forecast_days"), QStringLiteral("7")},
                        {QStringLiteral("temperature_unit"),
                         fahrenheit ? QStringLiteral("fahrenheit") : QStringLiteral("celsius")},
                        {QStringLiteral("wind_speed_unit"), fahrenheit ? QStringLiteral("mph") : QStringLiteral("kmh")},
                    });
}

QUrl geocodingURL(const QUrl& base, const QString& query)
{
    return endpoint(base, QStringLiteral("/v1/search"),
                    {
                        {QStringLiteral("name"), query},
                        {QStringLiteral("count"), QStringLiteral("5")},
                        {QStringLiteral("language"), QStringLiteral("en")},
                    });
}

namespace {

// The forecast answer as the service writes it.
struct ForecastResponse {
    struct Current {
        double temperature = 0;
        double apparentTemperature = 0;
        std::int64_t weatherCode = 0;
        double windSpeed = 0;
        std::int64_t isDay = 0;

        static Current fromJson(const Json& json)
        {
            ObjectReader reader(json);
            return Current{reader.required<double>("temperature_2m"), reader.required<double>("apparent_temperature"),
                           reader.required<std::int64_t>("weather_code"), reader.required<double>("wind_speed_10m"),
                           reader.required<std::int64_t>("is_day")};
        }
    };

    struct Daily {
        std::vector<QString> time;
        std::vector<std::int64_t> weatherCode;
        std::vector<std::optional<double>> temperatureMax;
        std::vector<std::optional<double>> temperatureMin;

        static Daily fromJson(const Json& json)
        {
            ObjectReader reader(json);
            return Daily{reader.required<std::vector<QString>>("time"),
                         reader.required<std::vector<std::int64_t>>("weather_code"),
                         reader.required<std::vector<std::optional<double>>>("temperature_2m_max"),
                         reader.required<std::vector<std::optional<double>>>("temperature_2m_min")};
        }
    };

    Current current;
    Daily daily;
    std::optional<QString> timezone;

    static ForecastResponse fromJson(const Json& json)
    {
        ObjectReader reader(json);
        return ForecastResponse{reader.required<Current>("current"), reader.required<Daily>("daily"),
                                reader.optional<QString>("timezone")};
    }
};

// The geocoding answer as the service writes it.
struct PlacesResponse {
    struct Result {
        QString name;
        double latitude = 0;
        double longitude = 0;
        std::optional<QString> country;
        std::optional<QString> admin1;

        static Result fromJson(const Json& json)
        {
            ObjectReader reader(json);
            return Result{reader.required<QString>("name"), reader.required<double>("latitude"),
                          reader.required<double>("longitude"), reader.optional<QString>("country"),
                          reader.optional<QString>("admin1")};
        }
    };

    std::optional<std::vector<Result>> results;

    static PlacesResponse fromJson(const Json& json)
    {
        ObjectReader reader(json);
        return PlacesResponse{reader.optional<std::vector<Result>>("results")};
    }
};

template <typename T>
T decodeBody(QByteArrayView body)
{
    try {
        return decodeDocument<T>(body);
    } catch (const JSONCoding::DecodeError& error) {
        throw DecodeError(QString::fromUtf8(error.what()));
    } catch (const Json::exception& error) {
        throw DecodeError(QString::fromUtf8(error.what()));
    }
}

// Reads "yyyy-MM-dd" as the start of that day in `zone`.
std::optional<Date> startOfDay(const QString& text, const QTimeZone& zone)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!day.isValid())
        return std::nullopt;
    // Where the day begins in a clock change, this is its first existing moment.
    const QDateTime start = ::startOfDay(day, zone);
    if (!start.isValid())
        return std::nullopt;
    return Date::fromDateTime(start);
}

// The zone a forecast names, or the system's zone when it names none we know. The name comes
// from the web and the zone database is a folder of files, so only names made of plain
// components are looked up: "../" must not lead anywhere else.
QTimeZone zoneNamed(const std::optional<QString>& identifier)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    if (identifier && identifier->size() <= 64 && form.match(*identifier).hasMatch()) {
        const QTimeZone zone(identifier->toUtf8());
        if (zone.isValid())
            return zone;
    }
    return localTimeZone();
}

} // namespace

WeatherForecast decodeForecast(QByteArrayView body, Date fetchedAt)
{
    const auto response = decodeBody<ForecastResponse>(body);
    const QTimeZone zone = zoneNamed(response.timezone);
    const auto& daily = response.daily;

    WeatherForecast forecast;
    forecast.now = WeatherNow{response.current.temperature, response.current.apparentTemperature,
                              WeatherCondition::fromWMOCode(response.current.weatherCode),
                              response.current.windSpeed, response.current.isDay == 1};
    for (std::size_t i = 0; i < daily.time.size(); ++i) {
        const auto date = startOfDay(daily.time[i], zone);
        if (!date || i >= daily.weatherCode.size() || i >= daily.temperatureMax.size() || !daily.temperatureMax[i]
            || i >= daily.temperatureMin.size() || !daily.temperatureMin[i])
            continue;
        forecast.days.push_back(WeatherDay{*date, WeatherCondition::fromWMOCode(daily.weatherCode[i]),
                                           *daily.temperatureMax[i], *daily.temperatureMin[i]});
    }
    forecast.fetchedAt = fetchedAt;
    forecast.timeZone = zone.id();
    return forecast;
}

std::vector<WeatherPlace> decodePlaces(QByteArrayView body)
{
    const auto response = decodeBody<PlacesResponse>(body);
    std::vector<WeatherPlace> places;
    if (!response.results)
        return places;
    places.reserve(response.results->size());
    for (const auto& result : *response.results) {
        QStringList parts;
        if (result.admin1)
            parts.append(*result.admin1);
        if (result.country)
            parts.append(*result.country);
        places.push_back(WeatherPlace{result.name, parts.join(QStringLiteral(", ")), result.latitude, result.longitude});
    }
    return places;
}

} // namespace OpenMeteo
