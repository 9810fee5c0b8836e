#include "MonthGrid.hpp"

#include "SystemZone.hpp"

#include <gtest/gtest.h>

#include <QSet>

namespace {

MonthGrid::Calendar calendar(int firstWeekday, const char* zone = "Europe/Berlin",
                             QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates))
{
    MonthGrid::Calendar result;
    result.firstWeekday = firstWeekday;
    result.timeZone = QTimeZone(zone);
    result.locale = locale;
    return result;
}

Date startOf(QDate day, const MonthGrid::Calendar& cal)
{
    return Date::fromDateTime(day.startOfDay(cal.timeZone));
}

QDate localDay(Date date, const MonthGrid::Calendar& cal)
{
    return date.toDateTime().toTimeZone(cal.timeZone).date();
}

// Every cell is the start of the day after the previous cell, in rows of seven, marked in the
// month exactly when it is.
void expectWellFormed(const std::vector<std::vector<MonthGridDay>>& grid, const MonthGrid::Calendar& cal, int month)
{
    QDate expected = localDay(grid.front().front().date, cal);
    for (const auto& row : grid) {
        ASSERT_EQ(row.size(), 7u);
        for (const auto& cell : row) {
            EXPECT_EQ(cell.date, startOf(expected, cal)) << expected.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(cell.dayNumber, expected.day());
            EXPECT_EQ(cell.isInMonth, expected.month() == month);
            expected = expected.addDays(1);
        }
    }
}

} // namespace

TEST(MonthGrid, RowsRunFromTheFirstToTheLastWeekOfTheMonth)
{
    struct Case {
        int year, month, firstWeekday;
        size_t rows;
        QDate first, last;
    };
    const Case cases[] = {
        {2026, 2, 1, 4, QDate(2026, 2, 1), QDate(2026, 2, 28)},   // starts on a Sunday
        {2026, 2, 2, 5, QDate(2026, 1, 26), QDate(2026, 3, 1)},
        {2026, 8, 1, 6, QDate(2026, 7, 26), QDate(2026, 9, 5)},   // starts on a Saturday
        {2026, 12, 2, 5, QDate(2026, 11, 30), QDate(2027, 1, 3)}, // across the year end
        {2027, 1, 1, 6, QDate(2026, 12, 27), QDate(2027, 2, 6)},
        {2026, 3, 2, 6, QDate(2026, 2, 23), QDate(2026, 4, 5)},   // clocks go forward on 29 March
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " first weekday " << c.firstWeekday);
        const auto cal = calendar(c.firstWeekday);
        const auto grid = MonthGrid::weeks(startOf(QDate(c.year, c.month, 1), cal), cal);
        ASSERT_EQ(grid.size(), c.rows);
        EXPECT_EQ(grid.front().front().date, startOf(c.first, cal));
        EXPECT_EQ(grid.back().back().date, startOf(c.last, cal));
        expectWellFormed(grid, cal, c.month);

        // Any moment of the month gives the same grid, the last one included.
        const QDateTime lateInMonth(QDate(c.year, c.month, 17), QTime(23, 59, 59), cal.timeZone);
        EXPECT_EQ(MonthGrid::weeks(Date::fromDateTime(lateInMonth), cal), grid);
    }
}

TEST(MonthGrid, DaysBeginInTheCalendarsTimeZone)
{
    // 00:30 on 1 March in Berlin is still February in UTC.
    const auto berlin = calendar(2);
    const Date moment = Date::fromDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 30), berlin.timeZone));
    EXPECT_EQ(MonthGrid::weeks(moment, berlin).size(), 6u);
    const auto utc = calendar(2, "UTC");
    const auto february = MonthGrid::weeks(moment, utc);
    ASSERT_EQ(february.size(), 5u);
    EXPECT_EQ(february[1][0].date, Date::fromDateTime(QDateTime(QDate(2026, 2, 2), QTime(0, 0), QTimeZone::utc())));

    // Where the clocks skipped midnight the cell begins at the first moment of that day, and no
    // day is repeated or lost.
    const auto saoPaulo = calendar(1, "America/Sao_Paulo");
    const auto november = MonthGrid::weeks(startOf(QDate(2018, 11, 10), saoPaulo), saoPaulo);
    ASSERT_EQ(november.size(), 5u);
    expectWellFormed(november, saoPaulo, 11);
    const MonthGridDay& skipped = november[1][0];
    EXPECT_EQ(skipped.dayNumber, 4);
    EXPECT_EQ(skipped.date.toDateTime().toTimeZone(saoPaulo.timeZone).time(), QTime(1, 0));
}

