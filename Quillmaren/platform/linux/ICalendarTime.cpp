#include "platform/linux/ICalendarTime.hpp"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

namespace ICalendarTime {

namespace {

icalcomponent* enclosingCalendar(icalcomponent* component)
{
    for (icalcomponent* c = component; c; c = icalcomponent_get_parent(c)) {
        if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT)
            return c;
    }
    return nullptr;
}

// Whether a value libical read names a real day (and time of day): libical takes any digits, so
// "20261345T990000" comes as month 13, day 45, hour 99. A leap second is read as the second before.
bool namesATime(const icaltimetype& value)
{
    if (!QDate::isValid(value.year, value.month, value.day))
        return false;
    return value.is_date
           || (value.hour >= 0 && value.hour < 24 && value.minute >= 0 && value.minute < 60 && value.second >= 0
               && value.second <= 60);
}

// The Julian day of 1970-01-01.
constexpr qint64 unixEpochDay = 2440588;

// The instant of the wall-clock reading `wall` (seconds on a clock without zone changes) in a zone
// whose offset from UTC at each instant `offsetAt` tells, read as iCalendar reads it: a reading the
// clocks show twice (as they go back) is the first one; a reading they skip (as they go forward)
// is read with the offset in force before the skip, so 02:30 in a skipped hour is 03:30 after it.
qint64 instantOfWall(qint64 wall, const std::function<int(qint64)>& offsetAt)
{
    // Zones change their offset at most once in a day or so: the offsets a day before and after,
    // and the one at the reading taken as UTC, are all the reading can have.
    const int before = offsetAt(wall - 86400);
    std::optional<qint64> first;
    for (const int offset : {before, offsetAt(wall), offsetAt(wall + 86400)}) {
        const qint64 at = wall - offset;
        if (offsetAt(at) == offset && (!first || at < *first))
            first = at;
    }
    return first.value_or(wall - before);
}

// Whether libical can read a zone's rules without listing changes beyond count: the rules of real
// zones change the clocks once or twice a year. A rule that repeats more often (FREQ=SECONDLY, or
// yearly at every hour of a day) would have libical list every change from the rule's start up to
// the year asked for, which never ends; the zone is then taken by its name as if the file had no
// rules of its own.
bool changesAtMostYearly(icaltimezone* zone)
{
    icalcomponent* definition = icaltimezone_get_component(zone);
    if (!definition)
        return true;
    for (icalcomponent* part = icalcomponent_get_first_component(definition, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(definition, ICAL_ANY_COMPONENT)) {
        for (icalproperty* rule = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); rule;
             rule = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
            if (recurrence.freq != ICAL_YEARLY_RECURRENCE || recurrence.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX
                || recurrence.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX
                || recurrence.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX
                || recurrence.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX)
                return false;
        }
    }
    return true;
}

} // namespace

Zone zoneNamed(const char* tzid, icalcomponent* calendar)
{
    Zone zone;
    if (!tzid || !*tzid)
        return zone;
    if (calendar) {
        if (icaltimezone* own = icalcomponent_get_timezone(calendar, tzid); own && changesAtMostYearly(own)) {
            zone.kind = Zone::libraryZone;
            zone.library = own;
            return zone;
        }
    }
    const QByteArray id(tzid);
    QTimeZone system(id);
    if (!system.isValid()) {
        const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
        if (!iana.isEmpty())
            system = QTimeZone(iana);
    }
    // A zone name behind a publisher's prefix ("/mozilla.org/20050126_1/Europe/Berlin", as older
    // calendar programs wrote it): the name after one of its slashes.
    for (qsizetype slash = id.startsWith('/') ? 0 : -1; !system.isValid() && slash >= 0;
         slash = id.indexOf('/', slash + 1)) {
        const QByteArray rest = id.mid(slash + 1);
        if (rest.contains('/'))
            system = QTimeZone(rest);
    }
    if (system.isValid()) {
        zone.kind = Zone::systemZone;
        zone.system = system;
        return zone;
    }
    icaltimezone* builtin = icaltimezone_get_builtin_timezone_from_tzid(tzid);
    if (!builtin)
        builtin = icaltimezone_get_builtin_timezone(tzid);
    if (builtin) {
        zone.kind = Zone::libraryZone;
        zone.library = builtin;
    }
    return zone;
}

