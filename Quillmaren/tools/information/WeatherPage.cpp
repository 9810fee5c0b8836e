#include "tools/information/WeatherPage.hpp"

#include "shell/ToolSession.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace WeatherPresentation {

Content content(bool searching, bool hasPlace, bool hasForecast, WeatherService::Status status)
{
    if (searching || !hasPlace)
        return Content::search;
    if (hasForecast)
        return Content::forecast;
    if (status == WeatherService::Status::failed)
        return Content::error;
    return Content::progress;
}

QString contentName(Content content)
{
    switch (content) {
    case Content::search:
        return QStringLiteral("search");
    case Content::forecast:
        return QStringLiteral("forecast");
    case Content::error:
        return QStringLiteral("error");
    case Content::progress:
        break;
    }
    return QStringLiteral("progress");
}

QString whole(double value)
{
    const double rounded = std::round(value); // halves away from zero
    // 2^63 itself does not fit; everything below it does.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0)
        return QStringLiteral("–");
    return QString::number(static_cast<long long>(rounded));
}

QString degreeSign(bool forecastImperial, bool chosenImperial)
{
    if (forecastImperial == chosenImperial)
        return QStringLiteral("°");
    return forecastImperial ? QStringLiteral("°F") : QStringLiteral("°C");
}

QString degrees(double value, const QString& sign)
{
    return whole(value) + sign;
}

QString feelsLike(double apparentTemperature, double windSpeed, bool imperial, const QString& sign)
{
    return QCoreApplication::translate("WeatherView", "Feels like %1 · Wind %2 %3")
        .arg(degrees(apparentTemperature, sign), whole(windSpeed),
             imperial ? QStringLiteral("mph") : QStringLiteral("km/h"));
}

QString weekday(Date date, const QByteArray& zone, const QLocale& locale)
{
    QTimeZone timeZone(zone);
    if (zone.isEmpty() || !timeZone.isValid())
        timeZone = localTimeZone();
    return locale.toString(date.toDateTime().toTimeZone(timeZone), QStringLiteral("ddd"));
}

QString conditionTitle(WeatherCondition condition)
{
    return QCoreApplication::translate("Localizable", condition.title().toUtf8().constData());
}

} // namespace WeatherPresentation

WeatherPage::WeatherPage(QObject* parent) : QObject(parent) {}

void WeatherPage::setWeather(WeatherService* weather)
{
    if (m_weather == weather)
        return;
    for (int i = 0; i < 4; ++i)
        disconnect(m_connections[i]);
    m_weather = weather;
    if (weather) {
        m_connections[0] = connect(weather, &WeatherService::placeChanged, this, &WeatherPage::changed);
        m_connections[1] = connect(weather, &WeatherService::forecastChanged, this, &WeatherPage::changed);
        m_connections[2] = connect(weather, &WeatherService::stateChanged, this, &WeatherPage::changed);
        m_connections[3] = connect(weather, &WeatherService::unitsChanged, this, &WeatherPage::changed);
    }
    emit weatherChanged();
    emit changed();
}

void WeatherPage::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    disconnect(m_connections[4]);
    m_session = session;
    if (session)
        m_connections[4] = connect(session, &ToolSession::searchingChanged, this, &WeatherPage::changed);
    emit sessionChanged();
    emit changed();
}

void WeatherPage::setLocale(const QLocale& locale)
{
    m_locale = locale;
    emit changed();
}

QString WeatherPage::content() const
{
    if (!m_weather)
        return WeatherPresentation::contentName(WeatherPresentation::Content::progress);
    return WeatherPresentation::contentName(WeatherPresentation::content(
        m_session && m_session->searching(), m_weather->hasPlace(), m_weather->hasForecast(), m_weather->status()));
}

QString WeatherPage::placeName() const
{
    return m_weather ? m_weather->placeName() : QString();
}

QString WeatherPage::symbol() const
{
    if (!m_weather || !m_weather->forecast())
        return {};
    const WeatherNow& now = m_weather->forecast()->now;
    return now.condition.symbol(now.isDay);
}

QString WeatherPage::temperature() const
{
    if (!m_weather || !m_weather->forecast())
        return {};
    return WeatherPresentation::degrees(m_weather->forecast()->now.temperature, degreeSign());
}

QString WeatherPage::conditionTitle() const
{
    if (!m_weather || !m_weather->forecast())
        return {};
    return WeatherPresentation::conditionTitle(m_weather->forecast()->now.condition);
}

