#include "CalendarTesting.hpp"

#include "InlineWorkQueue.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/RemindersService.hpp"

#include <QQmlEngine>

namespace {

Date atTime(Date day, int dayOffset, int hour, int minute, const QTimeZone& zone = QTimeZone::systemTimeZone())
{
    const QDate date = day.toDateTime().toTimeZone(zone).date().addDays(dayOffset);
    return Date::fromDateTime(QDateTime(date, QTime(hour, minute), zone));
}

} // namespace

namespace CalendarSamples {

CalendarStoreEvent event(const QString& id, const QString& title, Date start, double minutes, const QString& location,
                         std::optional<QColor> color)
{
    CalendarStoreEvent e;
    e.identifier = id;
    e.title = title;
    e.start = start;
    e.end = start + minutes * 60;
    e.location = location;
    e.calendarColor = color;
    return e;
}

MonthGrid::Calendar berlinCalendar(int firstWeekday)
{
    MonthGrid::Calendar calendar;
    calendar.timeZone = QTimeZone("Europe/Berlin");
    calendar.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    calendar.firstWeekday = firstWeekday;
    return calendar;
}

Date inBerlin(int month, int day, int hour, int minute, int second)
{
    return Date::fromDateTime(
        QDateTime(QDate(2025, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin")));
}

RemindersService::Options remindersOptions(WorkQueue& queue, const Clock& clock, QStringList& errors)
{
    RemindersService::Options options;
    options.queue = &queue;
    options.clock = &clock;
    options.showError = [&errors](const QString& message) { errors << message; };
    options.calendar = [] { return berlinCalendar(); };
    return options;
}

MonthGrid::Calendar calendar()
{
    MonthGrid::Calendar calendar;
    calendar.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    calendar.firstWeekday = 1;
    calendar.timeZone = QTimeZone::systemTimeZone();
    return calendar;
}

Date monday()
{
    return Date::fromDateTime(QDateTime(QDate(2025, 3, 10), QTime(9, 20), QTimeZone::systemTimeZone()));
}

QList<CalendarStoreEvent> month(Date today)
{
    const QColor work("#ff9f0a");
    const QColor home("#30d158");
    const QColor team("#bf5af2");
    QList<CalendarStoreEvent> events{
        event("review-feb", "Budget review", atTime(today, -12, 14, 0), 60, {}, work),
        event("standup-3", "Standup", atTime(today, -7, 9, 41), 15, "Room 2", work),
        event("lunch-6", "Lunch with Sam", atTime(today, -4, 12, 30), 60, "Café Nord", home),
        event("standup-10", "Standup", atTime(today, 0, 9, 41), 15, "Room 2", work),
        event("one-on-one-10", "1:1 with Alex", atTime(today, 0, 15, 0), 30, {}, team),
        event("standup-12", "Standup", atTime(today, 2, 9, 41), 15, "Room 2", work),
        event("design-12", "Design review", atTime(today, 2, 11, 0), 60, "Studio", team),
        event("dentist-18", "Dentist", atTime(today, 8, 16, 0), 45, {}, home),
        event("release-25", "Release 2.0", atTime(today, 15, 10, 0), 120, {}, work),
        event("planning-apr", "Quarter planning", atTime(today, 23, 9, 0), 120, {}, work),
    };
    CalendarStoreEvent offsite = event("offsite-12", "Team offsite", atTime(today, 2, 0, 0), 0);
    offsite.end = atTime(today, 3, 0, 0);
    offsite.isAllDay = true;
    offsite.calendarColor = team;
    events.insert(5, offsite);
    CalendarStoreEvent trip = event("trip-14", "Trip to Lisbon", atTime(today, 4, 0, 0), 0);
    trip.end = atTime(today, 7, 0, 0);
    trip.isAllDay = true;
    trip.calendarColor = home;
    events.append(trip);
    return events;
}

QList<CalendarStoreReminder> reminders(Date now)
{
    const auto reminder = [](const QString& id, const QString& title, std::optional<Date> due, const QString& list,
                             std::optional<QColor> color) {
        return CalendarStoreReminder{id, title, due, list, color};
    };
    const QColor errands("#ff9f0a");
    const QColor home("#30d158");
    return {
        reminder("passport", "Renew passport", atTime(now, -3, 10, 0), "Errands", errands),
        reminder("bank", "Call the bank about the mortgage offer before the branch closes", atTime(now, -1, 17, 0),
                 "Errands", errands),
        reminder("milk", "Buy milk", atTime(now, 0, 0, 0), "Home", home),
        reminder("plants", "Water plants", atTime(now, 0, 18, 0), "Home", home),
        reminder("flights", "Book flights", atTime(now, 1, 9, 0), "Work", std::nullopt),
        reminder("invoice", "Send invoice", atTime(now, 4, 12, 0), "Work", std::nullopt),
        reminder("checkup", "Dentist follow-up", atTime(now, 18, 8, 30), "Home", home),
        reminder("piano", "Learn a song on the piano", std::nullopt, "Home", home),
        reminder("book", "read a book", std::nullopt, "Home", home),
    };
}

} // namespace CalendarSamples

void registerCalendarTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<CalendarFixture>("QuillmarenTesting", 1, 0, "CalendarFixture");
}

CalendarFixture::CalendarFixture(QObject* parent)
    : QObject(parent), m_queue(std::make_unique<InlineWorkQueue>()), m_session(new ToolSession(this))
{
}

CalendarFixture::~CalendarFixture()
{
    // The services go before the store they read.
    delete m_calendar;
    delete m_reminders;
}

void CalendarFixture::componentComplete()
{
    const Date now = m_clock.now();
    m_store.eventStatus = m_status;
    m_store.reminderStatus = m_status;
    m_store.storedSources = {{QStringLiteral("/home/user/.calendars"), true, true, 3},
        {QStringLiteral("/home/user/.local/share/evolution/tasks/system/tasks.ics"), false, false, 0}};
    if (m_status != CalendarStore::notDetermined)
        m_store.allowed = m_status == CalendarStore::fullAccess;
    if (m_scenario == QLatin1String("month")) {
        m_store.storedEvents = CalendarSamples::month(now);
        m_store.storedReminders = CalendarSamples::reminders(now);
    }

    CalendarService::Options calendarOptions;
    calendarOptions.clock = &m_clock;
    calendarOptions.calendar = [locale = m_locale] {
        MonthGrid::Calendar calendar = CalendarSamples::calendar();
        if (!locale.isEmpty())
            calendar.locale = QLocale(locale);
        return calendar;
    };
    calendarOptions.queue = m_queue.get();
    m_calendar = new CalendarService(m_store, std::move(calendarOptions));
    RemindersService::Options reminderOptions;
    reminderOptions.queue = m_queue.get();
    reminderOptions.clock = &m_clock;
    reminderOptions.calendar = [] { return CalendarSamples::calendar(); };
    reminderOptions.showError = [](const QString&) {};
    m_reminders = new RemindersService(m_store, std::move(reminderOptions));
    for (QObject* service : {static_cast<QObject*>(m_calendar), static_cast<QObject*>(m_reminders)})
        QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);

    m_calendar->setSelectedDay(now + m_selectedOffset * 86400.0);
    m_session->setScrollOffset(QPointF(0, m_scrollOffset));
    // What showing the pages does in the panel: the access read, the month and the list loaded.
    m_calendar->refreshAccess();
    m_reminders->refreshAccess();
    emit ready();
}