TEST(MonthGrid, NothingForACalendarThatCannotFormTheMonth)
{
    auto badZone = calendar(1);
    badZone.timeZone = QTimeZone("Nowhere/Atlantis");
    EXPECT_TRUE(MonthGrid::weeks(Date{0}, badZone).empty());
    auto badWeekday = calendar(8);
    EXPECT_TRUE(MonthGrid::weeks(Date{0}, badWeekday).empty());
    auto badSystem = calendar(1);
    badSystem.system = QCalendar(QStringView(u"no such calendar"));
    EXPECT_TRUE(MonthGrid::weeks(Date{0}, badSystem).empty());
}

TEST(MonthGrid, WeekdaySymbolsStartOnTheFirstWeekday)
{
    EXPECT_EQ(MonthGrid::weekdaySymbols(calendar(1)), QStringList({"S", "M", "T", "W", "T", "F", "S"}));
    EXPECT_EQ(MonthGrid::weekdaySymbols(calendar(2)), QStringList({"M", "T", "W", "T", "F", "S", "S"}));
    EXPECT_EQ(MonthGrid::weekdaySymbols(calendar(7)), QStringList({"S", "S", "M", "T", "W", "T", "F"}));
    EXPECT_EQ(MonthGrid::weekdaySymbols(calendar(2, "Europe/Berlin", QLocale(QLocale::German, QLocale::Germany))),
              QStringList({"M", "D", "M", "D", "F", "S", "S"}));
}

TEST(MonthGridDay, EqualityAndHashing)
{
    const MonthGridDay day{Date{100}, 3, true};
    QSet<MonthGridDay> days{day, MonthGridDay{Date{100}, 3, true}, MonthGridDay{Date{100}, 3, false}};
    EXPECT_EQ(days.size(), 2);
    EXPECT_NE(day, (MonthGridDay{Date{101}, 3, true}));
}

TEST(MonthGrid, CurrentCalendarTakesTheLocalesFirstWeekday)
{
    const QLocale saved;
    const std::pair<QLocale, int> cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), 1},
                                             {QLocale(QLocale::German, QLocale::Germany), 2},
                                             {QLocale(QLocale::Arabic, QLocale::Egypt), 7}};
    for (const auto& [locale, firstWeekday] : cases) {
        QLocale::setDefault(locale);
        EXPECT_EQ(MonthGrid::Calendar::current().firstWeekday, firstWeekday) << locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

// With a TZ the system does not know (the C library then reads the clock as UTC) the user's calendar
// is in UTC too, and forms its month, instead of a zone that cannot form any.
TEST(MonthGrid, CurrentCalendarReadsAnUnknownSystemZoneAsUtc)
{
    {
        SystemZone unknown("Invalid/Zone");
        const MonthGrid::Calendar current = MonthGrid::Calendar::current();
        EXPECT_EQ(current.timeZone, QTimeZone::utc());
        const Date day = Date::fromDateTime(QDateTime(QDate(2025, 3, 10), QTime(23, 30), QTimeZone::utc()));
        const auto grid = MonthGrid::weeks(day, current);
        ASSERT_EQ(grid.size(), 6u);
        expectWellFormed(grid, current, 3);
    }
    SystemZone known("Asia/Tokyo");
    EXPECT_EQ(MonthGrid::Calendar::current().timeZone, QTimeZone("Asia/Tokyo"));
}
