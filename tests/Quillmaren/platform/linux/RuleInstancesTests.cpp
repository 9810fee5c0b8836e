#include "platform/linux/RuleInstances.hpp"

#include "platform/linux/ICalendarDocument.hpp"

#include "QtPrinters.hpp"

#include <QMutexLocker>
#include <QStringList>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

icaltimetype wall(const char* text)
{
    icaltimetype time = icaltime_from_string(text);
    time.zone = nullptr;
    return time;
}

QString textOf(const icaltimetype& time)
{
    return QString::fromLatin1(icaltime_as_ical_string(time));
}

// What libical gives when it iterates the whole rule from its first instance.
QStringList fromTheStart(const char* rule, const char* anchor, const char* from, const char* to)
{
    icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule);
    recurrence.until = wall(to);
    icalrecur_iterator* iterator = icalrecur_iterator_new(recurrence, wall(anchor));
    QStringList instances;
    for (icaltimetype t = icalrecur_iterator_next(iterator); !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(iterator)) {
        if (icaltime_compare(t, wall(from)) >= 0)
            instances << textOf(t);
    }
    icalrecur_iterator_free(iterator);
    return instances;
}

QStringList skippingAhead(const char* rule, const char* anchor, const char* from, const char* to,
                          qint64 work = 1000000)
{
    RuleInstances::Budget budget;
    budget.periods = work;
    RuleInstances instances(icalrecurrencetype_from_string(rule), wall(anchor), wall(from), wall(to), budget);
    QStringList found;
    while (const auto instance = instances.next())
        found << textOf(*instance);
    return found;
}

} // namespace

