#include "tools/planning/CalendarService.hpp"

#include "CalendarTesting.hpp"
#include "design/Design.hpp"
#include "FakeCalendarStore.hpp"
#include "ManualScheduler.hpp"
#include "InlineWorkQueue.hpp"
#include "platform/WorkQueue.hpp"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using CalendarSamples::inBerlin;

CalendarStoreEvent storeEvent(const QString& id, Date start, Date end)
{
    return CalendarSamples::event(id, id, start, (end - start) / 60);
}

class CalendarServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<CalendarService> make()
    {
        CalendarService::Options options;
        options.clock = &scheduler;
        options.calendar = [this] { return calendar; };
        options.queue = &queue;
        return std::make_unique<CalendarService>(store, std::move(options));
    }

    static QStringList ids(const QList<CalendarEvent>& events)
    {
        QStringList result;
        for (const CalendarEvent& event : events)
            result << event.id;
        return result;
    }

    FakeCalendarStore store;
    InlineWorkQueue queue;
    ManualScheduler scheduler{inBerlin(3, 10, 9, 0)};
    MonthGrid::Calendar calendar = CalendarSamples::berlinCalendar(2);
};

} // namespace

TEST(EventKitAccess, OnlyFullAccessIsGranted)
{
    const std::pair<int, EventKitAccess::Value> cases[] = {
        {0, EventKitAccess::notDetermined}, {1, EventKitAccess::denied}, {2, EventKitAccess::denied},
        {3, EventKitAccess::granted},       {4, EventKitAccess::denied}, {7, EventKitAccess::denied},
        {-1, EventKitAccess::denied},
    };
    for (const auto& [status, access] : cases)
        EXPECT_EQ(EventKitAccess::fromAuthorizationStatus(status), access) << status;
}

TEST_F(CalendarServiceTest, DaysListTheEventsThatOverlapThem)
{
    struct Case {
        const char* name;
        Date start, end;
        std::vector<int> days; // days of March the event is listed on
    };
    const Case cases[] = {
        {"22:00 to 02:00", inBerlin(3, 11, 22), inBerlin(3, 12, 2), {11, 12}},
        {"10:00 to midnight", inBerlin(3, 11, 10), inBerlin(3, 12, 0), {11}},
        {"zero length at midnight", inBerlin(3, 12, 0), inBerlin(3, 12, 0), {}},
        {"zero length at noon", inBerlin(3, 12, 12), inBerlin(3, 12, 12), {12}},
        {"three days", inBerlin(3, 13, 12), inBerlin(3, 15, 12), {13, 14, 15}},
        // The night the clocks go forward the day has 23 hours: 23:30 is still the 30th.
        {"across the change to summer time", inBerlin(3, 30, 23, 30), inBerlin(3, 31, 0, 30), {30, 31}},
        {"late on the short day", inBerlin(3, 30, 23, 0), inBerlin(3, 30, 23, 59), {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.storedEvents = {storeEvent(QString::fromLatin1(c.name), c.start, c.end)};
        auto service = make();
        service->loadVisibleMonth();
        for (int day = 1; day <= 31; ++day) {
            const bool listed = std::find(c.days.begin(), c.days.end(), day) != c.days.end();
            EXPECT_EQ(service->hasEvents(inBerlin(3, day, 12)), listed) << "March " << day;
        }
    }
}

TEST_F(CalendarServiceTest, ADayThatBeginsTwiceAtMidnightHoldsBothOfItsFirstHours)
{
    // In Havana the clocks go back from 01:00 to 00:00 on 1 November 2026: the day begins at the
    // first of its two midnights, and an event in either first hour is on the 1st, not the 31st.
    const QTimeZone havana("America/Havana");
    const auto at = [&](int day, int hour, int minute, int offsetHours) {
        return Date::fromDateTime(QDateTime(QDate(2026, day < 15 ? 11 : 10, day), QTime(hour, minute),
                                            QTimeZone(offsetHours * 3600)));
    };
    calendar.timeZone = havana;
    scheduler.setClock(at(10, 12, 0, -5) - scheduler.now());
    const std::pair<const char*, Date> events[] = {
        {"first pass", at(1, 0, 30, -4)},
        {"second pass", at(1, 0, 30, -5)},
        {"late on the 31st", at(31, 23, 30, -4)},
    };
    for (const auto& [name, start] : events) {
        SCOPED_TRACE(name);
        store.storedEvents = {storeEvent(QString::fromLatin1(name), start, start + 600)};
        auto service = make();
        service->setVisibleMonth(at(10, 12, 0, -5));
        const bool onTheFirst = start > at(31, 23, 59, -4);
        EXPECT_EQ(service->hasEvents(at(1, 12, 0, -5)), onTheFirst);
        EXPECT_EQ(service->hasEvents(at(31, 12, 0, -4)), !onTheFirst);
    }
}

TEST_F(CalendarServiceTest, TheMonthIsTheWholeGridSortedByStartAndBuiltForTheList)
{
    CalendarStoreEvent later = storeEvent("later", inBerlin(3, 20, 9), inBerlin(3, 20, 10));
    later.location = "Room 2";
    later.calendarColor = QColor("#ff9500");
    CalendarStoreEvent untitled = storeEvent("", inBerlin(3, 5, 9), inBerlin(3, 5, 10));
    untitled.title.reset();
    CalendarStoreEvent neighbour =
        storeEvent("neighbour", inBerlin(4, 6, 9), inBerlin(4, 6, 10)); // a trailing day of the grid
    store.storedEvents = {later, untitled, neighbour};
    auto service = make();
    service->loadVisibleMonth();

    // March 2025 with Monday first: Monday 24 February to Sunday 6 April.
    ASSERT_EQ(store.eventFetches.size(), 1);
    EXPECT_EQ(store.eventFetches[0].first, inBerlin(2, 24));
    EXPECT_EQ(store.eventFetches[0].second, inBerlin(4, 7));

    const QList<CalendarEvent>& events = service->events();
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].title, QStringLiteral("Untitled"));
    EXPECT_FALSE(QUuid(events[0].id).isNull()) << "a missing identifier gets a fresh one";
    EXPECT_EQ(events[1].id, QStringLiteral("later"));
    EXPECT_EQ(events[1].location, QStringLiteral("Room 2"));
    EXPECT_EQ(events[1].color, QColor("#ff9500"));
    EXPECT_FALSE(events[0].location) << "an empty location is no location";
    EXPECT_EQ(events[0].color, Design::standardColor("blue"));
    EXPECT_EQ(ids(service->events(inBerlin(4, 6, 18))), QStringList{"neighbour"});
    EXPECT_TRUE(service->events(inBerlin(4, 7, 12)).isEmpty()) << "outside the grid";
}