ZonedTime zoned(icalproperty* property, icaltimetype value)
{
    ZonedTime time;
    if (icaltime_is_null_time(value) || !namesATime(value))
        return time;
    time.wall = value;
    time.wall.zone = nullptr;
    if (value.is_date)
        return time;
    if (icaltime_is_utc(value)) {
        time.zone.kind = Zone::utc;
        return time;
    }
    if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER))
        time.zone = zoneNamed(icalparameter_get_tzid(tzid), enclosingCalendar(icalproperty_get_parent(property)));
    return time;
}

ZonedTime timeOf(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (!property)
        return {};
    icaltimetype value = icaltime_null_time();
    switch (kind) {
    case ICAL_DTSTART_PROPERTY:
        value = icalproperty_get_dtstart(property);
        break;
    case ICAL_DTEND_PROPERTY:
        value = icalproperty_get_dtend(property);
        break;
    case ICAL_DUE_PROPERTY:
        value = icalproperty_get_due(property);
        break;
    case ICAL_RECURRENCEID_PROPERTY:
        value = icalproperty_get_recurrenceid(property);
        break;
    default:
        return {};
    }
    return zoned(property, value);
}

Date instant(const icaltimetype& wall, const Zone& zone, const QTimeZone& local)
{
    const QDate date(wall.year, wall.month, wall.day);
    if (wall.is_date)
        return Date::fromDateTime(::startOfDay(date, local));
    const QTime time(wall.hour, wall.minute, std::clamp(wall.second, 0, 59));
    switch (zone.kind) {
    case Zone::utc:
        return Date::fromDateTime(QDateTime(date, time, QTimeZone::utc()));
    case Zone::libraryZone:
        return Date::fromUnixSeconds(static_cast<double>(instantOfWall(wallSeconds(wall), [&](qint64 at) {
            icaltimetype utc = icaltime_from_timet_with_zone(static_cast<time_t>(at), 0, icaltimezone_get_utc_timezone());
            int daylight = 0;
            return icaltimezone_get_utc_offset_of_utc_time(zone.library, &utc, &daylight);
        })));
    case Zone::systemZone:
    case Zone::floating:
        break;
    }
    // A floating time is read in the user's zone as a zoned one is read in its own (a QDateTime
    // made of the reading would take the second of two readings the clocks show twice).
    const QTimeZone& in = zone.kind == Zone::systemZone ? zone.system : local;
    return Date::fromUnixSeconds(static_cast<double>(instantOfWall(wallSeconds(wall), [&](qint64 at) {
        return in.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc()));
    })));
}

Date instant(const ZonedTime& time, const QTimeZone& local)
{
    return instant(time.wall, time.zone, local);
}

qint64 wholeSeconds(Date instant)
{
    return static_cast<qint64>(std::llround(instant.unixSeconds()));
}

icaltimetype wallAt(Date at, const Zone& zone, const QTimeZone& local)
{
    const qint64 seconds = static_cast<qint64>(std::floor(at.unixSeconds()));
    icaltimetype wall = icaltime_null_time();
    if (zone.kind == Zone::libraryZone) {
        wall = icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0, zone.library);
    } else {
        const QTimeZone& in = zone.kind == Zone::utc ? QTimeZone::utc()
                              : zone.kind == Zone::systemZone ? zone.system
                                                              : local;
        const QDateTime reading = QDateTime::fromSecsSinceEpoch(seconds, in);
        wall = icaltime_null_time();
        wall.year = reading.date().year();
        wall.month = reading.date().month();
        wall.day = reading.date().day();
        wall.hour = reading.time().hour();
        wall.minute = reading.time().minute();
        wall.second = reading.time().second();
    }
    wall.zone = nullptr;
    wall.is_date = 0;
    wall.is_daylight = 0;
    return wall;
}

