#include "FakeShortcutRunner.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "tools/planning/ShortcutsPage.hpp"
#include "tools/planning/ShortcutsService.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
class ShortcutsServiceTest : public ::testing::Test {
protected:
    ShortcutsServiceTest() : service(tool, {&clock, &queue}) {}

    FakeShortcutRunner tool;
    ManualScheduler clock;
    InlineWorkQueue queue;
    ShortcutsService service;
};
} // namespace

TEST_F(ShortcutsServiceTest, NothingIsListedUntilAskedAndTheListingIsSorted)
{
    EXPECT_EQ(tool.listings(), 0);
    EXPECT_TRUE(service.names().isEmpty());

    QSignalSpy names(&service, &ShortcutsService::namesChanged);
    tool.setListing(ShortcutRunner::Output{0, QStringLiteral("b\n\nA\na\n  x \n")});
    service.reload(false);
    EXPECT_EQ(tool.listings(), 1);
    EXPECT_EQ(service.names(), (QStringList{"  x ", "A", "a", "b"}));
    EXPECT_FALSE(service.failed());
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(service.lastLoaded(), clock.now());
    EXPECT_EQ(names.count(), 1);

    // The same names again announce nothing.
    service.reload(true);
    EXPECT_EQ(names.count(), 1);

    // An empty listing is a success with no names.
    tool.setListing(ShortcutRunner::Output{0, QString()});
    service.reload(true);
    EXPECT_TRUE(service.names().isEmpty());
    EXPECT_FALSE(service.failed());
}

TEST_F(ShortcutsServiceTest, AnUnforcedListingWaitsFiveMinutesAfterTheLastSuccess)
{
    struct Step {
        double after; // seconds since the previous step
        bool force;
        int listings; // total afterwards
    };
    const Step steps[] = {
        {0, false, 1},   // first showing: lists
        {299, false, 1}, // 299 s later: skipped
        {0, true, 2},    // the refresh button lists at once
        {299, false, 2}, // counted from that listing
        {1, false, 3},   // exactly 300 s: lists
    };
    for (const Step& step : steps) {
        clock.advance(step.after);
        service.reload(step.force);
        EXPECT_EQ(tool.listings(), step.listings) << step.after << (step.force ? " forced" : "");
    }
}

TEST_F(ShortcutsServiceTest, ListingsNeverOverlapAndCountFromWhenTheyFinished)
{
    queue.held = true;
    service.reload(true);
    EXPECT_TRUE(service.isLoading());
    service.reload(true); // a forced reload is not queued behind a running one
    service.reload(false);
    EXPECT_EQ(queue.waiting(), 1);

    clock.advance(10);
    queue.runAll();
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(service.lastLoaded(), clock.now());
}

TEST_F(ShortcutsServiceTest, AFailedListingKeepsTheOldNames)
{
    tool.setNames({"Backup", "Sync"});
    service.reload(false);
    const Date success = clock.now();

    for (const std::optional<ShortcutRunner::Output>& failure :
         {std::optional<ShortcutRunner::Output>(ShortcutRunner::Output{1, QStringLiteral("Other\n")}),
          std::optional<ShortcutRunner::Output>()}) {
        tool.setListing(failure);
        clock.advance(10);
        service.reload(true);
        EXPECT_TRUE(service.failed());
        EXPECT_EQ(service.names(), (QStringList{"Backup", "Sync"}));
        EXPECT_EQ(service.lastLoaded(), success);
        EXPECT_EQ(ShortcutsPage::body(service.failed(), !service.names().isEmpty(), service.isLoading()),
                  ShortcutsPage::Body::failed);
    }
    // Within five minutes of the last success, showing the page does not retry.
    const int listings = tool.listings();
    service.reload(false);
    EXPECT_EQ(tool.listings(), listings);

    tool.setNames({"Backup"});
    service.reload(true);
    EXPECT_FALSE(service.failed());
    EXPECT_EQ(service.names(), QStringList{"Backup"});
}

TEST_F(ShortcutsServiceTest, RunsOverlapButARunningShortcutIsNotStartedAgain)
{
    QSignalSpy running(&service, &ShortcutsService::runningChanged);
    service.runShortcut(QStringLiteral("Backup"));
    service.runShortcut(QStringLiteral("Backup")); // running already: not started again
    service.runShortcut(QStringLiteral("Sync"));   // another one starts at once
    EXPECT_EQ(tool.runs, (QStringList{"Backup", "Sync"}));
    EXPECT_TRUE(service.isRunning(QStringLiteral("Backup")));
    EXPECT_EQ(running.count(), 2);

    tool.finish(QStringLiteral("Backup"), 0);
    tool.finish(QStringLiteral("Sync"), 0);
    EXPECT_TRUE(service.running().isEmpty());
    EXPECT_FALSE(service.lastError());

    // Once it has ended it runs again.
    service.runShortcut(QStringLiteral("Sync"));
    EXPECT_EQ(tool.runs.size(), 3);
}

TEST_F(ShortcutsServiceTest, AFailedRunSetsTheMessageUntilTheNextRunStarts)
{
    QSignalSpy errors(&service, &ShortcutsService::lastErrorChanged);
    service.runShortcut(QStringLiteral("Backup"));
    tool.finish(QStringLiteral("Backup"), 1);
    EXPECT_EQ(service.lastError(), QStringLiteral("“Backup” failed to run."));

    // The next run of any shortcut clears it as it starts, before it finishes.
    service.runShortcut(QStringLiteral("Sync"));
    EXPECT_FALSE(service.lastError());
    // A shortcut that cannot start fails too.
    tool.failToStart(QStringLiteral("Sync"));
    EXPECT_EQ(service.lastError(), QStringLiteral("“Sync” failed to run."));
    EXPECT_FALSE(service.isRunning(QStringLiteral("Sync")));
    EXPECT_EQ(errors.count(), 3);
}

TEST_F(ShortcutsServiceTest, OpenFolderRevealsTheToolsFolder)
{
    service.openFolder();
    EXPECT_EQ(tool.reveals, 1);
}

TEST(ShortcutsPage, BodyFollowsFailureThenNamesOrLoading)
{
    using ShortcutsPage::Body;
    struct Case {
        bool failed, hasNames, isLoading;
        Body body;
    };
    const Case cases[] = {
        {true, true, false, Body::failed},  {true, false, true, Body::failed}, {false, true, false, Body::grid},
        {false, false, true, Body::grid},   {false, true, true, Body::grid},   {false, false, false, Body::empty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutsPage::body(c.failed, c.hasNames, c.isLoading), c.body)
            << c.failed << c.hasNames << c.isLoading;
    EXPECT_EQ(ShortcutsPageRules::body(false, false, false), QStringLiteral("empty"));
}