TEST_F(CalendarServiceTest, AMonthIsFetchedOncePerRangeAndCalendar)
{
    auto service = make();
    service->loadVisibleMonth();
    EXPECT_EQ(store.eventFetches.size(), 1);
    service->refreshAccess();
    service->loadVisibleMonth();
    EXPECT_EQ(store.eventFetches.size(), 1) << "cached";

    service->shiftMonth(1);
    service->shiftMonth(-1);
    EXPECT_EQ(store.eventFetches.size(), 3) << "next month and back";
    EXPECT_EQ(service->selectedDay(), inBerlin(3, 10, 9)) << "moving the month keeps the selected day";

    // "Today" on the current month: nothing new.
    service->setSelectedDay(scheduler.now());
    service->setVisibleMonth(scheduler.now());
    EXPECT_EQ(store.eventFetches.size(), 3);

    // Another first weekday is another grid.
    calendar.firstWeekday = 1;
    service->loadVisibleMonth();
    EXPECT_EQ(store.eventFetches.size(), 4);
    EXPECT_EQ(store.eventFetches.back().first, inBerlin(2, 23));
    // Another time zone: the same days begin at other instants.
    calendar.timeZone = QTimeZone("America/New_York");
    service->loadVisibleMonth();
    EXPECT_EQ(store.eventFetches.size(), 5);

    // A change of the store forgets the cache.
    store.change();
    EXPECT_EQ(store.eventFetches.size(), 6);
}

