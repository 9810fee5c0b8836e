#include "CalendarTesting.hpp"
#include "design/Design.hpp"
#include "FakeCalendarStore.hpp"
#include "InlineWorkQueue.hpp"
#include "PageHost.hpp"
#include "shell/ToolSession.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/RemindersService.hpp"
#include "tools/planning/RemindersTool.hpp"

#include <QTest>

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
