#pragma once

#include "Date.hpp"

#include <QLocale>
#include <QString>
#include <QTimeZone>

// The due label of a reminder row: the day only, never the time, counted in calendar days from
// today in `zone`: "Today", "Tomorrow", "Yesterday", the weekday name for 2 to 6 days ahead, and
// the abbreviated month with the day for anything else.
namespace ReminderDue {

QString label(Date due, Date now, const QLocale& locale, const QTimeZone& zone);

// Overdue: the due time lies before now (a reminder due today without a time is overdue all day).
inline bool isOverdue(Date due, Date now)
{
    return due < now;
}

} // namespace ReminderDue
