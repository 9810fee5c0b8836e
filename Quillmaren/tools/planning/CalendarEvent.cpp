#include "tools/planning/CalendarEvent.hpp"

#include "Bidi.hpp"
#include "TimeFormats.hpp"

#include <QCoreApplication>

namespace {

QString timeTextOf(const CalendarEvent& event, const QLocale& locale, const QTimeZone& zone, const QString& format)
{
    if (event.isAllDay)
        return QCoreApplication::translate("CalendarView", "All day");
    return locale.toString(event.start.toDateTime().toTimeZone(zone).time(), format);
}

QString subtitleOf(const CalendarEvent& event, const QString& time)
{
    return event.location ? time + QStringLiteral(" · ") + Bidi::isolated(*event.location) : time;
}

} // namespace

QString CalendarEvent::shortTimeFormat(const QLocale& locale)
{
    return TimeFormats::shortTime(locale);
}

QString CalendarEvent::timeText(const QLocale& locale, const QTimeZone& zone) const
{
    return timeTextOf(*this, locale, zone, shortTimeFormat(locale));
}

QString CalendarEvent::subtitle(const QLocale& locale, const QTimeZone& zone) const
{
    return subtitleOf(*this, timeText(locale, zone));
}

QVariantMap CalendarEvent::row(const QLocale& locale, const QTimeZone& zone, const QString& timeFormat) const
{
    return QVariantMap{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("subtitle"), subtitleOf(*this, timeTextOf(*this, locale, zone, timeFormat))},
        {QStringLiteral("color"), color},
    };
}
