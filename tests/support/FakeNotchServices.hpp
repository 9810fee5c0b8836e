#pragma once

#include "notch/NotchServices.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/UserDefaults.hpp"

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// The panel's services for tests: the tool registry in memory, the onboarding state over user
// defaults of its own (the first-run flow not shown), page heights from a table, and a record of
// the quick-note flushes and language changes.
class FakeNotchServices final : public NotchServices {
public:
    FakeNotchServices()
        : defaults(dir.filePath(QStringLiteral("defaults.conf"))),
          toolSettings(std::make_unique<MemoryToolSettingsStore>()),
          onboardingState(defaults)
    {
        onboardingState.setPresented(false);
    }

    AppServices* appServices() const override { return nullptr; }
    ToolSettings& tools() const override { return toolSettings; }
    Onboarding& onboarding() const override { return onboardingState; }
    bool onboardingPresented() const override { return onboardingState.isPresented(); }
    int contentHeight(Tool tool) const override { return tool.contentHeight(defaults); }
    void flushQuickNote() override { ++noteFlushes; }
    bool teleprompterEditing() const override { return teleprompterIsEditing; }
    bool teleprompterRunning() const override { return teleprompterIsRunning; }
    void applyLanguage(Language language) override { appliedLanguages.push_back(language); }

    QTemporaryDir dir;
    UserDefaults defaults;
    mutable ToolSettings toolSettings;
    mutable Onboarding onboardingState;
    int noteFlushes = 0;
    bool teleprompterIsEditing = true;
    bool teleprompterIsRunning = false;
    std::vector<Language> appliedLanguages;
};
