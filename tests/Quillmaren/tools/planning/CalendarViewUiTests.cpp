#include "FakeCalendarStore.hpp"
#include "CalendarTesting.hpp"
#include "QuickItems.hpp"
#include "TemporaryHome.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/CalendarService.hpp"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using CalendarSamples::inBerlin;

CalendarStoreEvent storeEvent(const QString& title, Date start, double minutes, const QString& location = {})
{
    return CalendarSamples::event(title, title, start, minutes, location);
}

// A window with the calendar page over the real calendar service and a store the test fills.
class CalendarViewUi : public ::testing::Test {
protected:
    void load()
    {
        CalendarService::Options options;
        options.clock = &clock;
        options.calendar = [] { return CalendarSamples::berlinCalendar(2); };
        service = std::make_unique<CalendarService>(store, std::move(options));
        window = QuickItems::showWindow(engine,
                                        "Window {\n"
                                        "  id: w\n"
                                        "  required property CalendarService calendar\n"
                                        "  required property ToolSession session\n"
                                        "  width: 608; height: 210; visible: true; color: 'black'\n"
                                        "  CalendarView { anchors.fill: parent; calendar: w.calendar; session: w.session }\n"
                                        "}\n",
                                        {{QStringLiteral("calendar"), QVariant::fromValue(service.get())},
                                         {QStringLiteral("session"), QVariant::fromValue(&session)}});
        ASSERT_TRUE(window);
    }

    QQuickItem* item(const QString& name, QQuickItem* below = nullptr) const
    {
        return QuickItems::find(below ? below : window->contentItem(), name);
    }
    static bool shown(const QQuickItem* item) { return QuickItems::shown(item); }
    void click(QQuickItem* target)
    {
        ASSERT_TRUE(target);
        QuickItems::click(window.get(), target);
    }
    QStringList visibleTexts(const QString& name) const { return QuickItems::shownTexts(window->contentItem(), name); }

    TemporaryHome home;
    QQmlEngine engine;
    FakeCalendarStore store;
    FixedClock clock{inBerlin(3, 10, 9, 20)};
    ToolSession session;
    std::unique_ptr<CalendarService> service;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

TEST_F(CalendarViewUi, ShowingThePageChecksTheAccessAndLoadsTheMonth)
{
    store.storedEvents = {storeEvent("Standup", inBerlin(3, 10, 9, 41), 15, "Room 2"), storeEvent("Review", inBerlin(3, 10, 15), 30)};
    load();
    EXPECT_EQ(store.eventFetches.size(), 1);
    EXPECT_TRUE(shown(item("calendarContent")));
    EXPECT_EQ(item("monthTitle")->property("text").toString(), QStringLiteral("March 2025"));
    EXPECT_EQ(item("dayHeading")->property("text").toString(), QStringLiteral("Monday, Mar 10"));
    EXPECT_EQ(visibleTexts("eventTitle"), (QStringList{"Standup", "Review"}));
    EXPECT_EQ(visibleTexts("eventSubtitle"), (QStringList{"9:41 AM · Room 2", "3:00 PM"}));
}

TEST_F(CalendarViewUi, ADimmedDayOfTheNextMonthListsItsEventsWithoutChangingTheMonth)
{
    store.storedEvents = {storeEvent("Planning", inBerlin(4, 2, 9), 60)};
    load();
    EXPECT_TRUE(shown(item("noEvents")));
    const Date month = service->visibleMonth();
    QQuickItem* april = item("day_2025-04-02");
    ASSERT_TRUE(april);
    EXPECT_TRUE(shown(item("eventDot", april))) << "a neighbouring day shows its dot";
    click(april);
    EXPECT_EQ(service->visibleMonth(), month);
    EXPECT_EQ(item("monthTitle")->property("text").toString(), QStringLiteral("March 2025"));
    EXPECT_EQ(item("dayHeading")->property("text").toString(), QStringLiteral("Wednesday, Apr 2"));
    EXPECT_EQ(visibleTexts("eventTitle"), QStringList{"Planning"});
    EXPECT_FALSE(shown(item("noEvents")));

    // Moving on to April keeps the selected day; back in February the 2nd of April is off the grid.
    click(item("nextMonthButton"));
    EXPECT_EQ(item("monthTitle")->property("text").toString(), QStringLiteral("April 2025"));
    EXPECT_EQ(visibleTexts("eventTitle"), QStringList{"Planning"});
    click(item("previousMonthButton"));
    service->shiftMonth(-1); // a second click on the same spot could count as a double click

    EXPECT_EQ(item("monthTitle")->property("text").toString(), QStringLiteral("February 2025"));
    EXPECT_TRUE(shown(item("noEvents"))) << "only the visible grid's days are grouped";
}

TEST_F(CalendarViewUi, TodayIsADiscTheSelectedDayARing)
{
    store.storedEvents = {storeEvent("Standup", inBerlin(3, 10, 9, 41), 15)};
    load();
    const auto ringShown = [this](const char* day) { return shown(item("selectionRing", item(day))); };
    const auto discShown = [this](const char* day) { return shown(item("todayDisc", item(day))); };

    // Today selected: only the disc.
    EXPECT_TRUE(discShown("day_2025-03-10"));
    EXPECT_FALSE(ringShown("day_2025-03-10"));
    EXPECT_EQ(item("eventDot", item("day_2025-03-10"))->property("color").value<QColor>(), QColor(Qt::white));

    click(item("day_2025-03-12"));
    EXPECT_TRUE(ringShown("day_2025-03-12"));
    EXPECT_FALSE(discShown("day_2025-03-12"));
    EXPECT_TRUE(discShown("day_2025-03-10"));

    // "Today" from another month comes back and selects today.
    click(item("nextMonthButton"));
    click(item("todayButton"));
    EXPECT_EQ(item("monthTitle")->property("text").toString(), QStringLiteral("March 2025"));
    EXPECT_FALSE(ringShown("day_2025-03-12"));
    EXPECT_EQ(item("dayHeading")->property("text").toString(), QStringLiteral("Monday, Mar 10"));
}

TEST_F(CalendarViewUi, WithoutAccessTheCardAndBackWhenTheAccessComes)
{
    store.eventStatus = CalendarStore::notDetermined;
    load();
    EXPECT_FALSE(shown(item("calendarContent")));
    EXPECT_TRUE(shown(item("permissionCard")));
    click(item("allowAccessButton"));
    ASSERT_EQ(store.accessRequests.size(), 1);
    store.answerAccess(CalendarStore::Entity::events, CalendarStore::fullAccess);
    EXPECT_TRUE(shown(item("calendarContent")));
    EXPECT_FALSE(shown(item("permissionCard")));
}
