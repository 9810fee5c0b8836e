#include "CalendarTesting.hpp"
#include "FakeCalendarStore.hpp"
#include "InlineWorkQueue.hpp"
#include "PageHost.hpp"
#include "TemporaryHome.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/CalendarTool.hpp"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using CalendarSamples::inBerlin;

CalendarStoreEvent storeEvent(const QString& title, Date start, double minutes, const QString& location = {})
{
    return CalendarSamples::event(title, title, start, minutes, location);
}

// The calendar page over the real calendar service and a store the test fills.
class CalendarViewUi : public PageTest {
protected:
    // The page at `size`; the standard panel gives a page 608 by 138.
    void load(QSize size = QSize(608, 170))
    {
        CalendarService::Options options;
        options.clock = &clock;
        options.calendar = [this] {
            MonthGrid::Calendar calendar = CalendarSamples::berlinCalendar(2);
            calendar.locale = locale;
            if (zone)
                calendar.timeZone = *zone;
            return calendar;
        };
        options.queue = &queue;
        service = std::make_unique<CalendarService>(store, std::move(options));
        page = loadPage(QStringLiteral("tools/planning/CalendarView.qml"),
                        {{QStringLiteral("calendar"), QVariant::fromValue(service.get())},
                         {QStringLiteral("session"), QVariant::fromValue(&session)}},
                        size);
        ASSERT_TRUE(page);
        // Shown as the panel shows it.
        CalendarTool::page(*service).appeared();
        host.settle();
    }

    static QQuickItem* within(QQuickItem* root, const char* name)
    {
        return PageHost::within(root, QString::fromLatin1(name));
    }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    void click(const char* name)
    {
        ASSERT_TRUE(item(name)) << name;
        host.click(item(name));
    }

    // The locale the page's calendar names months and days in.
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    // The user's time zone when not Berlin's.
    std::optional<QTimeZone> zone;
    TemporaryHome home;
    FakeCalendarStore store;
    InlineWorkQueue queue;
    FixedClock clock{inBerlin(3, 10, 9, 20)};
    ToolSession session;
    std::unique_ptr<CalendarService> service;
    QQuickItem* page = nullptr;
};

} // namespace

TEST_F(CalendarViewUi, ShowingThePageChecksTheAccessAndLoadsTheMonth)
{
    store.storedEvents = {storeEvent("Standup", inBerlin(3, 10, 9, 41), 15, "Room 2"),
                          storeEvent("Review", inBerlin(3, 10, 15), 30)};
    load();
    EXPECT_EQ(store.eventFetches.size(), 1) << "becoming active again finds the month cached";
    EXPECT_TRUE(PageHost::shown(item("calendarContent")));
    EXPECT_EQ(text("monthTitle"), QStringLiteral("March 2025"));
    EXPECT_EQ(text("dayHeading"), QStringLiteral("Monday, Mar 10"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventTitle")), (QStringList{"Standup", "Review"}));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventSubtitle")), (QStringList{"9:41 AM · Room 2", "3:00 PM"}));
}

// The user moves to another time zone while the page is on screen: the days that follow are the
// new zone's, and so are their events (they found nothing, keyed by the old zone's days, until
// the page was shown again).
TEST_F(CalendarViewUi, AfterAChangeOfTimeZoneTheDaysListTheirEventsInTheNewZone)
{
    // 20:00 and 21:30 in Berlin on the 11th: the 12th at Kiritimati (+14).
    store.storedEvents = {storeEvent("Late call", inBerlin(3, 11, 20), 30),
                          storeEvent("Night shift", inBerlin(3, 11, 21, 30), 60)};
    load();
    click("day_2025-03-11");
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventTitle")), (QStringList{"Late call", "Night shift"}));

    zone = QTimeZone("Pacific/Kiritimati");
    click("day_2025-03-12");
    EXPECT_EQ(text("dayHeading"), QStringLiteral("Wednesday, Mar 12"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventTitle")), (QStringList{"Late call", "Night shift"}));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventSubtitle")), (QStringList{"9:00 AM", "10:30 AM"}));
    EXPECT_TRUE(PageHost::shown(within(item("day_2025-03-12"), "eventDot")));
    EXPECT_FALSE(PageHost::shown(within(item("day_2025-03-11"), "eventDot")));
}

