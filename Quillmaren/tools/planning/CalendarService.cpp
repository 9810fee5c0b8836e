#include "tools/planning/CalendarService.hpp"

#include "Clock.hpp"
#include "design/Design.hpp"
#include "platform/WorkQueue.hpp"
#include "tools/planning/CalendarSources.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace {


bool sameCalendar(const MonthGrid::Calendar& a, const MonthGrid::Calendar& b)
{
    return a.system.name() == b.system.name() && a.firstWeekday == b.firstWeekday && a.timeZone == b.timeZone
           && a.locale == b.locale;
}

QColor colorOf(const CalendarStoreEvent& event)
{
    return event.calendarColor.value_or(Design::standardColor(QStringLiteral("blue")));
}

// How the month list shows an event.
CalendarEvent monthEvent(const CalendarStoreEvent& event)
{
    CalendarEvent value;
    value.id = event.identifier.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                          : event.identifier;
    value.title = event.title.value_or(QCoreApplication::translate("CalendarService", "Untitled"));
    value.start = event.start;
    value.end = event.end;
    value.isAllDay = event.isAllDay;
    if (!event.location.isEmpty())
        value.location = event.location;
    value.color = colorOf(event);
    return value;
}

// How the meeting badge shows an event: no location, never all-day.
CalendarEvent badgeEvent(const CalendarStoreEvent& event)
{
    CalendarEvent value;
    value.id = event.identifier.isEmpty() ? QStringLiteral("upcoming") : event.identifier;
    value.title = event.title.value_or(QCoreApplication::translate("CalendarService", "Upcoming event"));
    value.start = event.start;
    value.end = event.end;
    value.isAllDay = false;
    value.color = colorOf(event);
    return value;
}

Date startOfDay(Date instant, const QTimeZone& zone)
{
    return Date::fromDateTime(::startOfDay(instant.toDateTime().toTimeZone(zone).date(), zone));
}

} // namespace

CalendarService::CalendarService(CalendarStore& store, QObject* parent) : CalendarService(store, Options{}, parent) {}

