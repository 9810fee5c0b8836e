#include "MonthGrid.hpp"

#include "Region.hpp"

namespace MonthGrid {

namespace {
bool validWeekday(int firstWeekday)
{
    return firstWeekday >= 1 && firstWeekday <= 7;
}

// The first weekday as Qt counts days (1 = Monday ... 7 = Sunday).
int qtWeekday(int firstWeekday)
{
    return firstWeekday == 1 ? 7 : firstWeekday - 1;
}
} // namespace

Calendar Calendar::current()
{
    Calendar calendar;
    const int qtFirst = Region::locale().firstDayOfWeek();
    calendar.firstWeekday = qtFirst == Qt::Sunday ? 1 : qtFirst + 1;
    return calendar;
}

std::vector<std::vector<MonthGridDay>> weeks(Date containing, const Calendar& calendar)
{
    const QCalendar& system = calendar.system;
    if (!system.isValid() || !calendar.timeZone.isValid() || !validWeekday(calendar.firstWeekday))
        return {};

    const QDate day = containing.toDateTime().toTimeZone(calendar.timeZone).date();
    const QCalendar::YearMonthDay month = system.partsFromDate(day);
    if (!month.isValid())
        return {};
    const QDate monthStart = system.dateFromParts(month.year, month.month, 1);
    const int monthLength = system.daysInMonth(month.month, month.year);
    if (!monthStart.isValid() || monthLength < 1)
        return {};
    const QDate lastDay = monthStart.addDays(monthLength - 1);

    const int first = qtWeekday(calendar.firstWeekday);
    const auto daysIntoWeek = [&](QDate date) { return (system.dayOfWeek(date) - first + 7) % 7; };
    const QDate gridStart = monthStart.addDays(-daysIntoWeek(monthStart));
    const QDate gridEnd = lastDay.addDays(6 - daysIntoWeek(lastDay));
    if (!gridStart.isValid() || !gridEnd.isValid())
        return {};

    std::vector<std::vector<MonthGridDay>> rows;
    for (QDate date = gridStart; date.isValid() && date <= gridEnd; date = date.addDays(1)) {
        // Each cell starts at the beginning of its own day, also where a clock change skips midnight.
        const QDateTime start = ::startOfDay(date, calendar.timeZone);
        if (!start.isValid())
            return {};
        const QCalendar::YearMonthDay parts = system.partsFromDate(date);
        if (rows.empty() || rows.back().size() == 7)
            rows.emplace_back().reserve(7);
        rows.back().push_back(MonthGridDay{Date::fromDateTime(start), parts.day,
                                           parts.year == month.year && parts.month == month.month});
    }
    return rows;
}

QStringList weekdaySymbols(const Calendar& calendar)
{
    QStringList symbols; // Sunday first
    for (int qtDay : {7, 1, 2, 3, 4, 5, 6})
        symbols.append(calendar.system.standaloneWeekDayName(calendar.locale, qtDay, QLocale::NarrowFormat));
    if (!validWeekday(calendar.firstWeekday))
        return symbols;
    const int k = calendar.firstWeekday - 1;
    return symbols.mid(k) + symbols.mid(0, k);
}

} // namespace MonthGrid
