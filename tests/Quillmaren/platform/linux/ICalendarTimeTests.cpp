// Wall-clock times of calendar files on the days the clocks change, in a zone the file defines
// itself (VTIMEZONE) and in one the system knows by name: a time the clocks show twice is the
// first, a time they skip is read with the offset before the skip.
#include "platform/linux/ICalendarTime.hpp"

#include <QDateTime>
#include <QTimeZone>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// New York's rules since 2007, as calendar programs write them into their files.
const char* const newYorkCalendar = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Tests//EN
BEGIN:VTIMEZONE
TZID:Eastern (own rules)
BEGIN:DAYLIGHT
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
DTSTART:20070311T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
TZNAME:EDT
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
DTSTART:20071104T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
TZNAME:EST
END:STANDARD
END:VTIMEZONE
END:VCALENDAR
)";

QString utcReading(Date at)
{
    return at.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

TEST(ICalendarTime, TimesOnTheDaysTheClocksChangeAreReadAsCalendarsReadThem)
{
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(icalparser_parse_string(newYorkCalendar),
                                                                           icalcomponent_free);
    ASSERT_TRUE(calendar);
    const ICalendarTime::Zone own = ICalendarTime::zoneNamed("Eastern (own rules)", calendar.get());
    ASSERT_EQ(own.kind, ICalendarTime::Zone::libraryZone);
    struct Case {
        const char* tzid;
        const char* wall;
        const char* utc;
    };
    const Case cases[] = {
        {"America/New_York", "20270314T013000", "2027-03-14 06:30"}, // before the skip
        {"America/New_York", "20270314T023000", "2027-03-14 07:30"}, // skipped: 03:30 EDT
        {"America/New_York", "20270314T033000", "2027-03-14 07:30"}, // after the skip
        {"America/New_York", "20271107T003000", "2027-11-07 04:30"},
        {"America/New_York", "20271107T013000", "2027-11-07 05:30"}, // twice: the first, EDT
        {"America/New_York", "20271107T023000", "2027-11-07 07:30"},
        {"America/New_York", "20270701T120000", "2027-07-01 16:00"},
        {"Pacific/Auckland", "20270404T023000", "2027-04-03 13:30"}, // twice: the first, NZDT
        {"Pacific/Auckland", "20270926T023000", "2027-09-25 14:30"}, // skipped
        {"Asia/Kolkata", "20270314T023000", "2027-03-13 21:00"},     // no changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tzid) + " " + c.wall);
        const icaltimetype wall = icaltime_from_string(c.wall);
        const ICalendarTime::Zone system = ICalendarTime::zoneNamed(c.tzid, nullptr);
        ASSERT_EQ(system.kind, ICalendarTime::Zone::systemZone);
        EXPECT_EQ(utcReading(ICalendarTime::instant(wall, system, QTimeZone::utc())), QString::fromLatin1(c.utc));
        // The file's own rules give the same for New York.
        if (QByteArray(c.tzid) == "America/New_York") {
            EXPECT_EQ(utcReading(ICalendarTime::instant(wall, own, QTimeZone::utc())), QString::fromLatin1(c.utc));
        }
    }
}

// A time without a zone (floating) is read in the user's zone as a zoned time is read in its own:
// a reading the clocks skip with the offset before the skip, one they show twice as the first.
TEST(ICalendarTime, FloatingTimesOnTheDaysTheClocksChangeAreReadAsZonedOnes)
{
    struct Case {
        const char* local;
        const char* wall;
        const char* utc;
    };
    const Case cases[] = {
        {"America/Santiago", "20260906T003000", "2026-09-06 04:30"}, // skipped midnight: 01:30 -03
        {"Europe/Berlin", "20270328T023000", "2027-03-28 01:30"},    // skipped: 03:30 CEST
        {"Europe/Berlin", "20271031T023000", "2027-10-31 00:30"},    // twice: the first, CEST
        {"America/Havana", "20261101T003000", "2026-11-01 04:30"},   // twice: the first, CDT
        {"Atlantic/Azores", "20271031T003000", "2027-10-31 00:30"},  // twice: the first, +00
        {"Pacific/Kiritimati", "20270101T003000", "2026-12-31 10:30"},
        {"Pacific/Pago_Pago", "20270101T003000", "2027-01-01 11:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.local) + " " + c.wall);
        const icaltimetype wall = icaltime_from_string(c.wall);
        EXPECT_EQ(utcReading(ICalendarTime::instant(wall, ICalendarTime::Zone{}, QTimeZone(c.local))),
                  QString::fromLatin1(c.utc));
    }
}

// Zone names as calendar programs write them, with no zone of the file's own to go by: IANA
// names, Windows names, and IANA names behind a publisher's prefix.
TEST(ICalendarTime, ZoneNamesAsProgramsWriteThemNameTheirZones)
{
    const icaltimetype noon = icaltime_from_string("20261218T120000");
    for (const char* tzid : {"Europe/Berlin", "W. Europe Standard Time", "/mozilla.org/20050126_1/Europe/Berlin",
                             "/freeassociation.sourceforge.net/Europe/Berlin",
                             "/freeassociation.sourceforge.net/Tzfile/Europe/Berlin"}) {
        SCOPED_TRACE(tzid);
        const ICalendarTime::Zone zone = ICalendarTime::zoneNamed(tzid, nullptr);
        EXPECT_NE(zone.kind, ICalendarTime::Zone::floating);
        EXPECT_EQ(utcReading(ICalendarTime::instant(noon, zone, QTimeZone::utc())), QStringLiteral("2026-12-18 11:00"));
    }
}

// A file's zone whose rules change the clocks more often than yearly would have libical list every
// change since the rule's start (FREQ=SECONDLY since 1970: billions, the reader never ends); such a
// zone is taken by its name instead, as if the file had no rules of its own.
TEST(ICalendarTime, AZoneWhoseOwnRulesChangeTheClocksTooOftenIsTakenByItsName)
{
    const char* const flooding = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Tests//EN
BEGIN:VTIMEZONE
TZID:%1
BEGIN:DAYLIGHT
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
DTSTART:19700329T020000
RRULE:%2
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
END:VCALENDAR
)";
    const struct {
        const char* tzid;
        const char* rule;
        ICalendarTime::Zone::Kind kind;
    } cases[] = {
        {"Europe/Berlin", "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", ICalendarTime::Zone::libraryZone},
        {"Europe/Berlin", "FREQ=SECONDLY", ICalendarTime::Zone::systemZone},
        {"Europe/Berlin", "FREQ=DAILY", ICalendarTime::Zone::systemZone},
        {"Europe/Berlin", "FREQ=YEARLY;BYMONTH=3;BYHOUR=0,1,2,3;BYMINUTE=0,30", ICalendarTime::Zone::systemZone},
        {"Flood/Zone", "FREQ=MINUTELY", ICalendarTime::Zone::floating},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tzid) + " " + c.rule);
        const QByteArray text = QString::fromLatin1(flooding).arg(QLatin1String(c.tzid), QLatin1String(c.rule)).toUtf8();
        std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(icalparser_parse_string(text.constData()),
                                                                               icalcomponent_free);
        ASSERT_TRUE(calendar);
        const ICalendarTime::Zone zone = ICalendarTime::zoneNamed(c.tzid, calendar.get());
        ASSERT_EQ(zone.kind, c.kind); // (a flooding zone taken would not come back from the reading)
        if (zone.kind != ICalendarTime::Zone::floating) {
            EXPECT_EQ(utcReading(ICalendarTime::instant(icaltime_from_string("20261216T150000"), zone, QTimeZone::utc())),
                      QStringLiteral("2026-12-16 14:00"));
        }
    }
}

