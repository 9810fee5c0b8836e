#include "tools/planning/ReminderDue.hpp"

#include "tools/planning/LocaleDates.hpp"

#include <QCoreApplication>
#include <QDateTime>

namespace ReminderDue {

QString label(Date due, Date now, const QLocale& locale, const QTimeZone& zone)
{
    const QDate today = now.toDateTime().toTimeZone(zone).date();
    const QDate day = due.toDateTime().toTimeZone(zone).date();
    const qint64 days = today.daysTo(day);
    if (days == 0)
        return QCoreApplication::translate("RemindersView", "Today");
    if (days == 1)
        return QCoreApplication::translate("RemindersView", "Tomorrow");
    if (days == -1)
        return QCoreApplication::translate("RemindersView", "Yesterday");
    if (days >= 2 && days <= 6)
        return LocaleDates::weekdayName(due, locale, zone);
    return LocaleDates::monthDay(due, locale, zone);
}

} // namespace ReminderDue
