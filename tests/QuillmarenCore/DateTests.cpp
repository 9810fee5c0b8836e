#include "Date.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

TEST(Date, ADayBeginsAtItsFirstMoment)
{
    struct Case {
        const char* zone;
        QDate day;
        const char* start; // UTC
    };
    const Case cases[] = {
        // Midnight is skipped: the day begins at 01:00 of the new offset.
        {"America/Santiago", QDate(2026, 9, 6), "2026-09-06T04:00:00Z"},
        {"Asia/Beirut", QDate(2027, 3, 28), "2027-03-27T22:00:00Z"},
        // Midnight comes twice (01:00 goes back to 00:00): the day begins at the first one.
        {"America/Havana", QDate(2026, 11, 1), "2026-11-01T04:00:00Z"},
        {"Atlantic/Azores", QDate(2027, 10, 31), "2027-10-31T00:00:00Z"},
        // A change later in the day, or the day after a doubled midnight, leaves midnight alone.
        {"Europe/Berlin", QDate(2027, 10, 31), "2027-10-30T22:00:00Z"},
        {"America/Santiago", QDate(2026, 4, 5), "2026-04-05T04:00:00Z"},
        {"America/Havana", QDate(2026, 11, 2), "2026-11-02T05:00:00Z"},
        {"UTC", QDate(2026, 11, 1), "2026-11-01T00:00:00Z"},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(startOfDay(c.day, zone).toUTC().toString(Qt::ISODate).toStdString(), c.start)
            << c.zone << " " << c.day.toString(Qt::ISODate).toStdString();
    }
}

// TZ in the forms the C library reads otherwise than the toolkit: the clock reads as the C library,
// and so the rest of the desktop, reads it ("UTC-3" is three hours east to it, "GMT+3" three hours
// west, "" is UTC); names and rules both read alike stay as they were.
TEST(Date, TheLocalZoneReadsTZAsTheCLibraryDoes)
{
    const char* rules[] = {"UTC-14",       "UTC+5",         "UTC+05:30", "GMT+3",
                           "GMT-2",        "JST-9",         "<+0530>-5:30",
                           "Europe/Berlin", ":Europe/Berlin", "EST5EDT", "NZST-12NZDT,M9.5.0,M4.1.0/3",
                           "",             ":"};
    const char* before = std::getenv("TZ");
    const std::string previous = before ? before : "";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        setenv("TZ", rule, 1);
        tzset();
        const QTimeZone zone = localTimeZone();
        for (const qint64 at : {now, now + 91 * 86400, now + 182 * 86400, now + 273 * 86400}) {
            const std::time_t moment = static_cast<std::time_t>(at);
            std::tm parts{};
            ASSERT_TRUE(localtime_r(&moment, &parts));
            EXPECT_EQ(zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc())), parts.tm_gmtoff) << at;
        }
    }
    if (before)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