TEST_F(CalendarServiceTest, WithoutAccessEveryGridDayIsEmpty)
{
    store.storedEvents = {storeEvent("a", inBerlin(3, 11, 9), inBerlin(3, 11, 10))};
    auto service = make();
    service->loadVisibleMonth();
    ASSERT_TRUE(service->hasEvents(inBerlin(3, 11)));

    store.eventStatus = CalendarStore::denied;
    QSignalSpy access(service.get(), &CalendarService::accessChanged);
    service->refreshAccess();
    EXPECT_EQ(access.count(), 1);
    EXPECT_EQ(service->access(), EventKitAccess::denied);
    EXPECT_TRUE(service->events().isEmpty());
    EXPECT_EQ(service->eventsByDay().size(), 42);
    for (const auto& day : service->eventsByDay())
        EXPECT_TRUE(day.isEmpty());
    EXPECT_EQ(store.eventFetches.size(), 1);
}

TEST_F(CalendarServiceTest, ADisabledToolLoadsNothingAndKeepsWhatItHas)
{
    store.storedEvents = {storeEvent("a", inBerlin(3, 11, 9), inBerlin(3, 11, 10))};
    auto service = make();
    service->loadVisibleMonth();
    service->setEnabled(false);
    store.eventStatus = CalendarStore::denied;
    service->refreshAccess();
    service->shiftMonth(1);
    EXPECT_EQ(store.eventFetches.size(), 1);
    EXPECT_EQ(ids(service->events()), QStringList{"a"}) << "not even a revoked access empties it";

    // Enabled again, nothing loads by itself.
    service->setEnabled(true);
    EXPECT_EQ(store.eventFetches.size(), 1);
}

TEST_F(CalendarServiceTest, AccessRequestsLoadAfreshWhenAnswered)
{
    store.eventStatus = CalendarStore::notDetermined;
    auto service = make();
    EXPECT_EQ(service->access(), EventKitAccess::notDetermined);
    service->requestAccess();
    ASSERT_EQ(store.accessRequests, QList<CalendarStore::Entity>{CalendarStore::Entity::events});
    EXPECT_TRUE(store.eventFetches.isEmpty());
    store.answerAccess(CalendarStore::Entity::events, CalendarStore::fullAccess);
    EXPECT_EQ(service->access(), EventKitAccess::granted);
    EXPECT_EQ(store.eventFetches.size(), 1);
    // Asking again while granted still fetches anew.
    service->requestAccess();
    store.answerAccess(CalendarStore::Entity::events, CalendarStore::fullAccess);
    EXPECT_EQ(store.eventFetches.size(), 2);
    // A write-only grant is no access.
    service->requestAccess();
    store.answerAccess(CalendarStore::Entity::events, CalendarStore::writeOnly);
    EXPECT_EQ(service->access(), EventKitAccess::denied);
}

