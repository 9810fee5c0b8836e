#pragma once

#include "Date.hpp"
#include "MonthGrid.hpp"
#include "platform/CalendarStore.hpp"
#include "tools/planning/CalendarEvent.hpp"
#include "tools/planning/EventKitAccess.hpp"

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class CalendarSources;
class Clock;
class WorkQueue;

// The calendar tool's model and the source of the meeting badge. It reads the events of the month
// the calendar page shows (the whole month grid, neighbouring days included) from the calendar
// store, keeps them grouped by day, and on request finds the next timed event that starts within
// the next 900 seconds.
//
// A month is fetched once per (grid range, calendar settings); the cache is forgotten when the
// access changes, after an access request and on every change of the store. While the tool is
// disabled nothing loads (the loaded events stay) and there is no upcoming event. Every day
// computation uses the user's current calendar (time zone, first weekday, locale), read afresh
// at each use.
//
// Fetches run on a work queue: the store's reading and expanding never touches the main thread,
// which only takes the finished month (events sorted and grouped by day off the main thread). A
// newer fetch asks the older one still running to stop and its result is dropped; so is every
// fetch's when the service goes, which ends a running one soon (at the program's end, one held by
// a calendar on a mount that does not answer is left behind). The meeting badge reads a cached
// expansion of today and tomorrow, fetched again when the store changes or the day turns, so the
// 30-second refreshes of the badge cost no fetch.
class CalendarService : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("tools/planning/CalendarSources.hpp")
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(EventKitAccess::Value access READ access NOTIFY accessChanged)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool monitorsUpcoming READ monitorsUpcoming WRITE setMonitorsUpcoming NOTIFY monitorsUpcomingChanged)
    // A CalendarEvent, or undefined.
    Q_PROPERTY(QVariant upcomingEvent READ upcomingEventValue NOTIFY upcomingEventChanged)
    Q_PROPERTY(
        QDateTime visibleMonth READ visibleMonthDateTime WRITE setVisibleMonthDateTime NOTIFY visibleMonthChanged)
    Q_PROPERTY(QDateTime selectedDay READ selectedDayDateTime WRITE setSelectedDayDateTime NOTIFY selectedDayChanged)
    // The places calendars are read from, for the page behind "Open Calendars Settings".
    Q_PROPERTY(CalendarSources* sources READ sources CONSTANT)