// A rule's end that names no real day (as "UNTIL=2083000Z" reads) is no end, rather than a day
// before every other.
TEST(ICalendarTime, AnEndThatNamesNoDayIsNoEnd)
{
    icaltimetype broken = icaltime_null_time();
    broken.year = 2083;
    broken.month = 0;
    broken.day = 0;
    broken.is_date = 0;
    broken.zone = icaltimezone_get_utc_timezone();
    const ICalendarTime::Until until = ICalendarTime::Until::of(broken, QTimeZone::utc());
    EXPECT_EQ(until.kind, ICalendarTime::Until::none);
}

// Days are counted as QDate counts them, and a reading QDate refuses (libical keeps the Julian
// leap days before 1752) still lands on a day, the next one, instead of on the least integer.
TEST(ICalendarTime, EveryReadingLandsOnADay)
{
    for (const QDate date : {QDate(1970, 1, 1), QDate(2026, 12, 16), QDate(2024, 2, 29), QDate(1600, 3, 1), QDate(1, 1, 1),
                             QDate(500, 3, 1), QDate(9999, 12, 31), QDate(1752, 9, 14)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        icaltimetype wall = icaltime_null_time();
        wall.year = date.year();
        wall.month = date.month();
        wall.day = date.day();
        wall.is_date = 1;
        EXPECT_EQ(ICalendarTime::wallDay(wall), date.toJulianDay());
    }
    icaltimetype julianLeapDay = icaltime_null_time();
    julianLeapDay.year = 500;
    julianLeapDay.month = 2;
    julianLeapDay.day = 29;
    EXPECT_EQ(ICalendarTime::wallDay(julianLeapDay), QDate(500, 3, 1).toJulianDay());
    EXPECT_EQ(ICalendarTime::wallSeconds(julianLeapDay), (QDate(500, 3, 1).toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400);
}