TEST_F(CalendarServiceTest, TheUpcomingEventIsTheNextTimedOneWithinFifteenMinutes)
{
    const Date now = scheduler.now();
    struct Case {
        const char* name;
        std::vector<CalendarStoreEvent> events;
        std::optional<QString> upcoming;
    };
    CalendarStoreEvent allDay = storeEvent("all day", now + 60, now + 86400);
    allDay.isAllDay = true;
    CalendarStoreEvent cancelled = storeEvent("cancelled", now + 60, now + 600);
    cancelled.isCancelled = true;
    const Case cases[] = {
        {"started a minute ago", {storeEvent("running", now - 60, now + 600)}, std::nullopt},
        {"starts now", {storeEvent("now", now, now + 600)}, QStringLiteral("now")},
        {"in exactly 900 s", {storeEvent("edge", now + 900, now + 1200)}, QStringLiteral("edge")},
        {"in 901 s", {storeEvent("late", now + 901, now + 1200)}, std::nullopt},
        {"all-day and cancelled never", {allDay, cancelled}, std::nullopt},
        {"the earliest wins", {storeEvent("second", now + 600, now + 900), storeEvent("first", now + 300, now + 900)},
         QStringLiteral("first")},
        {"the same minute: store order", {storeEvent("a", now + 300, now + 900), storeEvent("b", now + 300, now + 600)},
         QStringLiteral("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.storedEvents = QList<CalendarStoreEvent>(c.events.begin(), c.events.end());
        auto service = make();
        service->setMonitorsUpcoming(true);
        service->refreshUpcoming();
        EXPECT_EQ(service->upcomingEvent() ? std::optional(service->upcomingEvent()->id) : std::nullopt, c.upcoming);
    }
}

TEST_F(CalendarServiceTest, TheBadgeEventIsBuiltDifferentlyFromTheListEvent)
{
    const Date now = scheduler.now();
    CalendarStoreEvent event = storeEvent("", now + 300, now + 900);
    event.title.reset();
    event.location = QStringLiteral("Room 2");
    store.storedEvents = {event};
    auto service = make();
    service->setMonitorsUpcoming(true);
    QSignalSpy changes(service.get(), &CalendarService::upcomingEventChanged);
    service->refreshUpcoming();
    ASSERT_TRUE(service->upcomingEvent());
    EXPECT_EQ(service->upcomingEvent()->id, QStringLiteral("upcoming"));
    EXPECT_EQ(service->upcomingEvent()->title, QStringLiteral("Upcoming event"));
    EXPECT_FALSE(service->upcomingEvent()->location);
    EXPECT_FALSE(service->upcomingEvent()->isAllDay);
    service->refreshUpcoming();
    EXPECT_EQ(changes.count(), 1) << "announced only when it differs";

    // The month list carries the location and its own fallbacks.
    service->loadVisibleMonth();
    ASSERT_EQ(service->events().size(), 1);
    EXPECT_EQ(service->events()[0].location, QStringLiteral("Room 2"));
    EXPECT_EQ(service->events()[0].title, QStringLiteral("Untitled"));

    // QML reads the badge event's fields.
    const QVariant value = service->property("upcomingEvent");
    ASSERT_TRUE(value.canConvert<CalendarEvent>());
    EXPECT_EQ(value.value<CalendarEvent>().startDateTime(), (now + 300).toDateTime());
}

TEST_F(CalendarServiceTest, NoUpcomingEventWithoutTheWatchOrTheAccessReadAfresh)
{
    const Date now = scheduler.now();
    store.storedEvents = {storeEvent("soon", now + 300, now + 900)};
    auto service = make();
    service->refreshUpcoming();
    EXPECT_FALSE(service->upcomingEvent()) << "not monitoring";
    service->setMonitorsUpcoming(true);
    service->refreshUpcoming();
    ASSERT_TRUE(service->upcomingEvent());

    // Access revoked in the store: the service's own state still says granted, the search asks anew.
    store.eventStatus = CalendarStore::denied;
    service->refreshUpcoming();
    EXPECT_FALSE(service->upcomingEvent());
    EXPECT_EQ(service->access(), EventKitAccess::granted);

    store.eventStatus = CalendarStore::fullAccess;
    service->refreshUpcoming();
    service->setEnabled(false);
    service->refreshUpcoming();
    EXPECT_FALSE(service->upcomingEvent());

    // A store change refreshes it by itself.
    service->setEnabled(true);
    store.change();
    EXPECT_TRUE(service->upcomingEvent());
}

// The badge reads one expansion of today and tomorrow: the 30-second refreshes fetch nothing, a
// change of the store or the turn of the day fetch it again.
TEST_F(CalendarServiceTest, TheBadgeReadsACachedExpansionUntilTheStoreChangesOrTheDayTurns)
{
    const Date now = scheduler.now(); // 09:00 on Monday 10 March
    store.storedEvents = {storeEvent("standup", inBerlin(3, 10, 9, 30), inBerlin(3, 10, 9, 45)),
                          storeEvent("lunch", inBerlin(3, 10, 12, 0), inBerlin(3, 10, 13, 0)),
                          storeEvent("breakfast", inBerlin(3, 11, 0, 5), inBerlin(3, 11, 1, 0))};
    auto service = make();
    service->setMonitorsUpcoming(true);
    service->refreshUpcoming();
    ASSERT_EQ(store.eventFetches.size(), 1);
    EXPECT_EQ(store.eventFetches[0], (QPair<Date, Date>{inBerlin(3, 10), inBerlin(3, 12)}));
    EXPECT_FALSE(service->upcomingEvent()) << "the standup is 30 minutes away";

    const auto refreshAt = [&](Date at) {
        scheduler.advance(at - scheduler.now());
        service->refreshUpcoming();
        return service->upcomingEvent() ? service->upcomingEvent()->id : QString();
    };
    EXPECT_EQ(refreshAt(now + 960), QStringLiteral("standup"));
    EXPECT_EQ(refreshAt(inBerlin(3, 10, 11, 50)), QStringLiteral("lunch"));
    EXPECT_EQ(refreshAt(inBerlin(3, 10, 23, 55)), QStringLiteral("breakfast")) << "past midnight, from the cache";
    EXPECT_EQ(store.eventFetches.size(), 1);

    // A change of the store fetches again, for the badge as for the month.
    const auto badgeFetches = [this] {
        return std::count_if(store.eventFetches.begin(), store.eventFetches.end(),
                             [](const auto& range) { return range.second - range.first < 3 * 86400; });
    };
    store.storedEvents.append(storeEvent("late call", inBerlin(3, 10, 23, 58), inBerlin(3, 11, 0, 30)));
    store.change();
    EXPECT_EQ(service->upcomingEvent()->id, QStringLiteral("late call"));
    EXPECT_EQ(badgeFetches(), 2);

    // The day turns: the next refresh fetches today and tomorrow anew.
    EXPECT_EQ(refreshAt(inBerlin(3, 11, 0, 1)), QStringLiteral("breakfast"));
    EXPECT_EQ(store.eventFetches.back(), (QPair<Date, Date>{inBerlin(3, 11), inBerlin(3, 13)}));
    EXPECT_EQ(badgeFetches(), 3);

    // Without the watch the expansion is forgotten.
    service->setMonitorsUpcoming(false);
    service->refreshUpcoming();
    EXPECT_FALSE(service->upcomingEvent());
}

// Fetches run on the queue, never on the caller's thread; a newer one stops an older one still
// waiting, whose result is dropped.
TEST_F(CalendarServiceTest, FetchesRunOnTheQueueAndANewerOneStopsTheOlder)
{
    store.storedEvents = {storeEvent("march", inBerlin(3, 11, 9), inBerlin(3, 11, 10)),
                          storeEvent("may", inBerlin(5, 14, 9), inBerlin(5, 14, 10))};
    queue.held = true;
    auto service = make();
    QSignalSpy changes(service.get(), &CalendarService::eventsChanged);
    service->loadVisibleMonth();
    service->shiftMonth(1);
    service->shiftMonth(1);
    EXPECT_TRUE(store.eventFetches.isEmpty()) << "nothing read on the calling thread";
    EXPECT_EQ(queue.waiting(), 3);
    queue.runAll();
    EXPECT_EQ(store.eventFetches.size(), 3);
    EXPECT_EQ(store.stoppedFetches, 2);
    EXPECT_EQ(changes.count(), 1) << "only the newest result lands";
    EXPECT_EQ(ids(service->events()), QStringList{"may"});
    EXPECT_TRUE(service->hasEvents(inBerlin(5, 14, 12)));

    // Without access nothing waits: the month empties at once and a fetch under way is dropped.
    service->shiftMonth(-2);
    store.eventStatus = CalendarStore::denied;
    service->refreshAccess();
    queue.runAll();
    EXPECT_TRUE(service->events().isEmpty());
}

// A fetch from a calendar on a mount that stopped answering cannot stop: the program's end leaves
// it behind instead of waiting for the mount.
TEST(CalendarServiceQuit, AFetchThatCannotStopIsLeftAtTheEnd)
{
    const auto noEnd = qScopeGuard([] { WorkQueue::programEnds(std::nullopt); });
    // The left fetch may still use the store: it lives as long as the process, as the platform's.
    auto* store = new FakeCalendarStore;
    const HeldFetch held;
    store->whileFetching = held.whileFetching();
    auto service = std::make_unique<CalendarService>(*store);
    service->loadVisibleMonth();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started(); }, 10000));

    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    service.reset();
    EXPECT_FALSE(held.ended());
    EXPECT_TRUE(WorkQueue::workLeftRunning());
}

// A fetch still running when the service goes is asked to stop, so the queue ends at once.
TEST(CalendarServiceQuit, ARunningFetchStopsWhenTheServiceGoes)
{
    FakeCalendarStore store;
    std::atomic<bool> started = false;
    std::atomic<bool> stoppedByRequest = false;
    store.whileFetching = [&](const std::stop_token& stop) {
        started = true;
        // A fetch that would run for a long time.
        for (int i = 0; i < 30000 && !stop.stop_requested(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stoppedByRequest = stop.stop_requested();
    };
    auto service = std::make_unique<CalendarService>(store);
    service->loadVisibleMonth();
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
    service.reset();
    EXPECT_TRUE(stoppedByRequest);
}