TEST_F(CalendarViewUi, ADimmedDayOfTheNextMonthListsItsEventsWithoutChangingTheMonth)
{
    store.storedEvents = {storeEvent("Planning", inBerlin(4, 2, 9), 60)};
    load();
    EXPECT_TRUE(PageHost::shown(item("noEvents")));
    const Date month = service->visibleMonth();
    QQuickItem* april = item("day_2025-04-02");
    ASSERT_TRUE(april);
    EXPECT_TRUE(PageHost::shown(within(april, "eventDot"))) << "a neighbouring day shows its dot";
    click("day_2025-04-02");
    EXPECT_EQ(service->visibleMonth(), month);
    EXPECT_EQ(text("monthTitle"), QStringLiteral("March 2025"));
    EXPECT_EQ(text("dayHeading"), QStringLiteral("Wednesday, Apr 2"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventTitle")), QStringList{"Planning"});
    EXPECT_FALSE(PageHost::shown(item("noEvents")));

    // Moving on to April keeps the selected day; back in February the 2nd of April is off the grid.
    click("nextMonthButton");
    EXPECT_EQ(text("monthTitle"), QStringLiteral("April 2025"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventTitle")), QStringList{"Planning"});
    click("previousMonthButton");
    service->shiftMonth(-1); // a second click on the same spot could count as a double click
    EXPECT_EQ(text("monthTitle"), QStringLiteral("February 2025"));
    EXPECT_TRUE(PageHost::shown(item("noEvents"))) << "only the visible grid's days are grouped";
}

TEST_F(CalendarViewUi, EveryWeekOfASixWeekMonthShowsInThePanelsPage)
{
    // March 2025 in weeks from Monday: six rows, 24 February to 6 April.
    store.storedEvents = {storeEvent("Quarter close", inBerlin(3, 31, 9), 60)};
    load(QSize(608, 138));
    const QStringList lastWeek{"2025-03-31", "2025-04-01", "2025-04-02", "2025-04-03",
                               "2025-04-04", "2025-04-05", "2025-04-06"};
    for (const QString& day : lastWeek) {
        QQuickItem* cell = host.item(QStringLiteral("day_") + day);
        ASSERT_TRUE(cell) << day.toStdString();
        const QRectF inPage = cell->mapRectToItem(page, QRectF(0, 0, cell->width(), cell->height()));
        EXPECT_LE(inPage.bottom(), page->height()) << day.toStdString();
    }
    QQuickItem* dot = within(item("day_2025-03-31"), "eventDot");
    ASSERT_TRUE(PageHost::shown(dot));
    EXPECT_LE(dot->mapRectToItem(page, QRectF(0, 0, dot->width(), dot->height())).bottom(), page->height());
    click("day_2025-03-31");
    EXPECT_EQ(text("dayHeading"), QStringLiteral("Monday, Mar 31"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("eventTitle")), QStringList{"Quarter close"});

    EXPECT_LT(item("weekRows")->property("spacing").toDouble(), 4) << "six weeks stand closer";
    // Five weeks keep their rows 4 points apart.
    click("nextMonthButton");
    EXPECT_EQ(text("monthTitle"), QStringLiteral("April 2025"));
    EXPECT_EQ(item("weekRows")->property("spacing").toDouble(), 4);
}

TEST_F(CalendarViewUi, TodayIsADiscTheSelectedDayARing)
{
    store.storedEvents = {storeEvent("Standup", inBerlin(3, 10, 9, 41), 15)};
    load();
    const auto ringShown = [this](const char* day) { return PageHost::shown(within(item(day), "selectionRing")); };
    const auto discShown = [this](const char* day) { return PageHost::shown(within(item(day), "todayDisc")); };

    // Today selected: only the disc.
    EXPECT_TRUE(discShown("day_2025-03-10"));
    EXPECT_FALSE(ringShown("day_2025-03-10"));
    EXPECT_EQ(within(item("day_2025-03-10"), "eventDot")->property("color").value<QColor>(), QColor(Qt::white));

    click("day_2025-03-12");
    EXPECT_TRUE(ringShown("day_2025-03-12"));
    EXPECT_FALSE(discShown("day_2025-03-12"));
    EXPECT_TRUE(discShown("day_2025-03-10"));

    // "Today" from another month comes back and selects today.
    click("nextMonthButton");
    click("todayButton");
    EXPECT_EQ(text("monthTitle"), QStringLiteral("March 2025"));
    EXPECT_FALSE(ringShown("day_2025-03-12"));
    EXPECT_EQ(text("dayHeading"), QStringLiteral("Monday, Mar 10"));
}

TEST_F(CalendarViewUi, WithoutAccessTheCardAndBackWhenTheAccessComes)
{
    store.eventStatus = CalendarStore::notDetermined;
    load();
    EXPECT_FALSE(PageHost::shown(item("calendarContent")));
    EXPECT_TRUE(PageHost::shown(item("permissionCard")));
    click("allowAccessButton");
    ASSERT_EQ(store.accessRequests.size(), 1);
    store.answerAccess(CalendarStore::Entity::events, CalendarStore::fullAccess);
    EXPECT_TRUE(PageHost::shown(item("calendarContent")));
    EXPECT_FALSE(PageHost::shown(item("permissionCard")));
}

// The month's name and year show whole in every language, with its longest month names (September,
// December) beside the navigation: the "Today" button gives way ("Aujourd'hui" took the title's room).
TEST_F(CalendarViewUi, TheMonthTitleShowsWholeInEveryLanguage)
{
    const struct {
        const char* table;
        QLocale locale;
    } languages[] = {
        {"de", QLocale(QLocale::German, QLocale::Germany)},
        {"fr", QLocale(QLocale::French, QLocale::France)},
        {"ja", QLocale(QLocale::Japanese, QLocale::Japan)},
        {"zh_Hans", QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)},
        {"zh_Hant", QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)},
    };
    for (const auto& language : languages) {
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/quillmaren_") + QLatin1String(language.table)));
        QCoreApplication::installTranslator(&table);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&table); });
        locale = language.locale;
        load();
        for (const int months : {6, 3}) { // September, then December 2025
            service->shiftMonth(months);
            host.settle();
            QQuickItem* title = item("monthTitle");
            ASSERT_TRUE(title);
            SCOPED_TRACE(std::string(language.table) + ": " + text("monthTitle").toStdString());
            EXPECT_FALSE(title->property("truncated").toBool());
            EXPECT_LE(title->implicitWidth(), title->width());
            EXPECT_TRUE(PageHost::shown(item("todayButton")));
            EXPECT_GT(item("todayButton")->width(), 0);
        }
        host.unload();
    }
}
