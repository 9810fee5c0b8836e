#include "tools/planning/CalendarPage.hpp"

#include "MonthGrid.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/LocaleDates.hpp"

CalendarPage::CalendarPage(QObject* parent)
    : QObject(parent), m_tick([this] { return m_service ? m_service->now() : Date{}; }, [this] { followToday(); })
{
}

void CalendarPage::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    m_tick.setRunning(shown);
    if (shown)
        refresh();
}

void CalendarPage::followToday()
{
    if (!m_service)
        return;
    // The user may have changed the time zone meanwhile: the month then comes again in it.
    m_service->followCalendar();
    const QTimeZone zone = m_service->calendar().timeZone;
    if (m_service->now().toDateTime().toTimeZone(zone).date() != m_today)
        refresh();
}

void CalendarPage::setService(CalendarService* service)
{
    if (m_service == service)
        return;
    if (m_service)
        disconnect(m_service, nullptr, this, nullptr);
    m_service = service;
    if (service) {
        // What the page shows of the events comes from the day map, which every new month brings.
        for (auto signal : {&CalendarService::visibleMonthChanged, &CalendarService::selectedDayChanged,
                            &CalendarService::eventsByDayChanged})
            connect(service, signal, this, &CalendarPage::refresh);
    }
    refresh();
}

void CalendarPage::selectDay(const QDateTime& day)
{
    if (m_service && day.isValid())
        m_service->setSelectedDay(Date::fromDateTime(day));
}

void CalendarPage::showToday()
{
    if (!m_service)
        return;
    const Date now = m_service->now();
    m_service->setSelectedDay(now);
    m_service->setVisibleMonth(now);
}

void CalendarPage::refresh()
{
    m_monthTitle.clear();
    m_weekdaySymbols.clear();
    m_weeks.clear();
    m_dayHeading.clear();
    m_dayEvents.clear();
    if (m_service) {
        // Days of another zone than the month's map was made in would find nothing in it.
        m_service->followCalendar();
        const MonthGrid::Calendar calendar = m_service->calendar();
        const QTimeZone& zone = calendar.timeZone;
        const auto dayOf = [&zone](Date date) { return date.toDateTime().toTimeZone(zone).date(); };
        const QDate today = dayOf(m_service->now());
        m_today = today;
        const QDate selected = dayOf(m_service->selectedDay());

        m_monthTitle = LocaleDates::monthAndYear(m_service->visibleMonth(), calendar.locale, zone);
        m_weekdaySymbols = MonthGrid::weekdaySymbols(calendar);
        for (const auto& week : MonthGrid::weeks(m_service->visibleMonth(), calendar)) {
            QVariantList row;
            for (const MonthGridDay& day : week) {
                const QDate date = dayOf(day.date);
                row.append(QVariantMap{
                    {QStringLiteral("date"), day.date.toDateTime()},
                    {QStringLiteral("key"), date.toString(Qt::ISODate)},
                    {QStringLiteral("text"), calendar.locale.toString(day.dayNumber)},
                    {QStringLiteral("inMonth"), day.isInMonth},
                    {QStringLiteral("isToday"), date == today},
                    {QStringLiteral("isSelected"), date == selected},
                    // The day map is keyed by the start of each grid day.
                    {QStringLiteral("hasEvents"), !m_service->eventsByDay().value(day.date).isEmpty()},
                });
            }
            m_weeks.append(QVariant(row));
        }
        m_dayHeading = LocaleDates::weekdayMonthDay(m_service->selectedDay(), calendar.locale, zone);
        m_dayEvents = m_service->dayRows(m_service->selectedDay());
    }
    emit changed();
}
