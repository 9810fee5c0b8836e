#include "FakeCalendarStore.hpp"
#include "InlineWorkQueue.hpp"
#include "CalendarTesting.hpp"
#include "QuickItems.hpp"
#include "TemporaryHome.hpp"
#include "shell/Design.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/RemindersService.hpp"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

using CalendarSamples::inBerlin;

CalendarStoreReminder reminder(const QString& title, std::optional<Date> due)
{
    return CalendarStoreReminder{title, title, due, QStringLiteral("Errands"), QColor("#ff9f0a")};
}

// A window with the reminders page over the real reminders service and a store the test fills.
class RemindersViewUi : public ::testing::Test {
protected:
    void load()
    {
        service = std::make_unique<RemindersService>(store, CalendarSamples::remindersOptions(queue, clock, errors));
        window = QuickItems::showWindow(engine,
                                        "Window {\n"
                                        "  id: w\n"
                                        "  required property RemindersService reminders\n"
                                        "  required property ToolSession session\n"
                                        "  width: 608; height: 210; visible: true; color: 'black'\n"
                                        "  RemindersView { anchors.fill: parent; reminders: w.reminders; session: w.session }\n"
                                        "}\n",
                                        {{QStringLiteral("reminders"), QVariant::fromValue(service.get())},
                                         {QStringLiteral("session"), QVariant::fromValue(&session)}});
        ASSERT_TRUE(window);
    }

    QQuickItem* root() const { return window->contentItem(); }
    QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* row : QuickItems::named(root(), QStringLiteral("reminderRow"))) {
            if (QuickItems::shown(row))
                shown << row;
        }
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return shown;
    }
    static QString textIn(QQuickItem* row, const char* name)
    {
        QQuickItem* found = QuickItems::find(row, QString::fromLatin1(name));
        return found && QuickItems::shown(found) ? found->property("text").toString() : QString();
    }

    TemporaryHome home;
    QQmlEngine engine;
    FakeCalendarStore store;
    InlineWorkQueue queue;
    FixedClock clock{inBerlin(3, 10, 12, 0)};
    ToolSession session;
    QStringList errors;
    std::unique_ptr<RemindersService> service;
    std::unique_ptr<QQuickWindow> window;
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
    EXPECT_GE(store.reminderFetches, 1) << "showing the page reloads (and becoming active reloads again)";
    struct Row {
        const char* title;
        const char* due;
        bool red;
    };
    const Row expected[] = {
        {"Yesterday", "Yesterday", true},   {"Due this morning", "Today", true}, {"Later today", "Today", false},
        {"Tomorrow", "Tomorrow", false},    {"Friday", "Friday", false},         {"In a week", "Mar 17", false},
    };
    const QList<QQuickItem*> shown = rows();
    ASSERT_GE(shown.size(), 6);
    for (size_t i = 0; i < std::size(expected); ++i) {
        QQuickItem* row = shown[qsizetype(i)];
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(textIn(row, "reminderTitle"), QString::fromLatin1(expected[i].title));
        EXPECT_EQ(textIn(row, "dueLabel"), QString::fromLatin1(expected[i].due));
        EXPECT_EQ(textIn(row, "listTitle"), QStringLiteral("Errands"));
        const QColor due = QuickItems::find(row, QStringLiteral("dueLabel"))->property("color").value<QColor>();
        EXPECT_EQ(due == Design::standardColor("red"), expected[i].red);
    }
}

TEST_F(RemindersViewUi, HoveringFillsTheCircleAndAClickCompletes)
{
    store.storedReminders = {reminder("Buy milk", std::nullopt)};
    load();
    ASSERT_EQ(rows().size(), 1);
    QQuickItem* row = rows().first();
    QQuickItem* mark = QuickItems::find(row, QStringLiteral("completeMark"));
    EXPECT_EQ(mark->property("symbol").toString(), QStringLiteral("circle"));
    EXPECT_EQ(mark->property("color").value<QColor>(), QColor("#ff9f0a"));
    QTest::mouseMove(window.get(), QuickItems::centreOf(row));
    EXPECT_EQ(mark->property("symbol").toString(), QStringLiteral("checkmark.circle.fill"));

    // Completing the last reminder leaves "All done".
    QuickItems::click(window.get(), QuickItems::find(row, QStringLiteral("completeButton")));
    EXPECT_EQ(store.completions, QStringList{"Buy milk"});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(QuickItems::shown(QuickItems::find(root(), QStringLiteral("allDone"))));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RemindersViewUi, AFailedCompletionKeepsTheRow)
{
    store.storedReminders = {reminder("Buy milk", std::nullopt)};
    store.nextCompletion = {CalendarStoreCompletion::Result::failed, QStringLiteral("could not be saved")};
    load();
    QuickItems::click(window.get(), QuickItems::find(rows().first(), QStringLiteral("completeButton")));
    EXPECT_EQ(errors, QStringList{"could not be saved"});
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(RemindersViewUi, ALongTitleStaysOnOneLine)
{
    store.storedReminders = {reminder(QString(40, QLatin1Char('w')) + QStringLiteral(" and then a great deal more"), {})};
    load();
    QQuickItem* title = QuickItems::find(rows().first(), QStringLiteral("reminderTitle"));
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
}

TEST_F(RemindersViewUi, WithoutAccessOnlyTheCard)
{
    store.reminderStatus = CalendarStore::denied;
    store.storedReminders = {reminder("Buy milk", std::nullopt)};
    load();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(QuickItems::shown(QuickItems::find(root(), QStringLiteral("allDone"))));
    EXPECT_TRUE(QuickItems::shown(QuickItems::find(root(), QStringLiteral("permissionCard"))));
    EXPECT_EQ(store.reminderFetches, 0);

    // The list of places opens in the page, and "Done" re-reads the access.
    QuickItems::click(window.get(), QuickItems::find(root(), QStringLiteral("openSettingsButton")));
    QQuickItem* places = QuickItems::find(root(), QStringLiteral("calendarSourcesView"));
    ASSERT_TRUE(places);
    EXPECT_TRUE(QuickItems::shown(places));
    store.reminderStatus = CalendarStore::fullAccess;
    QuickItems::click(window.get(), QuickItems::find(root(), QStringLiteral("sourcesDoneButton")));
    EXPECT_EQ(rows().size(), 1);
}
