#include "app/AppServices.hpp"
#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "ManualScheduler.hpp"
#include "shell/PanelPage.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/ShortcutsService.hpp"
#include "tools/planning/TeleprompterService.hpp"
#include "tools/planning/TeleprompterTool.hpp"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<AppServices> makeServices(FakePlatform& platform, ManualScheduler& scheduler)
{
    AppServices::Parts parts;
    parts.scheduler = &scheduler;
    parts.clock = &scheduler;
    parts.defaults = &UserDefaults::standard();
    parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
    parts.clipboard = new FakeClipboardService;
    parts.updater = new UpdaterService(nullptr);
    return std::make_unique<AppServices>(platform, std::move(parts));
}
} // namespace

// The services container makes the planning services the production way (writer threads of
// their own, its scheduler) and lands their last edits when the application quits.
TEST(PlanningContainer, EditsMadeJustBeforeQuittingAreOnDiskAfterwards)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    FakePlatform platform;
    auto owned = makeServices(platform, scheduler);
    AppServices& services = *owned;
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

TEST(PlanningContainer, TheTeleprompterHoldsThePanelWhileItReads)
{
    struct Case {
        bool editing, running;
        PanelHold hold;
    };
    const Case cases[] = {
        {true, false, PanelHold::none},
        {true, true, PanelHold::none}, // left running behind the editor: nothing watches it
        {false, false, PanelHold::againstLeaving},
        {false, true, PanelHold::againstLeavingAndClicksOutside},
    };
    TemporaryHome home;
    ManualScheduler scheduler;
    FakePlatform platform;
    auto services = makeServices(platform, scheduler);
    TeleprompterService& prompter = *services->teleprompter();
    for (const Case& c : cases) {
        EXPECT_EQ(TeleprompterTool::hold(c.editing, c.running), c.hold) << c.editing << c.running;
        prompter.setEditing(c.editing);
        prompter.setRunning(c.running);
        EXPECT_EQ(services->holdsPanel(Tool::teleprompter), c.hold) << c.editing << c.running;
    }
    EXPECT_EQ(services->holdsPanel(Tool::quickNote), PanelHold::none);
}

TEST(PlanningContainer, ClosingThePanelWritesPendingEditsOfTheNoteAndTheScript)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    FakePlatform platform;
    auto services = makeServices(platform, scheduler);
    services->notes()->setText(QStringLiteral("note"));
    services->teleprompter()->setScript(QStringLiteral("script"));
    services->flushPages();
    services->notes()->waitForSaves();
    services->teleprompter()->waitForSaves();
    EXPECT_EQ(TestFiles::read(App::supportDirectory() + QStringLiteral("/Notes/quicknote.txt")), "note");
    EXPECT_EQ(TestFiles::read(App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt")), "script");
    // The pages are the planning views.
    for (const char* name : {"quickNote", "shortcuts", "teleprompter"})
        EXPECT_FALSE(services->pageUrl(QString::fromLatin1(name)).isEmpty()) << name;
}