CalendarService::CalendarService(CalendarStore& store, Options options, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_clock(options.clock ? *options.clock : Clock::system()),
      m_calendar(options.calendar ? std::move(options.calendar) : [] { return MonthGrid::Calendar::current(); }),
      m_ownQueue(options.queue ? nullptr : WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.calendar"))),
      m_queue(options.queue ? *options.queue : *m_ownQueue),
      m_sources(new CalendarSources(store, this)),
      m_access(currentAccess()),
      m_visibleMonth(m_clock.now()),
      m_selectedDay(m_visibleMonth)
{
    connect(&m_store, &CalendarStore::changed, this, &CalendarService::storeChanged);
}

// A fetch still running is asked to stop; the queue then ends with it, and its result is dropped.
// At the program's end a fetch held by a calendar on a mount that does not answer is left behind.
CalendarService::~CalendarService()
{
    stopFetching();
    WorkQueue::leaveAtTheEnd(std::move(m_ownQueue));
}

void CalendarService::stopFetching()
{
    dropMonthFetch();
    m_soonStop.request_stop();
    ++m_soonGeneration;
    m_soonPending.reset();
}

MonthGrid::Calendar CalendarService::calendar() const
{
    return m_calendar();
}

Date CalendarService::now() const
{
    return m_clock.now();
}

EventKitAccess::Value CalendarService::currentAccess() const
{
    return EventKitAccess::fromAuthorizationStatus(m_store.authorizationStatus(CalendarStore::Entity::events));
}

void CalendarService::setAccess(EventKitAccess::Value access)
{
    if (m_access == access)
        return;
    m_access = access;
    emit accessChanged();
}

void CalendarService::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit isEnabledChanged();
}

void CalendarService::setMonitorsUpcoming(bool monitors)
{
    if (m_monitorsUpcoming == monitors)
        return;
    m_monitorsUpcoming = monitors;
    emit monitorsUpcomingChanged();
}

void CalendarService::setVisibleMonth(Date month)
{
    if (m_visibleMonth != month) {
        m_visibleMonth = month;
        emit visibleMonthChanged();
    }
    loadVisibleMonth();
}

void CalendarService::setSelectedDay(Date day)
{
    if (m_selectedDay == day)
        return;
    m_selectedDay = day;
    emit selectedDayChanged();
}

void CalendarService::setVisibleMonthDateTime(const QDateTime& month)
{
    if (month.isValid())
        setVisibleMonth(Date::fromDateTime(month));
}

void CalendarService::setSelectedDayDateTime(const QDateTime& day)
{
    if (day.isValid())
        setSelectedDay(Date::fromDateTime(day));
}

std::optional<std::pair<Date, Date>> CalendarService::gridRange(Date month, const MonthGrid::Calendar& calendar)
{
    const auto weeks = MonthGrid::weeks(month, calendar);
    if (weeks.empty() || weeks.front().empty() || weeks.back().empty())
        return std::nullopt;
    const QDate last = weeks.back().back().date.toDateTime().toTimeZone(calendar.timeZone).date();
    const QDateTime end = ::startOfDay(last.addDays(1), calendar.timeZone);
    if (!end.isValid())
        return std::nullopt;
    return std::pair{weeks.front().front().date, Date::fromDateTime(end)};
}

void CalendarService::loadVisibleMonth()
{
    if (!m_enabled)
        return;
    if (m_access != EventKitAccess::granted) {
        dropMonthFetch();
        m_loadedRange.reset();
        setEvents({});
        return;
    }
    const MonthGrid::Calendar calendar = m_calendar();
    const auto range = gridRange(m_visibleMonth, calendar);
    if (!range) {
        dropMonthFetch();
        setEvents({});
        return;
    }
    if (m_loadedRange == range && m_loadedCalendar && sameCalendar(*m_loadedCalendar, calendar))
        return;
    m_loadedRange = range;
    m_loadedCalendar = calendar;
    fetchMonth(*range, calendar);
}

void CalendarService::followCalendar()
{
    if (m_loadedCalendar && !sameCalendar(*m_loadedCalendar, m_calendar()))
        loadVisibleMonth();
}

void CalendarService::dropMonthFetch()
{
    m_monthStop.request_stop();
    ++m_monthGeneration;
}

void CalendarService::fetchMonth(std::pair<Date, Date> range, const MonthGrid::Calendar& calendar)
{
    dropMonthFetch();
    m_monthStop = std::stop_source();
    const quint64 generation = m_monthGeneration;
    CalendarStore* store = &m_store;
    const Date month = m_visibleMonth;
    m_queue.run(
        this,
        [store, range, month, calendar, stop = m_monthStop.get_token()] {
            Month result;
            QList<CalendarStoreEvent> fetched = store->events(range.first, range.second, stop);
            if (stop.stop_requested())
                return result;
            std::stable_sort(fetched.begin(), fetched.end(),
                             [](const CalendarStoreEvent& a, const CalendarStoreEvent& b) { return a.start < b.start; });
            result.events.reserve(fetched.size());
            for (const CalendarStoreEvent& event : fetched)
                result.events.append(monthEvent(event));
            result.byDay = groupByDay(result.events, month, calendar);
            result.rows = rowsByDay(result.byDay, calendar);
            return result;
        },
        [this, generation, calendar](Month result) {
            if (generation != m_monthGeneration)
                return;
            if (m_events != result.events) {
                m_events = std::move(result.events);
                emit eventsChanged();
            }
            const bool rowsRemade = !m_rowsCalendar || !sameCalendar(*m_rowsCalendar, calendar);
            m_dayRows = std::move(result.rows);
            m_rowsCalendar = calendar;
            if (m_eventsByDay != result.byDay || rowsRemade) {
                m_eventsByDay = std::move(result.byDay);
                emit eventsByDayChanged();
            }
        });
}

void CalendarService::setEvents(const QList<CalendarEvent>& events)
{
    const bool changed = m_events != events;
    m_events = events;
    if (changed)
        emit eventsChanged();
    rebuildEventsByDay();
}

QHash<Date, QList<CalendarEvent>> CalendarService::groupByDay(const QList<CalendarEvent>& events, Date month,
                                                              const MonthGrid::Calendar& calendar)
{
    QHash<Date, QList<CalendarEvent>> byDay;
    for (const auto& week : MonthGrid::weeks(month, calendar)) {
        for (const MonthGridDay& day : week) {
            // The whole calendar day, by calendar arithmetic: 23 or 25 hours on a change of clocks.
            const QDate date = day.date.toDateTime().toTimeZone(calendar.timeZone).date();
            const QDateTime start = ::startOfDay(date, calendar.timeZone);
            const QDateTime end = ::startOfDay(date.addDays(1), calendar.timeZone);
            if (!start.isValid() || !end.isValid())
                continue;
            const Date dayStart = Date::fromDateTime(start);
            const Date dayEnd = Date::fromDateTime(end);
            QList<CalendarEvent>& entry = byDay[dayStart];
            for (const CalendarEvent& event : events) {
                if (event.start < dayEnd && event.end > dayStart)
                    entry.append(event);
            }
        }
    }
    return byDay;
}

QHash<Date, QVariantList> CalendarService::rowsByDay(const QHash<Date, QList<CalendarEvent>>& byDay,
                                                     const MonthGrid::Calendar& calendar)
{
    const QString timeFormat = CalendarEvent::shortTimeFormat(calendar.locale);
    QHash<Date, QVariantList> rows;
    for (auto day = byDay.cbegin(); day != byDay.cend(); ++day) {
        QVariantList list;
        list.reserve(day->size());
        for (const CalendarEvent& event : *day)
            list.append(event.row(calendar.locale, calendar.timeZone, timeFormat));
        rows.insert(day.key(), list);
    }
    return rows;
}

void CalendarService::rebuildEventsByDay()
{
    const MonthGrid::Calendar calendar = m_calendar();
    QHash<Date, QList<CalendarEvent>> byDay = groupByDay(m_events, m_visibleMonth, calendar);
    if (byDay == m_eventsByDay && m_rowsCalendar && sameCalendar(*m_rowsCalendar, calendar))
        return;
    m_eventsByDay = std::move(byDay);
    m_dayRows = rowsByDay(m_eventsByDay, calendar);
    m_rowsCalendar = calendar;
    emit eventsByDayChanged();
}

QList<CalendarEvent> CalendarService::events(Date instant) const
{
    return m_eventsByDay.value(startOfDay(instant, m_calendar().timeZone));
}

QVariantList CalendarService::dayRows(Date instant) const
{
    return m_dayRows.value(startOfDay(instant, m_calendar().timeZone));
}

bool CalendarService::hasEvents(Date instant) const
{
    return !events(instant).isEmpty();
}

void CalendarService::refreshAccess()
{
    const EventKitAccess::Value access = currentAccess();
    if (access != m_access) {
        setAccess(access);
        m_loadedRange.reset();
    }
    loadVisibleMonth();
}

void CalendarService::requestAccess()
{
    QPointer<CalendarService> self(this);
    m_store.requestFullAccess(CalendarStore::Entity::events, [self](bool) {
        if (!self)
            return;
        self->setAccess(self->currentAccess());
        self->m_loadedRange.reset();
        self->loadVisibleMonth();
    });
}

void CalendarService::shiftMonth(int months)
{
    const MonthGrid::Calendar calendar = m_calendar();
    const QDateTime current = m_visibleMonth.toDateTime().toTimeZone(calendar.timeZone);
    const QDateTime moved = current.addMonths(months);
    if (moved.isValid())
        setVisibleMonth(Date::fromDateTime(moved));
}

void CalendarService::storeChanged()
{
    m_loadedRange.reset();
    loadVisibleMonth();
    // The badge keeps what it shows until the new expansion is in.
    m_soonStale = true;
    m_soonPending.reset();
    refreshUpcoming();
}

std::optional<CalendarEvent> CalendarService::upcomingAmong(const QList<CalendarStoreEvent>& events, Date now)
{
    const CalendarStoreEvent* pick = nullptr;
    for (const CalendarStoreEvent& event : events) {
        if (event.isAllDay || event.start < now || event.start > now + upcomingWindow || event.isCancelled)
            continue;
        if (!pick || event.start < pick->start)
            pick = &event;
    }
    return pick ? std::optional(badgeEvent(*pick)) : std::nullopt;
}

void CalendarService::refreshUpcoming()
{
    if (!m_enabled || !m_monitorsUpcoming
        || m_store.authorizationStatus(CalendarStore::Entity::events) != CalendarStore::fullAccess) {
        dropSoon();
        setUpcomingEvent(std::nullopt);
        return;
    }
    const Date now = m_clock.now();
    const QTimeZone zone = m_calendar().timeZone;
    const QDate today = now.toDateTime().toTimeZone(zone).date();
    const Date dayStart = Date::fromDateTime(::startOfDay(today, zone));
    // Today and tomorrow: the window of 900 seconds never reaches past them.
    if ((!m_soon || m_soon->dayStart != dayStart || m_soonStale) && m_soonPending != dayStart)
        fetchSoon(dayStart, Date::fromDateTime(::startOfDay(today.addDays(2), zone)));
    if (m_soon)
        setUpcomingEvent(upcomingAmong(m_soon->events, now));
}

void CalendarService::dropSoon()
{
    m_soonStop.request_stop();
    ++m_soonGeneration;
    m_soonPending.reset();
    m_soon.reset();
    m_soonStale = false;
}

void CalendarService::fetchSoon(Date dayStart, Date end)
{
    m_soonStop.request_stop();
    m_soonStop = std::stop_source();
    const quint64 generation = ++m_soonGeneration;
    m_soonPending = dayStart;
    CalendarStore* store = &m_store;
    m_queue.run(
        this, [store, dayStart, end, stop = m_soonStop.get_token()] { return store->events(dayStart, end, stop); },
        [this, generation, dayStart](QList<CalendarStoreEvent> events) {
            if (generation != m_soonGeneration)
                return;
            m_soonPending.reset();
            m_soonStale = false;
            m_soon = Soon{dayStart, std::move(events)};
            if (m_enabled && m_monitorsUpcoming)
                setUpcomingEvent(upcomingAmong(m_soon->events, m_clock.now()));
        });
}

void CalendarService::setUpcomingEvent(const std::optional<CalendarEvent>& event)
{
    if (m_upcomingEvent == event)
        return;
    m_upcomingEvent = event;
    emit upcomingEventChanged();
}

QVariant CalendarService::upcomingEventValue() const
{
    return m_upcomingEvent ? QVariant::fromValue(*m_upcomingEvent) : QVariant();
}
