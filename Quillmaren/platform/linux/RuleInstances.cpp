#include "platform/linux/RuleInstances.hpp"

#include "platform/linux/ICalendarTime.hpp"

#include <QDate>

#include <algorithm>
#include <vector>

using ICalendarTime::compareWall;
using ICalendarTime::wallFromSeconds;
using ICalendarTime::wallSeconds;

namespace {

constexpr qint64 periodsPerPiece = 4096;
// libical's iterator stops long before its own limit of years; so does this class.
constexpr int lastYear = 2500;

bool isSubDaily(icalrecurrencetype_frequency frequency)
{
    return frequency == ICAL_SECONDLY_RECURRENCE || frequency == ICAL_MINUTELY_RECURRENCE
           || frequency == ICAL_HOURLY_RECURRENCE;
}

qint64 unitOf(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    case ICAL_WEEKLY_RECURRENCE:
        return 7 * 86400;
    case ICAL_MONTHLY_RECURRENCE:
        return 31 * 86400;
    case ICAL_YEARLY_RECURRENCE:
        return 366 * 86400;
    default:
        return 86400;
    }
}

qint64 periodOf(const icalrecurrencetype& rule)
{
    return unitOf(rule.freq) * std::max<qint64>(1, rule.interval);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

std::vector<int> listOf(const short* values, int size)
{
    std::vector<int> list;
    for (int i = 0; i < size && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        list.push_back(values[i]);
    return list;
}

// A rule without any BY part: its instances lie exactly one period apart.
bool isPlain(const icalrecurrencetype& rule)
{
    const short* lists[] = {rule.by_second,    rule.by_minute,   rule.by_hour,    rule.by_day,   rule.by_month_day,
                            rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos};
    return std::all_of(std::begin(lists), std::end(lists),
                       [](const short* list) { return list[0] == ICAL_RECURRENCE_ARRAY_MAX; })
           && !rule.rscale;
}

bool contains(const std::vector<int>& list, int value)
{
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// A rule more frequent than daily, stepped period by period on wall seconds.
struct RuleInstances::Stepping {
    qint64 anchor = 0; // wall seconds
    qint64 period = 0;
    qint64 unit = 1;
    // Limits: months, days of the year and of the month (negative from the end), weekdays
    // (libical's numbering, Sunday 1), hours, minutes, seconds. Empty: any.
    std::vector<int> months, yearDays, monthDays, weekdays, hours, minutes, seconds;
    // Expansions within a period: the minutes (hourly) and seconds (minutely, hourly).
    std::vector<int> expandMinutes, expandSeconds;
    std::vector<int> setPositions;

    qint64 index = 0; // the next period
    std::vector<qint64> pending;
    size_t taken = 0;

    explicit Stepping(const icalrecurrencetype& rule, qint64 anchorSeconds)
        : anchor(anchorSeconds), period(periodOf(rule)), unit(unitOf(rule.freq))
    {
        for (int month : listOf(rule.by_month, ICAL_BY_MONTH_SIZE))
            months.push_back(icalrecurrencetype_month_month(short(month)));
        yearDays = listOf(rule.by_year_day, ICAL_BY_YEARDAY_SIZE);
        monthDays = listOf(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
        for (int day : listOf(rule.by_day, ICAL_BY_DAY_SIZE))
            weekdays.push_back(int(icalrecurrencetype_day_day_of_week(short(day))));
        hours = listOf(rule.by_hour, ICAL_BY_HOUR_SIZE);
        const std::vector<int> byMinute = listOf(rule.by_minute, ICAL_BY_MINUTE_SIZE);
        const std::vector<int> bySecond = listOf(rule.by_second, ICAL_BY_SECOND_SIZE);
        setPositions = listOf(rule.by_set_pos, ICAL_BY_SETPOS_SIZE);
        const int anchorMinute = int(floorDiv(anchor, 60) - floorDiv(anchor, 3600) * 60);
        const int anchorSecond = int(anchor - floorDiv(anchor, 60) * 60);
        if (unit == 1) {
            minutes = byMinute;
            seconds = bySecond;
        } else if (unit == 60) {
            minutes = byMinute;
            expandSeconds = bySecond.empty() ? std::vector<int>{anchorSecond} : bySecond;
        } else {
            expandMinutes = byMinute.empty() ? std::vector<int>{anchorMinute} : byMinute;
            expandSeconds = bySecond.empty() ? std::vector<int>{anchorSecond} : bySecond;
        }
    }

    bool dayMatches(qint64 day) const
    {
        if (months.empty() && yearDays.empty() && monthDays.empty() && weekdays.empty())
            return true;
        const QDate date = QDate::fromJulianDay(day + 2440588);
        const auto nth = [](const std::vector<int>& list, int value, int count) {
            return list.empty() || std::any_of(list.begin(), list.end(), [&](int n) {
                       return n > 0 ? n == value : count + 1 + n == value;
                   });
        };
        return contains(months, date.month()) && nth(yearDays, date.dayOfYear(), date.daysInYear())
               && nth(monthDays, date.day(), date.daysInMonth())
               && contains(weekdays, date.dayOfWeek() % 7 + 1);
    }

    // The instances of the period starting at `start`, in order, BYSETPOS applied.
    void fill(qint64 start)
    {
        pending.clear();
        taken = 0;
        if (unit == 1) {
            pending.push_back(start);
        } else {
            const qint64 base = unit == 60 ? floorDiv(start, 60) * 60 : floorDiv(start, 3600) * 3600;
            const std::vector<int> inHour = unit == 60 ? std::vector<int>{0} : expandMinutes;
            for (int minute : inHour) {
                if (unit == 3600 && minute >= 60)
                    continue;
                for (int second : expandSeconds) {
                    if (second < 60)
                        pending.push_back(base + (unit == 3600 ? minute * 60 : 0) + second);
                }
            }
            std::sort(pending.begin(), pending.end());
            pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
        }
        if (!setPositions.empty() && !pending.empty()) {
            std::vector<qint64> chosen;
            const int count = int(pending.size());
            for (int position : setPositions) {
                const int at = position > 0 ? position - 1 : count + position;
                if (at >= 0 && at < count)
                    chosen.push_back(pending[size_t(at)]);
            }
            std::sort(chosen.begin(), chosen.end());
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            pending = std::move(chosen);
        }
    }
};

RuleInstances::RuleInstances(const icalrecurrencetype& rule, icaltimetype anchor, icaltimetype from, icaltimetype to,
                             Budget& budget)
    : m_rule(unbounded(rule)), m_anchor(anchor), m_from(from), m_to(to), m_budget(budget)
{
    m_anchor.zone = nullptr;
    if (m_anchor.is_date && isSubDaily(m_rule.freq)) {
        // An all-day series counts in days: a rule that repeats within a day gives its days.
        // (libical would list every second, minute or hour of each day, all the same date, and
        // none of them would count against the work's budget.)
        m_rule.freq = ICAL_DAILY_RECURRENCE;
        m_rule.interval = short(std::clamp<qint64>(ceilDiv(periodOf(rule), 86400), 1, 0x7fff));
        m_rule.by_hour[0] = ICAL_RECURRENCE_ARRAY_MAX;
        m_rule.by_minute[0] = ICAL_RECURRENCE_ARRAY_MAX;
        m_rule.by_second[0] = ICAL_RECURRENCE_ARRAY_MAX;
    }
    m_granularity = m_anchor.is_date ? 86400 : 1;
    m_period = std::max(periodOf(m_rule), m_granularity);
    if (compareWall(m_from, m_anchor) < 0)
        m_from = m_anchor;
    const icaltimetype last = horizon(m_anchor.is_date);
    if (compareWall(m_to, last) > 0)
        m_to = last;
    m_from.is_date = m_anchor.is_date;
    m_to.is_date = m_anchor.is_date;
    m_nextPiece = wallSeconds(m_from);
    m_end = wallSeconds(m_to);
    m_done = m_rule.freq == ICAL_NO_RECURRENCE || m_nextPiece > m_end;
    if (!m_done && isSubDaily(m_rule.freq) && !m_anchor.is_date) {
        m_stepping = std::make_unique<Stepping>(m_rule, wallSeconds(m_anchor));
        m_stepping->index = std::max<qint64>(0, floorDiv(m_nextPiece - m_stepping->anchor, m_stepping->period));
    }
}

RuleInstances::~RuleInstances()
{
    closePiece();
}

icalrecurrencetype RuleInstances::unbounded(icalrecurrencetype rule)
{
    rule.count = 0;
    rule.until = icaltime_null_time();
    return rule;
}

icaltimetype RuleInstances::horizon(bool isDate)
{
    icaltimetype last = icaltime_null_time();
    last.year = lastYear;
    last.month = 12;
    last.day = 31;
    if (isDate) {
        last.is_date = 1;
    } else {
        last.hour = 23;
        last.minute = 59;
        last.second = 59;
    }
    return last;
}

void RuleInstances::closePiece()
{
    if (m_iterator) {
        icalrecur_iterator_free(m_iterator);
        m_iterator = nullptr;
    }
}

bool RuleInstances::openPiece()
{
    if (m_nextPiece > m_end) {
        m_done = true;
        return false;
    }
    if (m_budget.exhausted()) {
        m_done = true;
        m_cut = true;
        return false;
    }
    const qint64 start = m_nextPiece;
    const qint64 periods = std::min(periodsPerPiece, m_budget.periods);
    const qint64 end = std::min(m_end, start + periods * m_period - m_granularity);
    m_budget.periods -= std::max<qint64>(1, (end - start + m_granularity + m_period - 1) / m_period);
    m_nextPiece = end + m_granularity;

    icalrecurrencetype piece = m_rule;
    piece.until = wallFromSeconds(end, m_anchor.is_date);
    m_iterator = icalrecur_iterator_new(piece, m_anchor);
    if (m_iterator && start > wallSeconds(m_anchor))
        icalrecur_iterator_set_start(m_iterator, wallFromSeconds(start, m_anchor.is_date));
    if (!m_iterator) {
        m_done = true; // a rule libical refuses has no instances
        return false;
    }
    return true;
}

std::optional<icaltimetype> RuleInstances::nextStep()
{
    Stepping& s = *m_stepping;
    const qint64 from = wallSeconds(m_from);
    qint64 work = 0;
    while (!m_done) {
        while (s.taken < s.pending.size()) {
            const qint64 t = s.pending[s.taken++];
            if (t < from || t < s.anchor)
                continue;
            if (t > m_end) {
                m_done = true;
                return std::nullopt;
            }
            return wallFromSeconds(t, false);
        }
        if (work++ % 256 == 0 || m_budget.periods <= 0) {
            if (m_budget.exhausted()) {
                m_done = true;
                m_cut = true;
                return std::nullopt;
            }
        }
        --m_budget.periods;
        const qint64 start = s.anchor + s.index * s.period;
        const qint64 first = s.unit == 1 ? start : floorDiv(start, s.unit) * s.unit;
        if (first > m_end) {
            m_done = true;
            return std::nullopt;
        }
        // Skip what the limits rule out as a whole: the rest of the day, hour or minute.
        const qint64 day = floorDiv(start, 86400);
        qint64 skipTo = 0;
        if (!s.dayMatches(day))
            skipTo = (day + 1) * 86400;
        else if (!contains(s.hours, int(floorDiv(start, 3600) - day * 24)))
            skipTo = (floorDiv(start, 3600) + 1) * 3600;
        else if (s.unit <= 60 && !contains(s.minutes, int(floorDiv(start, 60) - floorDiv(start, 3600) * 60)))
            skipTo = (floorDiv(start, 60) + 1) * 60;
        else if (s.unit == 1 && !contains(s.seconds, int(start - floorDiv(start, 60) * 60)))
            skipTo = start + 1;
        if (skipTo) {
            s.index = std::max(s.index + 1, ceilDiv(skipTo - s.anchor, s.period));
            continue;
        }
        s.fill(start);
        ++s.index;
    }
    return std::nullopt;
}

std::optional<icaltimetype> RuleInstances::next()
{
    if (m_stepping) {
        const auto instance = nextStep();
        if (instance)
            m_last = instance;
        return instance;
    }
    while (!m_done) {
        if (!m_iterator && !openPiece())
            break;
        icaltimetype instance = icalrecur_iterator_next(m_iterator);
        if (icaltime_is_null_time(instance)) {
            closePiece();
            continue;
        }
        instance.zone = nullptr;
        instance.is_date = m_anchor.is_date;
        if (compareWall(instance, m_from) < 0 || (m_last && compareWall(instance, *m_last) <= 0))
            continue;
        if (compareWall(instance, m_to) > 0) {
            m_done = true;
            break;
        }
        m_last = instance;
        return instance;
    }
    closePiece();
    return std::nullopt;
}

std::optional<icaltimetype> RuleInstances::lastOfCount(const icalrecurrencetype& rule, icaltimetype anchor, int count,
                                                       Budget& budget)
{
    anchor.zone = nullptr;
    if (count <= 1)
        return anchor;
    const icalrecurrencetype plain = unbounded(rule);
    const icaltimetype last = horizon(anchor.is_date);
    // Without BY parts the instances of a rule up to weekly lie one period apart.
    if (isPlain(plain) && plain.freq != ICAL_MONTHLY_RECURRENCE && plain.freq != ICAL_YEARLY_RECURRENCE
        && plain.freq != ICAL_NO_RECURRENCE && (!anchor.is_date || !isSubDaily(plain.freq))) {
        const qint64 period = periodOf(plain);
        const qint64 end = wallSeconds(anchor) + qint64(count - 1) * period;
        return end > wallSeconds(last) ? last : wallFromSeconds(end, anchor.is_date);
    }
    RuleInstances instances(plain, anchor, anchor, last, budget);
    icaltimetype latest = anchor;
    int seen = 1;
    while (const auto instance = instances.next()) {
        if (compareWall(*instance, anchor) == 0)
            continue;
        latest = *instance;
        if (++seen == count)
            return latest;
    }
    if (instances.wasCut())
        return std::nullopt;
    return latest;
}
