#pragma once

#include "Date.hpp"

#include <QDate>
#include <QTimeZone>

#include <libical/ical.h>

// Time values of iCalendar files as libical reads them, each in the zone it is written in.
//
// A value with a TZID is read in the file's VTIMEZONE of that name (unless its rules change the
// clocks more often than yearly, which libical cannot list), else in the zone of that name known
// to the system (also Windows names), else in libical's own zone of that name, else as floating. Floating times and DATE values are read in the local zone the caller gives.
//
// Wall-clock values (`icaltimetype` without a zone) are the clock readings in their zone; every
// recurrence is expanded on them, so that a weekly 09:00 stays 09:00 across a change of clocks.
// Every function here calls libical: hold ICalendarDocument::libraryLock().
namespace ICalendarTime {

// How a time value is to be read.
struct Zone {
    enum Kind { floating, utc, libraryZone, systemZone };
    Kind kind = floating;
    icaltimezone* library = nullptr; // the file's VTIMEZONE or libical's own zone
    QTimeZone system;
};

// A time value (its wall-clock reading, zone dropped) with the zone it is read in.
struct ZonedTime {
    icaltimetype wall = icaltime_null_time();
    Zone zone;

    bool isNull() const { return icaltime_is_null_time(wall); }
    bool isDate() const { return wall.is_date != 0; }
    QDate date() const { return QDate(wall.year, wall.month, wall.day); }
};

// The zone a TZID names, looked up as described above; `calendar` holds the file's VTIMEZONEs.
Zone zoneNamed(const char* tzid, icalcomponent* calendar);
// The value `value` of `property` (DTSTART, DUE, RECURRENCE-ID, EXDATE...) with the zone it names;
// none (a null time) when it names no real day or time of day (month 13, hour 99), so that a todo
// with such a DUE is undated and an event with such a DTSTART is not shown.
ZonedTime zoned(icalproperty* property, icaltimetype value);
// The first property of that kind of `component` (DTSTART, DTEND, DUE or RECURRENCE-ID).
ZonedTime timeOf(icalcomponent* component, icalproperty_kind kind);

// The point in time of a wall-clock reading in `zone`; a date is the start of its day in `local`.
Date instant(const icaltimetype& wall, const Zone& zone, const QTimeZone& local);
Date instant(const ZonedTime& time, const QTimeZone& local);
// `instant` to the nearest whole second since 1970 (how occurrences are told apart).
qint64 wholeSeconds(Date instant);
// The wall-clock reading of `instant` in `zone` (floating: in `local`), to the second.
icaltimetype wallAt(Date instant, const Zone& zone, const QTimeZone& local);

// A wall-clock reading as seconds on a clock without zone changes, and back: the arithmetic of
// recurrences ("30 minutes later", "9 days earlier") on wall-clock values.
qint64 wallSeconds(const icaltimetype& wall);
icaltimetype wallFromSeconds(qint64 seconds, bool isDate);
// The day of a wall-clock reading, as a Julian day.
qint64 wallDay(const icaltimetype& wall);
// -1, 0 or 1 as `a` is before, at or after `b`; a date reads as its midnight.
int compareWall(const icaltimetype& a, const icaltimetype& b);

// The UNTIL of a rule: which instances it admits and how far iterating is worth it.
// - a DATE admits the instances on or before that day (of the series' wall clock);
// - a UTC time admits the instances that start at or before that point in time, and the all-day
//   instances on or before its date in UTC (a date is the same day in every zone; the standard
//   wants a DATE there, and programs that write a time mean the day);
// - a floating time admits the instances whose wall reading is at or before it.
struct Until {
    enum Kind { none, day, instant, reading };
    Kind kind = none;
    qint64 julianDay = 0;
    Date at;
    icaltimetype wall = icaltime_null_time();

    static Until of(const icaltimetype& until, const QTimeZone& local);
    // Whether the instance with this wall reading and start is admitted.
    bool admits(const icaltimetype& instanceWall, Date instanceStart) const;
    // The latest wall reading (of the kind of `isDate`) in `zone` that may still be admitted.
    icaltimetype bound(const Zone& zone, bool isDate, const QTimeZone& local) const;
};

} // namespace ICalendarTime
