#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "ManualScheduler.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "shell/AppServices.hpp"
#include "shell/Places.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "shell/UserDefaults.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/ShortcutsService.hpp"
#include "tools/planning/TeleprompterService.hpp"

#include <gtest/gtest.h>

// The services container makes the planning services the production way (writer threads of
// their own, its scheduler) and lands their last edits when the application quits.
TEST(PlanningQuit, EditsMadeJustBeforeQuittingAreOnDiskAfterwards)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    FakePlatform platform;
    AppServices::Parts parts;
    parts.scheduler = &scheduler;
    parts.clock = &scheduler;
    parts.defaults = &UserDefaults::standard();
    parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
    parts.clipboard = new FakeClipboardService;
    parts.calendar = new FakeCalendarService;
    parts.reminders = new FakeRemindersService;
    parts.updater = new UpdaterService(nullptr);
    AppServices services(platform, std::move(parts));
    services.start();

    services.notes()->setText(QStringLiteral("the last thought"));
    services.teleprompter()->setScript(QStringLiteral("the last line"));
    scheduler.advance(0.3);
    services.stop();
    EXPECT_EQ(TestFiles::read(App::supportDirectory() + QStringLiteral("/Notes/quicknote.txt")), "the last thought");
    EXPECT_EQ(TestFiles::read(App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt")), "the last line");

    // The shortcuts service runs over the platform's tool.
    services.shortcuts()->runShortcut(QStringLiteral("Backup"));
    EXPECT_EQ(platform.shortcuts.runs, QStringList{"Backup"});
}
