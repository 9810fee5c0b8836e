#include "CalendarTesting.hpp"
#include "design/Design.hpp"
#include "FakeCalendarStore.hpp"
#include "InlineWorkQueue.hpp"
#include "PageHost.hpp"
#include "shell/ToolSession.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/RemindersService.hpp"
#include "tools/planning/RemindersTool.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMap>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using CalendarSamples::inBerlin;

CalendarStoreReminder reminder(const QString& title, std::optional<Date> due)
{
    return CalendarStoreReminder{title, title, due, QStringLiteral("Errands"), QColor("#ff9f0a")};
}

// The reminders page over the real reminders service and a store the test fills.
class RemindersViewUi : public PageTest {
protected:
    // Twenty reminders, "Errand 00" to "Errand 19", due an hour apart from 01:00 on 20 March.
    void storeErrands()
    {
        for (int i = 0; i < 20; ++i)
            store.storedReminders << reminder(QStringLiteral("Errand %1").arg(i, 2, 10, QLatin1Char('0')),
                                              inBerlin(3, 20, 1 + i));
    }

    void load()
    {
        service = std::make_unique<RemindersService>(store, CalendarSamples::remindersOptions(queue, clock, errors));
        ASSERT_TRUE(loadPage(QStringLiteral("tools/planning/RemindersView.qml"),
                             {{QStringLiteral("reminders"), QVariant::fromValue(service.get())},
                              {QStringLiteral("session"), QVariant::fromValue(&session)}}));
        // Shown as the panel shows it.
        RemindersTool::page(*service).appeared();
        host.settle();
    }

    QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* row : host.items(QStringLiteral("reminderRow"))) {
            if (PageHost::shown(row))
                shown << row;
        }
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return shown;
    }
    QQuickItem* rowTitled(const QString& title) const
    {
        for (QQuickItem* row : rows()) {
            if (textIn(row, "reminderTitle") == title)
                return row;
        }
        return nullptr;
    }
    // The rows of the list scrolled down by `by`, each with its top on screen.
    QMap<QString, qreal> scrolledTo(QQuickItem* list, qreal by)
    {
        list->setProperty("contentY", by);
        host.settle();
        return screenTops();
    }
    QMap<QString, qreal> screenTops() const
    {
        QMap<QString, qreal> tops;
        for (QQuickItem* row : rows()) {
            if (row->opacity() > 0)
                tops.insert(textIn(row, "reminderTitle"), row->mapToScene(QPointF()).y());
        }
        return tops;
    }
    // Waits until the list has stopped moving its rows (they slide into a gap with an animation).
    void waitForRowsToRest()
    {
        QMap<QString, qreal> last = screenTops();
        int still = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            host.settle();
            const QMap<QString, qreal> now = screenTops();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        }, 3000));
    }
    static QQuickItem* within(QQuickItem* root, const char* name)
    {
        return PageHost::within(root, QString::fromLatin1(name));
    }
    static QString textIn(QQuickItem* row, const char* name)
    {
        QQuickItem* found = within(row, name);
        return PageHost::shown(found) ? found->property("text").toString() : QString();
    }

    TemporaryHome home;
    FakeCalendarStore store;
    InlineWorkQueue queue;
    FixedClock clock{inBerlin(3, 10, 12, 0)};
    ToolSession session;
    QStringList errors;
    std::unique_ptr<RemindersService> service;
};

} // namespace

TEST_F(RemindersViewUi, RowsShowTitleDueDayAndList)
{
    store.storedReminders = {
        reminder("Later today", inBerlin(3, 10, 18)), reminder("Due this morning", inBerlin(3, 10, 9)),
        reminder("Yesterday", inBerlin(3, 9, 17)),     reminder("Tomorrow", inBerlin(3, 11, 9)),
        reminder("Friday", inBerlin(3, 14, 9)),        reminder("In a week", inBerlin(3, 17, 9)),
        reminder("Undated", std::nullopt),
    };
    load();
    EXPECT_GE(store.reminderFetches, 1) << "showing the page reloads";
    struct Row {
        const char* title;
        const char* due;
        bool red;
    };
    const Row expected[] = {
        {"Yesterday", "Yesterday", true},   {"Due this morning", "Today", true}, {"Later today", "Today", false},
        {"Tomorrow", "Tomorrow", false},    {"Friday", "Friday", false},
    };
    const QList<QQuickItem*> shown = rows();
    ASSERT_GE(shown.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        QQuickItem* row = shown[qsizetype(i)];
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(textIn(row, "reminderTitle"), QString::fromLatin1(expected[i].title));
        EXPECT_EQ(textIn(row, "dueLabel"), QString::fromLatin1(expected[i].due));
        EXPECT_EQ(textIn(row, "listTitle"), QStringLiteral("Errands"));
        const QColor due = within(row, "dueLabel")->property("color").value<QColor>();
        EXPECT_EQ(due == Design::standardColor("red"), expected[i].red);
    }
}

