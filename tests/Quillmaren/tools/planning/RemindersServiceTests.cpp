#include "tools/planning/RemindersService.hpp"

#include "CalendarTesting.hpp"
#include "design/Design.hpp"
#include "FakeCalendarStore.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "platform/WorkQueue.hpp"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using CalendarSamples::inBerlin;

CalendarStoreReminder reminder(const QString& id, std::optional<Date> due = std::nullopt,
                               std::optional<QString> title = std::nullopt)
{
    CalendarStoreReminder r;
    r.identifier = id;
    r.title = title ? title : std::optional<QString>(id);
    r.due = due;
    r.listTitle = QStringLiteral("Errands");
    return r;
}

QStringList ids(const QList<ReminderItem>& items)
{
    QStringList result;
    for (const ReminderItem& item : items)
        result << item.id;
    return result;
}

class RemindersServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<RemindersService> make()
    {
        return std::make_unique<RemindersService>(store, CalendarSamples::remindersOptions(queue, scheduler, errors));
    }

    FakeCalendarStore store;
    InlineWorkQueue queue;
    ManualScheduler scheduler{inBerlin(3, 10, 12)};
    QStringList errors;
};

} // namespace

TEST(RemindersOrder, DatedFirstByDueTimeThenUndatedByTitle)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, std::optional<Date>>> delivered; // title, due
        QStringList expected;
    };
    const Case cases[] = {
        {"today, yesterday and none",
         {{"today", inBerlin(3, 10, 9)}, {"yesterday", inBerlin(3, 9, 17)}, {"none", std::nullopt}},
         {"yesterday", "today", "none"}},
        {"titles ignore case", {{"cherry", {}}, {"Banana", {}}, {"apple", {}}}, {"apple", "Banana", "cherry"}},
        {"equal titles keep their order", {{"milk", {}}, {"Milk", {}}, {"bread", {}}}, {"bread", "milk", "Milk"}},
        {"equal due times keep store order, whatever the titles",
         {{"zebra", inBerlin(3, 10, 9)}, {"aardvark", inBerlin(3, 10, 9)}}, {"zebra", "aardvark"}},
        {"accents count", {{"été", {}}, {"ete", {}}, {"Eta", {}}}, {"Eta", "ete", "été"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<ReminderItem> items;
        for (const auto& [title, due] : c.delivered)
            items.append(ReminderItem{title, title, due, {}, {}});
        RemindersService::sort(items, QLocale(QLocale::English, QLocale::UnitedStates));
        QStringList titles;
        for (const ReminderItem& item : items)
            titles << item.title;
        EXPECT_EQ(titles, c.expected);
    }
}

TEST(RemindersOrder, ItemsKeepAnEmptyTitleAndNameAMissingOne)
{
    CalendarStoreReminder empty = reminder("empty", std::nullopt, QString());
    CalendarStoreReminder missing = reminder("missing");
    missing.title.reset();
    missing.listColor = QColor("#34c759");
    EXPECT_EQ(RemindersService::itemFrom(empty).title, QString());
    EXPECT_EQ(RemindersService::itemFrom(empty).color, Design::standardColor("blue"));
    EXPECT_EQ(RemindersService::itemFrom(missing).title, QStringLiteral("Untitled"));
    EXPECT_EQ(RemindersService::itemFrom(missing).color, QColor("#34c759"));
}

TEST_F(RemindersServiceTest, ReloadFollowsTheSwitchAndTheAccess)
{
    store.storedReminders = {reminder("a", inBerlin(3, 11))};
    auto service = make();
    service->setEnabled(false);
    service->reload();
    EXPECT_EQ(store.reminderFetches, 0);

    service->setEnabled(true);
    service->reload();
    EXPECT_EQ(ids(service->reminders()), QStringList{"a"});

    // Disabled again: the list is frozen as it is.
    service->setEnabled(false);
    store.reminderStatus = CalendarStore::denied;
    service->refreshAccess();
    EXPECT_EQ(ids(service->reminders()), QStringList{"a"});

    // Enabled without access: emptied, without a fetch.
    service->setEnabled(true);
    service->reload();
    EXPECT_TRUE(service->reminders().isEmpty());
    EXPECT_EQ(store.reminderFetches, 1);
}

TEST_F(RemindersServiceTest, TheListIsAnnouncedOnlyWhenItDiffers)
{
    store.storedReminders = {reminder("a", inBerlin(3, 11)), reminder("b"), reminder("c")};
    auto service = make();
    QSignalSpy changes(service.get(), &RemindersService::remindersChanged);
    service->reload();
    EXPECT_EQ(changes.count(), 1);
    service->reload();
    EXPECT_EQ(changes.count(), 1) << "the same items";

    // Same items, other order: b and c trade titles.
    store.storedReminders = {reminder("a", inBerlin(3, 11)), reminder("b", {}, QStringLiteral("z")),
                             reminder("c", {}, QStringLiteral("y"))};
    service->reload();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(ids(service->reminders()), (QStringList{"a", "c", "b"}));

    // refreshAccess with an unchanged status: no access announcement, but a reload.
    QSignalSpy access(service.get(), &RemindersService::accessChanged);
    const int fetches = store.reminderFetches;
    service->refreshAccess();
    EXPECT_EQ(access.count(), 0);
    EXPECT_EQ(store.reminderFetches, fetches + 1);
}

TEST_F(RemindersServiceTest, FetchesRunOnTheQueueAndAStaleResultIsDropped)
{
    store.storedReminders = {reminder("old")};
    auto service = make();
    queue.held = true;
    service->reload();
    store.storedReminders = {reminder("new")};
    service->reload();
    EXPECT_TRUE(service->reminders().isEmpty()) << "nothing arrives before the queue runs";
    // The newer fetch finishes first; the older one, finishing last, must not replace it.
    ASSERT_TRUE(queue.runLast());
    EXPECT_EQ(ids(service->reminders()), QStringList{"new"});
    ASSERT_TRUE(queue.runLast());
    EXPECT_EQ(ids(service->reminders()), QStringList{"new"});

    // A fetch still running when the access goes: the empty list stays.
    service->reload();
    store.reminderStatus = CalendarStore::denied;
    service->refreshAccess();
    queue.runAll();
    EXPECT_TRUE(service->reminders().isEmpty());
}

TEST_F(RemindersServiceTest, CompletingRemovesEveryItemWithThatId)
{
    store.storedReminders = {reminder("a", inBerlin(3, 11)), reminder("b"), reminder("a", inBerlin(3, 12))};
    auto service = make();
    service->reload();
    QSignalSpy changes(service.get(), &RemindersService::remindersChanged);
    service->complete(service->reminders().first());
    EXPECT_EQ(store.completions, QStringList{"a"});
    EXPECT_EQ(ids(service->reminders()), QStringList{"b"});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(errors.isEmpty());

    // A fetch that read the store before a completion and delivers after it does not bring the
    // completed reminder back.
    store.storedReminders = {reminder("b"), reminder("c")};
    queue.held = true;
    service->reload();
    service->complete(QStringLiteral("c"));
    store.duringReminderFetch = [this] {
        store.duringReminderFetch = nullptr;
        queue.runLast(); // the completion finishes while the fetch is still on its way
    };
    queue.runNext();
    EXPECT_EQ(ids(service->reminders()), QStringList{"b"});
}

TEST_F(RemindersServiceTest, AFailedCompletionKeepsTheListAndShowsTheError)
{
    store.storedReminders = {reminder("a"), reminder("b")};
    auto service = make();
    service->reload();
    QSignalSpy changes(service.get(), &RemindersService::remindersChanged);
    store.nextCompletion = {
        CalendarStoreCompletion::Result::failed, QStringLiteral("“errands.ics” could not be saved: disk full")};
    service->complete(QStringLiteral("a"));
    EXPECT_EQ(errors, QStringList{"“errands.ics” could not be saved: disk full"});
    EXPECT_EQ(ids(service->reminders()), (QStringList{"a", "b"}));
    EXPECT_EQ(changes.count(), 0);

    // Gone from the store meanwhile: nothing happens, the item stays until the next reload.
    store.nextCompletion = {CalendarStoreCompletion::Result::notFound, {}};
    service->complete(QStringLiteral("b"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(ids(service->reminders()), (QStringList{"a", "b"}));
}

TEST_F(RemindersServiceTest, AccessRequestsAndStoreChangesReload)
{
    store.reminderStatus = CalendarStore::notDetermined;
    store.storedReminders = {reminder("a")};
    auto service = make();
    EXPECT_EQ(service->access(), EventKitAccess::notDetermined);
    service->requestAccess();
    EXPECT_EQ(store.accessRequests, QList<CalendarStore::Entity>{CalendarStore::Entity::reminders});
    store.answerAccess(CalendarStore::Entity::reminders, CalendarStore::fullAccess);
    EXPECT_EQ(service->access(), EventKitAccess::granted);
    EXPECT_EQ(ids(service->reminders()), QStringList{"a"});

    store.storedReminders = {reminder("a"), reminder("b")};
    store.change();
    EXPECT_EQ(ids(service->reminders()), (QStringList{"a", "b"}));
}

// At quit a fetch still running is asked to stop, while a completion already asked for is
// written all the same.
TEST(RemindersServiceQuit, ARunningFetchStopsAndACompletionAskedForStillLands)
{
    FakeCalendarStore store;
    store.storedReminders = {reminder("a")};
    std::atomic<bool> started = false;
    std::atomic<bool> stoppedByRequest = false;
    store.whileFetching = [&](const std::stop_token& stop) {
        started = true;
        for (int i = 0; i < 30000 && !stop.stop_requested(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stoppedByRequest = stop.stop_requested();
    };
    RemindersService::Options options;
    options.showError = [](const QString&) {};
    auto service = std::make_unique<RemindersService>(store, std::move(options));
    service->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
    service->complete(QStringLiteral("a"));
    service.reset();
    EXPECT_TRUE(stoppedByRequest);
    EXPECT_EQ(store.completions, QStringList{"a"});
}

// A fetch from a calendar on a mount that stopped answering cannot stop: the program's end leaves
// it behind instead of waiting for the mount, and a completion asked for meanwhile still lands.
TEST(RemindersServiceQuit, AFetchThatCannotStopIsLeftAtTheEndAndACompletionStillLands)
{
    const auto noEnd = qScopeGuard([] { WorkQueue::programEnds(std::nullopt); });
    // The left fetch may still use the store: it lives as long as the process, as the platform's.
    auto* store = new FakeCalendarStore;
    store->storedReminders = {reminder("a")};
    const HeldFetch held;
    store->whileFetching = held.whileFetching();
    RemindersService::Options options;
    options.showError = [](const QString&) {};
    auto service = std::make_unique<RemindersService>(*store, std::move(options));
    service->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started(); }, 10000));
    service->complete(QStringLiteral("a"));

    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    service.reset();
    EXPECT_FALSE(held.ended());
    EXPECT_TRUE(WorkQueue::workLeftRunning());
    EXPECT_EQ(store->completions, QStringList{"a"});
}