// Starting at the range asked for gives exactly what iterating the rule from its start gives
// there: for every frequency, intervals, the BY parts that expand and those that limit, dates.
TEST(RuleInstances, StartingAtTheRangeGivesWhatTheWholeRuleGivesThere)
{
    QMutexLocker lock(&ICalendarDocument::libraryLock());
    struct Case {
        const char* rule;
        const char* anchor;
        // A range of its own (a few minutes for a rule of seconds); the two below otherwise.
        const char* from = nullptr;
        const char* to = nullptr;
    };
    const Case cases[] = {
        {"FREQ=DAILY", "20000131T093000"},
        {"FREQ=DAILY;INTERVAL=3", "20000131T093000"},
        {"FREQ=DAILY;BYHOUR=9,17", "20000131T093000"},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH", "20000131T093000"},
        {"FREQ=WEEKLY;BYDAY=SU,SA;WKST=SU", "20240315T233000"},
        {"FREQ=MONTHLY;BYMONTHDAY=31", "20000131T093000"},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", "20000131T093000"},
        {"FREQ=MONTHLY;INTERVAL=3;BYDAY=-1FR", "20000131T093000"},
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", "20000131T093000"},
        {"FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13", "20000131T093000"},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", "20000229T090000"},
        {"FREQ=YEARLY;BYWEEKNO=10;BYDAY=MO", "20000306T090000"},
        {"FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "20000326T020000"},
        {"FREQ=DAILY", "20000131"},
        {"FREQ=WEEKLY;INTERVAL=2", "20000131"},
        {"FREQ=MONTHLY;BYDAY=2TU", "20000111"},
        // libical starts these on the grid of wherever it starts: only an instance is a safe start.
        {"FREQ=HOURLY;INTERVAL=5", "20240315T233000"},
        {"FREQ=HOURLY;INTERVAL=7;BYDAY=MO", "20240315T233000"},
        {"FREQ=MINUTELY;INTERVAL=30", "20240315T231500"},
        {"FREQ=MINUTELY;INTERVAL=45;BYHOUR=9,10", "20240315T093000"},
        {"FREQ=SECONDLY;INTERVAL=7", "20260315T093000", "20260315T115900", "20260315T120100"},
        {"FREQ=SECONDLY;BYSECOND=0,30;BYMINUTE=5", "20260315T000000", "20260315T115900", "20260315T130600"},
    };
    const std::vector<std::pair<const char*, const char*>> standard = {
        {"20260301T000000", "20260412T000000"},
        {"20260228T235959", "20281231T120000"},
    };
    for (const Case& c : cases) {
        const auto ranges = c.from ? std::vector<std::pair<const char*, const char*>>{{c.from, c.to}} : standard;
        qsizetype seen = 0;
        for (const auto& [from, to] : ranges) {
            const bool isDate = std::strlen(c.anchor) == 8;
            const QByteArray start = isDate ? QByteArray(from).left(8) : QByteArray(from);
            const QByteArray end = isDate ? QByteArray(to).left(8) : QByteArray(to);
            SCOPED_TRACE(testing::Message() << c.rule << " from " << c.anchor << ", " << start.constData());
            const QStringList expected = fromTheStart(c.rule, c.anchor, start, end);
            seen += expected.size();
            const QStringList found = skippingAhead(c.rule, c.anchor, start, end);
            EXPECT_EQ(found.size(), expected.size());
            for (qsizetype i = 0; i < std::min(found.size(), expected.size()); ++i) {
                if (found[i] != expected[i]) {
                    ADD_FAILURE() << "first difference at " << i << ": " << found[i].toStdString() << " instead of "
                                  << expected[i].toStdString();
                    break;
                }
            }
        }
        EXPECT_GT(seen, 0) << c.rule << ": a case that shows nothing";
    }
}

// COUNT counts from the first instance; the last is found without iterating where it can be.
TEST(RuleInstances, TheLastInstanceOfACountIsTheOneTheWholeRuleEndsWith)
{
    QMutexLocker lock(&ICalendarDocument::libraryLock());
    struct Case {
        const char* rule; // with COUNT
        const char* anchor;
    };
    const Case cases[] = {
        {"FREQ=WEEKLY;BYDAY=MO,WE;COUNT=25", "20250303T093000"},
        {"FREQ=DAILY;COUNT=10000", "20000103T080000"},
        {"FREQ=MINUTELY;INTERVAL=30;COUNT=100000", "20200106T090000"},
        {"FREQ=MONTHLY;BYMONTHDAY=31;COUNT=20", "20000131T093000"},
        {"FREQ=WEEKLY;COUNT=52", "20250106"},
        {"FREQ=YEARLY;COUNT=1", "20250106"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const icalrecurrencetype rule = icalrecurrencetype_from_string(c.rule);
        icalrecur_iterator* iterator = icalrecur_iterator_new(rule, wall(c.anchor));
        icaltimetype last = icaltime_null_time();
        for (icaltimetype t = icalrecur_iterator_next(iterator); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(iterator))
            last = t;
        icalrecur_iterator_free(iterator);

        RuleInstances::Budget budget;
        budget.periods = 1000000;
        const auto found = RuleInstances::lastOfCount(rule, wall(c.anchor), rule.count, budget);
        ASSERT_TRUE(found);
        EXPECT_EQ(textOf(*found), textOf(last));
    }
}

// A frequent rule that never matches skips whole days and costs little; any rule stops when its
// work runs out, and at a stop request.
TEST(RuleInstances, WorkAndStopBoundEveryRule)
{
    QMutexLocker lock(&ICalendarDocument::libraryLock());
    RuleInstances::Budget budget;
    budget.periods = 1000;
    RuleInstances never(icalrecurrencetype_from_string("FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30"),
                        wall("20200101T000000"), wall("20260301T000000"), wall("20260401T000000"), budget);
    EXPECT_FALSE(never.next());
    EXPECT_FALSE(never.wasCut());
    EXPECT_GT(budget.periods, 900) << "a day at a time";

    RuleInstances::Budget small;
    small.periods = 100;
    RuleInstances rarely(icalrecurrencetype_from_string("FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30"), wall("20200101T000000"),
                         wall("20260301T000000"), wall("24000101T000000"), small);
    EXPECT_FALSE(rarely.next());
    EXPECT_TRUE(rarely.wasCut());
    EXPECT_LE(small.periods, 0);

    std::stop_source stop;
    stop.request_stop();
    for (const char* rule : {"FREQ=DAILY", "FREQ=MINUTELY;INTERVAL=30"}) {
        SCOPED_TRACE(rule);
        RuleInstances::Budget stopped;
        stopped.periods = 1000000;
        stopped.stop = stop.get_token();
        RuleInstances instances(icalrecurrencetype_from_string(rule), wall("20000101T090000"), wall("20260301T000000"),
                                wall("20260401T000000"), stopped);
        EXPECT_FALSE(instances.next());
        EXPECT_TRUE(instances.wasCut());
    }
}

// An all-day series whose rule repeats within a day (a calendar program's slip, or a hostile
// file) gives its days, one instance a day, and costs what a daily rule costs: libical would list
// every second of every day as the same date, ten years taking the best part of an hour.
TEST(RuleInstances, AnAllDaySeriesRepeatingWithinADayGivesItsDays)
{
    QMutexLocker lock(&ICalendarDocument::libraryLock());
    const struct {
        const char* rule;
        const char* from;
        const char* to;
        qsizetype count;
        const char* first;
        const char* last;
    } cases[] = {
        {"FREQ=SECONDLY", "20260101", "20351231", 3652, "20260101", "20351231"},
        {"FREQ=MINUTELY;INTERVAL=90", "20260301", "20260310", 10, "20260301", "20260310"},
        {"FREQ=HOURLY;INTERVAL=48", "20260301", "20260310", 5, "20260302", "20260310"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const QStringList found = skippingAhead(c.rule, "20250321", c.from, c.to);
        ASSERT_EQ(found.size(), c.count);
        EXPECT_EQ(found.first(), QLatin1String(c.first));
        EXPECT_EQ(found.last(), QLatin1String(c.last));
    }
}