QString WeatherPage::detail() const
{
    if (!m_weather || !m_weather->forecast())
        return {};
    const WeatherNow& now = m_weather->forecast()->now;
    // The wind's unit is the forecast's own, whatever has been chosen since.
    return WeatherPresentation::feelsLike(now.apparentTemperature, now.windSpeed, m_weather->forecast()->imperial,
                                          degreeSign());
}

QString WeatherPage::degreeSign() const
{
    return WeatherPresentation::degreeSign(m_weather->forecast()->imperial, m_weather->usesImperialUnits());
}

QVariantList WeatherPage::days() const
{
    QVariantList list;
    if (!m_weather || !m_weather->forecast())
        return list;
    const WeatherForecast& forecast = *m_weather->forecast();
    const QString sign = degreeSign();
    for (const WeatherDay& day : forecast.days) {
        list.append(QVariantMap{
            {QStringLiteral("weekday"), WeatherPresentation::weekday(day.date, forecast.timeZone, m_locale)},
            {QStringLiteral("symbol"), day.condition.symbol(true)},
            {QStringLiteral("high"), WeatherPresentation::degrees(day.high, sign)},
            {QStringLiteral("low"), WeatherPresentation::degrees(day.low, sign)},
        });
    }
    return list;
}

PlaceSearchModel::PlaceSearchModel(QObject* parent) : QObject(parent) {}

void PlaceSearchModel::setWeather(WeatherService* weather)
{
    if (m_weather == weather)
        return;
    disconnect(m_placeConnection);
    m_weather = weather;
    if (weather)
        m_placeConnection = connect(weather, &WeatherService::placeChanged, this, &PlaceSearchModel::canCancelChanged);
    emit weatherChanged();
    emit canCancelChanged();
    restart();
}

void PlaceSearchModel::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    disconnect(m_queryConnection);
    m_session = session;
    if (session)
        m_queryConnection = connect(session, &ToolSession::queryChanged, this, &PlaceSearchModel::restart);
    emit sessionChanged();
    restart();
}

void PlaceSearchModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown) {
        // The search comes back as it first came: nothing found and nothing said yet.
        setResults({});
        setSearchFailed(false);
        setLocationMessage(QString());
    }
    restart();
}

void PlaceSearchModel::restart()
{
    m_pause.cancel();
    m_lookup.cancel();
    if (!m_weather || !m_session || !m_shown)
        return;
    m_pause = m_weather->scheduler().after(pause, [this] {
        if (!m_weather || !m_session)
            return;
        const QString query = m_session->query();
        m_lookup = m_weather->search(query, [this, query](WeatherService::SearchResult found) {
            // An answer for a query the user has typed over since is of no use.
            if (!m_session || m_session->query() != query)
                return;
            setResults(std::move(found.places));
            setSearchFailed(found.failed);
        });
    });
}

void PlaceSearchModel::setResults(WeatherService::Places results)
{
    if (m_results == results)
        return;
    m_results = std::move(results);
    emit resultsChanged();
}

void PlaceSearchModel::setLocationMessage(const QString& message)
{
    // The newest answer is the one told: a location attempt's after a failed search's too.
    const QString shown = this->message();
    m_message = message;
    m_searchFailed = false;
    if (this->message() != shown)
        emit messageChanged();
}

void PlaceSearchModel::setSearchFailed(bool failed)
{
    if (m_searchFailed == failed)
        return;
    m_searchFailed = failed;
    emit messageChanged();
}

QString PlaceSearchModel::message() const
{
    return m_searchFailed ? WeatherService::searchFailedMessage() : m_message;
}

QVariantList PlaceSearchModel::resultList() const
{
    QVariantList list;
    for (const WeatherPlace& place : m_results)
        list.append(QVariantMap{{QStringLiteral("name"), place.name},
                                {QStringLiteral("detail"), place.detail.value_or(QString())}});
    return list;
}

void PlaceSearchModel::choose(int index)
{
    if (!m_weather || index < 0 || index >= static_cast<int>(m_results.size()))
        return;
    const WeatherPlace place = m_results[static_cast<size_t>(index)];
    m_weather->choose(place);
    if (m_session)
        m_session->setSearching(false);
}

void PlaceSearchModel::useCurrentLocation()
{
    if (!m_weather)
        return;
    // Not tied to the search: a place found after the user left the search is chosen all the same.
    QPointer<PlaceSearchModel> self(this);
    QPointer<ToolSession> session(m_session);
    m_weather->useCurrentLocation([self, session](std::optional<QString> message) {
        if (self)
            self->setLocationMessage(message.value_or(QString()));
        if (!message && session)
            session->setSearching(false);
    });
}
