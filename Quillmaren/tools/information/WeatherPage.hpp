#pragma once

#include "Date.hpp"
#include "WeatherForecast.hpp"
#include "tools/information/WeatherService.hpp"

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ToolSession;

// What the weather page shows, as pure functions of the service's state.
namespace WeatherPresentation {

// The four faces of the page, in the order they are chosen: the place search while the user
// searches or no place is chosen; the forecast while one is held (also during a refresh and
// after a failed one); the error view after a failure; else a progress indicator.
enum class Content { search, forecast, error, progress };
Content content(bool searching, bool hasPlace, bool hasForecast, WeatherService::Status status);
QString contentName(Content content); // "search", "forecast", "error", "progress"

// A value rounded half away from zero, as a whole number ("-3"); "–" when it is not finite or
// does not fit a 64-bit integer.
QString whole(double value);
// What follows a temperature: "°" while the forecast is in the units now chosen; "°C" or "°F"
// while it is still in the others (fetched before they changed), so that its numbers never pass
// for ones in the chosen unit.
QString degreeSign(bool forecastImperial, bool chosenImperial);
// The same as whole followed by `sign`.
QString degrees(double value, const QString& sign = QStringLiteral("°"));
// "Feels like 3° · Wind 12 km/h": the temperature followed by `sign`, the wind in the forecast's
// own unit ("mph" when it is imperial).
QString feelsLike(double apparentTemperature, double windSpeed, bool imperial,
                  const QString& sign = QStringLiteral("°"));
// The abbreviated weekday of `date` in `locale`, named in the zone the forecast's days begin in
// (the system's zone when `zone` names none).
QString weekday(Date date, const QByteArray& zone, const QLocale& locale);
// The condition's label in the user's language.
QString conditionTitle(WeatherCondition condition);

} // namespace WeatherPresentation

// The weather page's view model: binds to the service and the weather tool's session and
// publishes what the page draws. Numbers are labelled with the units the forecast was fetched
// in, never with the ones chosen since.
class WeatherPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeatherService* weather READ weather WRITE setWeather NOTIFY weatherChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString placeName READ placeName NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString temperature READ temperature NOTIFY changed)
    Q_PROPERTY(QString conditionTitle READ conditionTitle NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    // One map per day: "weekday", "symbol", "high", "low".
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)

public:
    explicit WeatherPage(QObject* parent = nullptr);

    WeatherService* weather() const { return m_weather; }
    void setWeather(WeatherService* weather);
    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);
    // The locale the texts are made in (the default locale unless set).
    void setLocale(const QLocale& locale);

    QString content() const;
    QString placeName() const;
    QString symbol() const;
    QString temperature() const;
    QString conditionTitle() const;
    QString detail() const;
    QVariantList days() const;

signals:
    void weatherChanged();
    void sessionChanged();
    void changed();

private:
    QString degreeSign() const;

    QPointer<WeatherService> m_weather;
    QPointer<ToolSession> m_session;
    QLocale m_locale;
    QMetaObject::Connection m_connections[5];
};

// The place search of the weather page: looks the typed query up after a pause of 0.3 seconds
// in typing (an answer for an earlier query is dropped), offers "Use My Location", and leaves
// the search once a place is chosen. A search that failed says so until the next one answers.
//
// It searches only while the page is on screen (`shown`): going off screen drops the pause and
// abandons the search in flight, so nothing is fetched behind the closed panel. Each time it
// comes back the list and the message start empty and the query still typed is searched again
// after the pause.
class PlaceSearchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeatherService* weather READ weather WRITE setWeather NOTIFY weatherChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // Whether the page is on screen; a model not told otherwise counts as shown.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // One map per place: "name", "detail" (the empty text without one).
    Q_PROPERTY(QVariantList results READ resultList NOTIFY resultsChanged)
    // The newest of a failed search and a location error, or the empty text.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // "Cancel" is offered only while a place is chosen.
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY canCancelChanged)

public:
    static constexpr double pause = 0.3;

    explicit PlaceSearchModel(QObject* parent = nullptr);

    WeatherService* weather() const { return m_weather; }
    void setWeather(WeatherService* weather);
    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    // Whether a pause in typing or a search is under way.
    bool isSearching() const { return m_pause.isPending() || m_lookup.isPending(); }

    const WeatherService::Places& results() const { return m_results; }
    QVariantList resultList() const;
    QString message() const;
    bool canCancel() const { return m_weather && m_weather->hasPlace(); }

    // Chooses the result at `index` and leaves the search.
    Q_INVOKABLE void choose(int index);
    // Locates the machine; on success the place is chosen and the search left, else the
    // message shows.
    Q_INVOKABLE void useCurrentLocation();

signals:
    void weatherChanged();
    void sessionChanged();
    void shownChanged();
    void resultsChanged();
    void messageChanged();
    void canCancelChanged();

private:
    void restart();
    void setLocationMessage(const QString& message);
    void setResults(WeatherService::Places results);
    void setSearchFailed(bool failed);

    QPointer<WeatherService> m_weather;
    QPointer<ToolSession> m_session;
    QMetaObject::Connection m_queryConnection;
    QMetaObject::Connection m_placeConnection;
    WeatherService::Places m_results;
    QString m_message;
    bool m_searchFailed = false;
    bool m_shown = true;
    ScheduledWork m_pause;
    WebRequest m_lookup;
};
