#include "Date.hpp"

#include <gtest/gtest.h>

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
