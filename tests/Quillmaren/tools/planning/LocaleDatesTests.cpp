#include "CalendarTesting.hpp"
#include "tools/planning/CalendarEvent.hpp"
#include "tools/planning/LocaleDates.hpp"
#include "tools/planning/ReminderDue.hpp"

#include <gtest/gtest.h>

namespace {
const QTimeZone berlinTime("Europe/Berlin");

using CalendarSamples::inBerlin;
} // namespace

TEST(LocaleDates, EachLocaleKeepsItsOwnOrderAndNames)
{
    struct Case {
        QLocale locale;
        const char* monthAndYear;
        const char* weekdayMonthDay;
        const char* monthDay;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "March 2025", "Tuesday, Mar 4", "Mar 4"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "March 2025", "Tuesday, 4 Mar", "4 Mar"},
        {QLocale(QLocale::German, QLocale::Germany), "März 2025", "Dienstag, 4. März", "4. März"},
        {QLocale(QLocale::French, QLocale::France), "mars 2025", "mardi 4 mars", "4 mars"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2025年3月", "3月4日火曜日", "3月4日"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "2025年3月", "3月4日星期二",
            "3月4日"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "2025年3月", "3月4日 星期二",
            "3月4日"},
        // Quoted words between the fields, and a month that is named differently on its own.
        {QLocale(QLocale::Spanish, QLocale::Spain), "marzo de 2025", "martes, 4 de mar", "4 de mar"},
        {QLocale(QLocale::Russian, QLocale::Russia), "март 2025 г.", "вторник, 4 мар.", "4 мар."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const Date date = inBerlin(3, 4, 12);
        EXPECT_EQ(LocaleDates::monthAndYear(date, c.locale, berlinTime), QString::fromUtf8(c.monthAndYear));
        EXPECT_EQ(LocaleDates::weekdayMonthDay(date, c.locale, berlinTime), QString::fromUtf8(c.weekdayMonthDay));
        EXPECT_EQ(LocaleDates::monthDay(date, c.locale, berlinTime), QString::fromUtf8(c.monthDay));
    }
    // The day is the zone's: 23:30 in Berlin on the 3rd is already the 4th in Tokyo.
    EXPECT_EQ(LocaleDates::monthDay(inBerlin(3, 3, 23, 30), QLocale(QLocale::English, QLocale::UnitedStates),
                                    QTimeZone("Asia/Tokyo")),
              QStringLiteral("Mar 4"));
}

TEST(ReminderDue, LabelsCountCalendarDays)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* name;
        Date now;
        Date due;
        const char* label;
    };
    const Case cases[] = {
        {"later today", inBerlin(3, 10, 12), inBerlin(3, 10, 18), "Today"},
        {"earlier today", inBerlin(3, 10, 12), inBerlin(3, 10, 0), "Today"},
        {"tomorrow morning, seen late at night", inBerlin(3, 10, 23, 59), inBerlin(3, 11, 0, 1), "Tomorrow"},
        {"yesterday", inBerlin(3, 10, 0, 0), inBerlin(3, 9, 23, 59, 59), "Yesterday"},
        {"two days ahead", inBerlin(3, 10, 12), inBerlin(3, 12, 9), "Wednesday"},
        {"six days ahead", inBerlin(3, 10, 12), inBerlin(3, 16, 9), "Sunday"},
        {"seven days ahead", inBerlin(3, 10, 12), inBerlin(3, 17, 9), "Mar 17"},
        {"two days ago", inBerlin(3, 10, 12), inBerlin(3, 8, 9), "Mar 8"},
        // The night the clocks go forward has 23 hours: 24 hours later is already two days on.
        {"over the change to summer time", inBerlin(3, 29, 23, 30), inBerlin(3, 30, 23, 30), "Tomorrow"},
        {"two days over the change", inBerlin(3, 29, 23, 30), inBerlin(3, 31, 0, 0), "Monday"},
        // The night the clocks go back has 25 hours.
        {"over the change to winter time", inBerlin(10, 25, 0, 30), inBerlin(10, 26, 23, 45), "Tomorrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReminderDue::label(c.due, c.now, english, berlinTime), QString::fromLatin1(c.label));
    }
    EXPECT_TRUE(ReminderDue::isOverdue(inBerlin(3, 10, 0), inBerlin(3, 10, 12))) << "due today without a time";
    EXPECT_FALSE(ReminderDue::isOverdue(inBerlin(3, 10, 18), inBerlin(3, 10, 12)));
}

TEST(CalendarEvent, TimeTextAndSubtitle)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    CalendarEvent event{QStringLiteral("a"), QStringLiteral("Standup"), inBerlin(3, 10, 9, 41), inBerlin(3, 10, 10),
        false, QStringLiteral("Room 2"), QColor()};
    EXPECT_EQ(event.timeText(english, berlinTime), QStringLiteral("9:41 AM"));
    EXPECT_EQ(event.subtitle(english, berlinTime), QStringLiteral("9:41 AM · Room 2"));
    EXPECT_EQ(event.timeText(QLocale(QLocale::German, QLocale::Germany), berlinTime), QStringLiteral("09:41"));
    EXPECT_EQ(event.timeText(english, QTimeZone("America/New_York")), QStringLiteral("4:41 AM"));
    event.location.reset();
    event.isAllDay = true;
    EXPECT_EQ(event.subtitle(english, berlinTime), QStringLiteral("All day"));
}