// A reload that changes a row's label and colour (as the minute tick or any refresh does) keeps
// the list where the user scrolled it and changes the row in place.
TEST_F(RemindersViewUi, ARowThatChangesKeepsTheListWhereItWasScrolled)
{
    for (int i = 0; i < 20; ++i)
        store.storedReminders << reminder(QStringLiteral("Errand %1").arg(i, 2, 10, QLatin1Char('0')), inBerlin(3, 20, 9 + i % 10));
    load();
    QQuickItem* list = host.item(QStringLiteral("reminderList"));
    ASSERT_TRUE(list);
    const qreal bottom = list->property("contentHeight").toReal() - list->height();
    ASSERT_GT(bottom, 100);
    list->setProperty("contentY", bottom);
    host.settle();

    store.storedReminders[19].listTitle = QStringLiteral("Groceries"); // the last row
    service->reload();
    host.settle();
    EXPECT_EQ(list->property("contentY").toReal(), bottom);
    ASSERT_FALSE(rows().isEmpty());
    EXPECT_EQ(textIn(rows().last(), "reminderTitle"), QStringLiteral("Errand 19"));
    EXPECT_EQ(textIn(rows().last(), "listTitle"), QStringLiteral("Groceries"));
}

// A reminder that leaves (completed here, or elsewhere) or arrives takes only its own row: the
// list stays where the user scrolled it and every other row stays where it was on screen, the
// rows below a leaving one closing the gap.
TEST_F(RemindersViewUi, RowsThatLeaveOrArriveLeaveTheOthersWhereTheyWere)
{
    storeErrands();
    load();
    QQuickItem* list = host.item(QStringLiteral("reminderList"));
    ASSERT_TRUE(list);
    const QMap<QString, qreal> before = scrolledTo(list, 10 * 30);
    ASSERT_TRUE(before.contains("Errand 10") && before.contains("Errand 11"));
    const qreal top = before.value("Errand 10");

    struct Case {
        const char* name;
        std::function<void()> change;
        QStringList shown; // from the top of the list down, one row apart
    };
    const Case cases[] = {
        {"completed here", [&] { host.click(within(rowTitled("Errand 10"), "completeButton")); },
         {"Errand 11", "Errand 12", "Errand 13"}},
        {"completed elsewhere, above the rows shown",
         [&] {
             store.storedReminders.removeIf([](const CalendarStoreReminder& r) { return r.title == "Errand 02"; });
             service->reload();
         },
         {"Errand 11", "Errand 12", "Errand 13"}},
        {"added elsewhere, above the rows shown",
         [&] {
             store.storedReminders.prepend(reminder(QStringLiteral("Added first"), inBerlin(3, 19, 9)));
             service->reload();
         },
         {"Errand 11", "Errand 12", "Errand 13"}},
        {"added elsewhere, among the rows shown",
         [&] {
             store.storedReminders << reminder(QStringLiteral("Errand 12b"), inBerlin(3, 20, 13, 30));
             service->reload();
         },
         {"Errand 11", "Errand 12", "Errand 12b", "Errand 13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        host.settle();
        waitForRowsToRest();
        const QMap<QString, qreal> now = screenTops();
        EXPECT_FALSE(now.contains("Errand 10"));
        // Qt's list closes the gap of a row that leaves above the rows shown by the row's height
        // without the spacing between rows: they may move by that spacing, never by a row.
        for (int i = 0; i < c.shown.size(); ++i)
            EXPECT_NEAR(now.value(c.shown[i], -100), top + 30 * i, 2) << c.shown[i].toStdString();
    }
    EXPECT_EQ(store.completions, QStringList{"Errand 10"});
}

// Many reminders arriving at once (a sync) while the page is shown: each row is drawn in its own
// place, in the list's order, and the undated reminder they push down goes below them (it once
// stayed drawn at the top, over the first new row, with its move never ending).
TEST_F(RemindersViewUi, ManyRemindersArrivingAtOnceLeaveEveryRowInItsPlace)
{
    for (const int arriving : {3, 50, 2000}) {
        SCOPED_TRACE(arriving);
        host.unload();
        store.storedReminders = {reminder("Undated one", std::nullopt)};
        load();
        ASSERT_EQ(rows().size(), 1);

        QStringList order;
        for (int i = 0; i < arriving; ++i) {
            order << QStringLiteral("Dated %1").arg(i);
            store.storedReminders << reminder(order.last(), inBerlin(3, 20).adding(i * 60.0));
        }
        order << QStringLiteral("Undated one");
        service->reload();
        host.settle();
        waitForRowsToRest();

        const QList<QQuickItem*> shown = rows();
        ASSERT_GE(shown.size(), std::min<qsizetype>(order.size(), 4));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(textIn(shown[i], "reminderTitle"), order[i]) << "row " << i;
            if (i > 0) {
                EXPECT_GE(shown[i]->y() - shown[i - 1]->y(), shown[i - 1]->height())
                    << "row " << i << " over the one before";
            }
        }
    }
}

// A double click on a circle completes that one reminder: the second press lands where the first
// did, on the circle that has slid up under the pointer since, and completes nothing.
TEST_F(RemindersViewUi, ADoubleClickCompletesOnlyTheReminderClicked)
{
    storeErrands();
    load();
    QQuickItem* list = host.item(QStringLiteral("reminderList"));
    ASSERT_TRUE(list);
    scrolledTo(list, 10 * 30);
    QQuickItem* circle = within(rowTitled("Errand 10"), "completeButton");
    ASSERT_TRUE(circle);
    const QPointF at = circle->mapToScene(QPointF(circle->width() / 2, circle->height() / 2));
    QTest::mouseMove(&host.window(), at.toPoint());
    host.settle();
    // A hand's presses come well within this interval, however long the rows take to move here.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
    hints->setMouseDoubleClickInterval(60000);

    // Pressed twice quickly at one place, as a hand does; the rows move between the two clicks.
    // The events are those the window gets for a double click (the second press followed by its
    // double-click event), sent as they are so that no motion of the display's own pointer in
    // between can make them two single clicks.
    QWindow* window = &host.window();
    const QPointF global = window->mapToGlobal(at);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, at, global, Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    host.settle();
    waitForRowsToRest();
    QQuickItem* under = rowTitled("Errand 11");
    ASSERT_TRUE(under);
    // The next reminder's circle is under the pointer now.
    QQuickItem* next = within(under, "completeButton");
    ASSERT_TRUE(QRectF(next->mapToScene(QPointF()), next->size()).contains(at));
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    host.settle();
    waitForRowsToRest();
    EXPECT_EQ(store.completions, QStringList{"Errand 10"});
    // A third press of the same hand (a triple click) is a plain press to the window.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    host.settle();

    EXPECT_EQ(store.completions, QStringList{"Errand 10"});
    EXPECT_TRUE(rowTitled("Errand 11"));

    // A click after that, on the row now there, completes it.
    hints->setMouseDoubleClickInterval(1);
    QTest::qWait(5);
    host.click(within(rowTitled("Errand 11"), "completeButton"));
    EXPECT_EQ(store.completions, (QStringList{"Errand 10", "Errand 11"}));
}

TEST_F(RemindersViewUi, HoveringFillsTheCircleAndAClickCompletes)
{
    store.storedReminders = {reminder("Buy milk", std::nullopt)};
    load();
    ASSERT_EQ(rows().size(), 1);
    QQuickItem* row = rows().first();
    QQuickItem* mark = within(row, "completeMark");
    EXPECT_EQ(mark->property("symbol").toString(), QStringLiteral("circle"));
    EXPECT_EQ(mark->property("color").value<QColor>(), QColor("#ff9f0a"));
    QTest::mouseMove(&host.window(), row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    EXPECT_EQ(mark->property("symbol").toString(), QStringLiteral("checkmark.circle.fill"));

    // Completing the last reminder leaves "All done".
    host.click(within(row, "completeButton"));
    EXPECT_EQ(store.completions, QStringList{"Buy milk"});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(PageHost::shown(item("allDone")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RemindersViewUi, AFailedCompletionKeepsTheRow)
{
    store.storedReminders = {reminder("Buy milk", std::nullopt)};
    store.nextCompletion = {CalendarStoreCompletion::Result::failed, QStringLiteral("could not be saved")};
    load();
    host.click(within(rows().first(), "completeButton"));
    EXPECT_EQ(errors, QStringList{"could not be saved"});
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(RemindersViewUi, ALongTitleStaysOnOneLine)
{
    store.storedReminders = {
        reminder(QString(40, QLatin1Char('w')) + QStringLiteral(" and then a great deal more"), {})};
    load();
    QQuickItem* title = within(rows().first(), "reminderTitle");
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
}

// A list with a long name (a calendar named after an account) leaves the reminder's title its
// room: the list's name is cut, not the title.
TEST_F(RemindersViewUi, ALongListNameLeavesTheTitleWhole)
{
    store.storedReminders = {CalendarStoreReminder{
        "milk", "Buy milk", inBerlin(3, 10, 18),
        "Family errands and shared household chores list synced from work account (jane.doe@example.org)",
        QColor("#ff9f0a")}};
    load();
    QQuickItem* row = rows().first();
    QQuickItem* title = within(row, "reminderTitle");
    EXPECT_FALSE(title->property("truncated").toBool()) << "title " << title->width() << " wide";
    QQuickItem* list = within(row, "listTitle");
    EXPECT_TRUE(list->property("truncated").toBool());
    EXPECT_LE(list->mapToItem(row, QPointF(list->width(), 0)).x(), row->width());
}

TEST_F(RemindersViewUi, WithoutAccessOnlyTheCard)
{
    store.reminderStatus = CalendarStore::denied;
    store.storedReminders = {reminder("Buy milk", std::nullopt)};
    load();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(PageHost::shown(item("allDone")));
    EXPECT_TRUE(PageHost::shown(item("permissionCard")));
    EXPECT_EQ(store.reminderFetches, 0);

    // The list of places opens in the page, and "Done" re-reads the access.
    host.click(item("openSettingsButton"));
    ASSERT_TRUE(item("calendarSourcesView"));
    EXPECT_TRUE(PageHost::shown(item("calendarSourcesView")));
    store.reminderStatus = CalendarStore::fullAccess;
    host.click(item("sourcesDoneButton"));
    EXPECT_EQ(rows().size(), 1);
}
