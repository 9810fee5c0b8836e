#include "tools/planning/CalendarEvent.hpp"

#include <QCoreApplication>
#include <QRegularExpression>

QString CalendarEvent::timeText(const QLocale& locale, const QTimeZone& zone) const
{
    if (isAllDay)
        return QCoreApplication::translate("CalendarView", "All day");
    // Hours and minutes only (some locales' short style carries seconds).
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    QString format = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    // The day period ("B", as in "Bh:mm") is not a letter this formatter knows; AM/PM stands in.
    if (!format.contains(QLatin1Char('\'')))
        format.replace(QLatin1Char('B'), QStringLiteral("AP"));
    return locale.toString(start.toDateTime().toTimeZone(zone).time(), format);
}

QString CalendarEvent::subtitle(const QLocale& locale, const QTimeZone& zone) const
{
    const QString time = timeText(locale, zone);
    return location ? time + QStringLiteral(" · ") + *location : time;
}