public:
    struct Options {
        const Clock* clock = nullptr; // the wall clock when absent
        // The user's current calendar; MonthGrid::Calendar::current() when absent.
        std::function<MonthGrid::Calendar()> calendar;
        // Where fetches run; a queue of the service's own when absent.
        WorkQueue* queue = nullptr;
    };

    static constexpr double upcomingWindow = 900;

    // `store` outlives the service.
    explicit CalendarService(CalendarStore& store, QObject* parent = nullptr);
    CalendarService(CalendarStore& store, Options options, QObject* parent = nullptr);
    ~CalendarService() override;

    EventKitAccess::Value access() const { return m_access; }
    const QList<CalendarEvent>& events() const { return m_events; }
    const QHash<Date, QList<CalendarEvent>>& eventsByDay() const { return m_eventsByDay; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool monitorsUpcoming() const { return m_monitorsUpcoming; }
    void setMonitorsUpcoming(bool monitors);
    const std::optional<CalendarEvent>& upcomingEvent() const { return m_upcomingEvent; }
    Date visibleMonth() const { return m_visibleMonth; }
    // Every assignment, also of the same month, loads that month (cheaply when cached).
    void setVisibleMonth(Date month);
    Date selectedDay() const { return m_selectedDay; }
    void setSelectedDay(Date day);
    CalendarSources* sources() const { return m_sources; }
    CalendarStore& store() const { return m_store; }

    // The user's current calendar and the current time, as the service reads them.
    MonthGrid::Calendar calendar() const;
    Date now() const;

    // Loads the events of the visible month's grid unless they are cached.
    Q_INVOKABLE void loadVisibleMonth();
    // Loads the visible month again when the user's calendar (its time zone, first weekday,
    // language) changed since it was loaded: the day map is keyed by the old calendar's days.
    void followCalendar();
    // Reads the access again (forgetting the cache when it changed), then loads the month.
    Q_INVOKABLE void refreshAccess();
    // Asks the store for access; when it answers, reads the access again and loads afresh.
    Q_INVOKABLE void requestAccess();
    // Moves the visible month by whole months (the selected day stays).
    Q_INVOKABLE void shiftMonth(int months);
    // The events of the day that holds `instant`; none for a day outside the visible grid.
    QList<CalendarEvent> events(Date instant) const;
    // Those events as the page's rows (CalendarEvent::row), made with the month off the main
    // thread, so that even a day of thousands of events costs the page nothing to list.
    QVariantList dayRows(Date instant) const;
    bool hasEvents(Date instant) const;
    // Asks the fetches under way to stop and drops their results (the quit sequence).
    void stopFetching();
    // Recomputes the event for the meeting badge from the cached expansion of today and tomorrow,
    // fetching that first when there is none for today.
    Q_INVOKABLE void refreshUpcoming();

    // The range of the grid of the month holding `month`: from the start of its first day to the
    // start of the day after its last day; nothing when the grid cannot be formed.
    static std::optional<std::pair<Date, Date>> gridRange(Date month, const MonthGrid::Calendar& calendar);
    // The events of each grid day: those starting before the day ends and ending after it starts.
    static QHash<Date, QList<CalendarEvent>> groupByDay(const QList<CalendarEvent>& events, Date month,
                                                        const MonthGrid::Calendar& calendar);
    // The meeting badge's event among `events` (in the store's order): the timed, not cancelled
    // one starting soonest at or after `now` and at most `upcomingWindow` later; the first of
    // those starting at the same time.
    static std::optional<CalendarEvent> upcomingAmong(const QList<CalendarStoreEvent>& events, Date now);

signals:
    void accessChanged();
    void eventsChanged();
    void eventsByDayChanged();
    void isEnabledChanged();
    void monitorsUpcomingChanged();
    void upcomingEventChanged();
    void visibleMonthChanged();
    void selectedDayChanged();

private:
    struct Month {
        QList<CalendarEvent> events;
        QHash<Date, QList<CalendarEvent>> byDay;
        QHash<Date, QVariantList> rows;
    };
    // The expansion the meeting badge reads: the events of one day and the next.
    struct Soon {
        Date dayStart;
        QList<CalendarStoreEvent> events;
    };

    EventKitAccess::Value currentAccess() const;
    void setAccess(EventKitAccess::Value access);
    void setEvents(const QList<CalendarEvent>& events);
    void rebuildEventsByDay();
    static QHash<Date, QVariantList> rowsByDay(const QHash<Date, QList<CalendarEvent>>& byDay,
                                               const MonthGrid::Calendar& calendar);
    void fetchMonth(std::pair<Date, Date> range, const MonthGrid::Calendar& calendar);
    void dropMonthFetch();
    void fetchSoon(Date dayStart, Date dayAfterTomorrow);
    void dropSoon();
    void setUpcomingEvent(const std::optional<CalendarEvent>& event);
    void storeChanged();

    QVariant upcomingEventValue() const;
    QDateTime visibleMonthDateTime() const { return m_visibleMonth.toDateTime(); }
    void setVisibleMonthDateTime(const QDateTime& month);
    QDateTime selectedDayDateTime() const { return m_selectedDay.toDateTime(); }
    void setSelectedDayDateTime(const QDateTime& day);

    CalendarStore& m_store;
    const Clock& m_clock;
    std::function<MonthGrid::Calendar()> m_calendar;
    std::unique_ptr<WorkQueue> m_ownQueue;
    WorkQueue& m_queue;
    CalendarSources* m_sources;

    // The month fetch under way: results of older ones are dropped.
    quint64 m_monthGeneration = 0;
    std::stop_source m_monthStop;
    // The badge's expansion, and the one being fetched (its day, while under way).
    std::optional<Soon> m_soon;
    std::optional<Date> m_soonPending;
    bool m_soonStale = false;
    quint64 m_soonGeneration = 0;
    std::stop_source m_soonStop;

    EventKitAccess::Value m_access;
    QList<CalendarEvent> m_events;
    QHash<Date, QList<CalendarEvent>> m_eventsByDay;
    QHash<Date, QVariantList> m_dayRows;
    std::optional<MonthGrid::Calendar> m_rowsCalendar; // the locale and zone the rows are made in
    // The cache key: the range loaded and the calendar settings it was loaded with.
    std::optional<std::pair<Date, Date>> m_loadedRange;
    std::optional<MonthGrid::Calendar> m_loadedCalendar;
    bool m_enabled = true;
    bool m_monitorsUpcoming = false;
    std::optional<CalendarEvent> m_upcomingEvent;
    Date m_visibleMonth;
    Date m_selectedDay;
};