qint64 wallSeconds(const icaltimetype& wall)
{
    const qint64 day = wallDay(wall) - unixEpochDay;
    if (wall.is_date)
        return day * 86400;
    return day * 86400 + wall.hour * 3600 + wall.minute * 60 + std::clamp(wall.second, 0, 59);
}

icaltimetype wallFromSeconds(qint64 seconds, bool isDate)
{
    const qint64 day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const qint64 inDay = seconds - day * 86400;
    const QDate date = QDate::fromJulianDay(day + unixEpochDay);
    icaltimetype wall = icaltime_null_time();
    wall.year = date.year();
    wall.month = date.month();
    wall.day = date.day();
    if (isDate) {
        wall.is_date = 1;
    } else {
        wall.hour = int(inDay / 3600);
        wall.minute = int(inDay / 60 % 60);
        wall.second = int(inDay % 60);
    }
    return wall;
}

int compareWall(const icaltimetype& a, const icaltimetype& b)
{
    const int left[] = {a.year, a.month, a.day, a.is_date ? 0 : a.hour, a.is_date ? 0 : a.minute, a.is_date ? 0 : a.second};
    const int right[] = {b.year, b.month, b.day, b.is_date ? 0 : b.hour, b.is_date ? 0 : b.minute, b.is_date ? 0 : b.second};
    for (size_t i = 0; i < std::size(left); ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

qint64 wallDay(const icaltimetype& wall)
{
    // Counted in the proleptic Gregorian calendar, as QDate counts, but for any reading: libical
    // keeps Julian leap days before 1752 (29 February 500), which QDate refuses (its day count is
    // then the least integer, and the arithmetic on it overflowed); such a day is the next one.
    const qint64 month = wall.month;
    const qint64 year = qint64(wall.year) - (month <= 2 ? 1 : 0);
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + wall.day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + unixEpochDay;
}

Until Until::of(const icaltimetype& until, const QTimeZone& local)
{
    Until result;
    // An end that names no real day (month 0, day 32) is no end: the rule runs as if it had none.
    if (icaltime_is_null_time(until) || !namesATime(until))
        return result;
    if (until.is_date) {
        result.kind = day;
        result.julianDay = wallDay(until);
    } else if (icaltime_is_utc(until)) {
        result.kind = instant;
        result.julianDay = wallDay(until);
        Zone utc;
        utc.kind = Zone::utc;
        result.at = ICalendarTime::instant(until, utc, local);
    } else {
        result.kind = reading;
        result.wall = until;
        result.wall.zone = nullptr;
    }
    return result;
}

bool Until::admits(const icaltimetype& instanceWall, Date instanceStart) const
{
    switch (kind) {
    case none:
        return true;
    case day:
        return wallDay(instanceWall) <= julianDay;
    case instant:
        // A day is the same in every zone: an all-day instance counts by its date, which is
        // admitted up to UNTIL's own (UTC) date.
        if (instanceWall.is_date)
            return wallDay(instanceWall) <= julianDay;
        return instanceStart <= at;
    case reading:
        if (instanceWall.is_date)
            return wallDay(instanceWall) <= wallDay(wall);
        return compareWall(instanceWall, wall) <= 0;
    }
    return true;
}

icaltimetype Until::bound(const Zone& zone, bool isDate, const QTimeZone& local) const
{
    icaltimetype last = icaltime_null_time();
    switch (kind) {
    case none:
        last.year = 2500;
        last.month = 12;
        last.day = 31;
        last.hour = 23;
        last.minute = 59;
        last.second = 59;
        break;
    case day: {
        const QDate date = QDate::fromJulianDay(julianDay);
        last.year = date.year();
        last.month = date.month();
        last.day = date.day();
        last.hour = 23;
        last.minute = 59;
        last.second = 59;
        break;
    }
    case instant:
        // A day later: the wall clock of a zone is never a day off its point in time.
        last = wallFromSeconds(wallSeconds(wallAt(at, isDate ? Zone{} : zone, local)) + 86400, false);
        break;
    case reading:
        last = wall;
        if (last.is_date) {
            last.hour = 23;
            last.minute = 59;
            last.second = 59;
        }
        break;
    }
    last.is_date = isDate ? 1 : 0;
    return last;
}

} // namespace ICalendarTime
