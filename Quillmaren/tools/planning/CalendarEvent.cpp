#include "tools/planning/CalendarEvent.hpp"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString timeTextOf(const CalendarEvent& event, const QLocale& locale, const QTimeZone& zone, const QString& format)
{
    if (event.isAllDay)
        return QCoreApplication::translate("CalendarView", "All day");
    return locale.toString(event.start.toDateTime().toTimeZone(zone).time(), format);
}

QString subtitleOf(const CalendarEvent& event, const QString& time)
{
    return event.location ? time + QStringLiteral(" · ") + *event.location : time;
}

} // namespace

QString CalendarEvent::shortTimeFormat(const QLocale& locale)
{
    // Hours and minutes only (some locales' short style carries seconds).
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    QString format = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    // The day period ("B", as in "Bh:mm") is not a letter this formatter knows; AM/PM stands in.
    if (!format.contains(QLatin1Char('\'')))
        format.replace(QLatin1Char('B'), QStringLiteral("AP"));
    return format;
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
