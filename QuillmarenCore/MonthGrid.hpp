#pragma once

#include "Date.hpp"
#include "Hashing.hpp"

#include <QCalendar>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <vector>

// One cell of the calendar page's month grid.
struct MonthGridDay {
    Date date;              // the start of the day the cell shows
    int dayNumber = 0;      // day of the month, 1-31
    bool isInMonth = false; // false for the leading and trailing days of the neighbouring months

    friend bool operator==(const MonthGridDay&, const MonthGridDay&) = default;
};

inline size_t qHash(const MonthGridDay& day, size_t seed = 0) noexcept
{
    return Hasher(seed).add(day.date).add(day.dayNumber).add(day.isInMonth).value();
}

template <>
struct std::hash<MonthGridDay> {
    size_t operator()(const MonthGridDay& day) const noexcept { return qHash(day); }
};

// The month grid: rows of whole weeks from the week holding the month's first day to the week
// holding its last day, so a Gregorian month takes four, five or six rows.
namespace MonthGrid {

// What the grid's arithmetic follows: the calendar system, the first day of the week, the time
// zone in which days begin and the locale of the weekday symbols.
struct Calendar {
    QCalendar system;      // Gregorian unless chosen otherwise
    int firstWeekday = 1;  // 1 = Sunday, 2 = Monday, ... 7 = Saturday
    QTimeZone timeZone = localTimeZone();
    QLocale locale;

    // The user's calendar: the default locale with the first day of the week of the user's region
    // (Region::locale()), the system's time
    // zone (UTC when the system names one that does not exist, see localTimeZone).
    static Calendar current();
};

// The weeks of the month that contains `containing`, each seven days in day order, the first
// starting on the calendar's first weekday. Empty when the calendar cannot form the month.
std::vector<std::vector<MonthGridDay>> weeks(Date containing, const Calendar& calendar);

// The seven very short stand-alone weekday symbols of the calendar's locale, starting with its
// first weekday.
QStringList weekdaySymbols(const Calendar& calendar);

} // namespace MonthGrid
