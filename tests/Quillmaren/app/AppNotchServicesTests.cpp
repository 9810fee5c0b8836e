#include "app/AppNotchServices.hpp"
#include "app/AppServices.hpp"
#include "FakeGlobalInput.hpp"
#include "FakePlatform.hpp"
#include "FakePointerState.hpp"
#include "FakeServices.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchServices.hpp"
#include "notch/NotchViewModel.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include "shell/LanguageSwitch.hpp"
#include "shell/RestartPrompt.hpp"

#include <gtest/gtest.h>

namespace {
class RecordingRestartPrompt final : public RestartPrompt {
public:
    void showRestartAlert(const QString& message) override { messages.append(message); }
    QStringList messages;
};
} // namespace

// The panel over the real services container: the tool registry, the onboarding state and the
// quick note are the container's.
TEST(NotchServices, PanelReadsAndFlushesTheContainersServices)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    FakePlatform platform;
    FakeNotesService* notes = nullptr;
    RecordingRestartPrompt prompt;
    {
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        parts.defaults = &UserDefaults::standard();
        parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
        parts.clipboard = new FakeClipboardService;
        parts.notes = notes = new FakeNotesService;
        parts.updater = new UpdaterService(nullptr);
        parts.languages = new LanguageSwitch(UserDefaults::standard(), scheduler, prompt, [] { return QStringList{"en"}; });
        AppServices services(platform, std::move(parts));
        auto panelServices = std::make_unique<AppNotchServices>(services);
        EXPECT_EQ(panelServices->container(), &services);
        EXPECT_EQ(&panelServices->tools(), services.tools());
        EXPECT_EQ(&panelServices->onboarding(), services.onboarding());
        // A fresh profile has the first-run flow pending, and the panel draws it; once it is
        // done, it counts as shown no more.
        EXPECT_TRUE(services.onboarding()->isPresented());
        EXPECT_TRUE(panelServices->onboardingPresented());
        services.onboarding()->finish();
        EXPECT_FALSE(panelServices->onboardingPresented());

        FakeGlobalInput input;
        EventMonitors monitors(&input);
        FakePointerState pointer;
        NotchEnvironment environment;
        environment.services = panelServices.get();
        environment.scheduler = &scheduler;
        environment.clock = &scheduler;
        environment.monitors = &monitors;
        environment.pointer = &pointer;
        environment.isEditingText = [] { return false; };
        NotchViewModel vm(std::move(environment), 0);

        services.tools()->select(Tool::clipboard);
        EXPECT_EQ(vm.openedPanelSize(), QSizeF(640, 320));
        vm.notchOpen(NotchViewModel::OpenReason::hotkey);
        vm.notchClose();
        EXPECT_EQ(notes->flushes, 1);

        // The language setting of the panel reaches the container's switch: it stores the
        // choice and offers the restart half a second later.
        vm.setSelectedLanguage(Language::german);
        EXPECT_EQ(UserDefaults::standard().stringListValue(QStringLiteral("AppleLanguages")), QStringList{"de"});
        scheduler.advance(0.5);
        EXPECT_EQ(prompt.messages.size(), 1);
    }
    PersistWriter::shared().flush();
}
