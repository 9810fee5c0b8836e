#pragma once

#include "Date.hpp"

#include <QLocale>
#include <QString>
#include <QTimeZone>

// Dates as the calendar and reminders pages write them, in the order and with the names of the
// user's locale. The formats are cut from the locale's long date format, so every locale keeps
// its own order and punctuation ("March 2025", "März 2025", "2025年3月").
namespace LocaleDates {

enum Field { weekday = 1, day = 2, month = 4, year = 8 };

// The locale's long date format reduced to `fields` (a combination of Field); with
// `abbreviatedMonth`, month names are the short ones.
QString format(const QLocale& locale, int fields, bool abbreviatedMonth);

// The wide month name and the year: "March 2025".
QString monthAndYear(Date date, const QLocale& locale, const QTimeZone& zone);
// The wide weekday, the abbreviated month and the day: "Tuesday, Mar 4".
QString weekdayMonthDay(Date date, const QLocale& locale, const QTimeZone& zone);
// The abbreviated month and the day: "Mar 4".
QString monthDay(Date date, const QLocale& locale, const QTimeZone& zone);
// The full weekday name: "Friday".
QString weekdayName(Date date, const QLocale& locale, const QTimeZone& zone);

} // namespace LocaleDates
