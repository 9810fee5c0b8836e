#pragma once

#include "app/AppServices.hpp"
#include "notch/NotchServices.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/UserDefaults.hpp"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// The panel's services for tests: the tool registry in memory, the onboarding state over user
// defaults of its own (the first-run flow not shown), page heights from the tools' own, and what
// the test sets of the pages (which may grow, which hold the panel open). Records the flushes at
// close and the language changes. `appServices` is what the views reach as `services` (none by
// default: tests of the state alone need none); with one, its tool settings and onboarding state
// are the panel's.
class FakeNotchServices final : public NotchServices {
public:
    explicit FakeNotchServices(AppServices* appServices = nullptr)
        : defaults(dir.filePath(QStringLiteral("defaults.conf"))),
          toolSettings(std::make_unique<MemoryToolSettingsStore>()),
          onboardingState(defaults),
          appServices(appServices)
    {
        onboardingState.setPresented(false);
    }

    QObject* container() const override { return appServices; }
    ToolSettings& tools() const override { return appServices ? *appServices->tools() : toolSettings; }
    Onboarding& onboarding() const override { return appServices ? *appServices->onboarding() : onboardingState; }
    bool onboardingPresented() const override { return onboarding().isPresented(); }
    int contentHeight(Tool tool) const override { return tool.contentHeight(defaults); }
    bool canExpand(Tool tool) const override { return expandable.contains(tool); }
    PanelHold holdsPanel(Tool tool) const override { return holds.value(tool, PanelHold::none); }
    void flushPages() override { ++pageFlushes; }
    void applyLanguage(Language language) override { appliedLanguages.push_back(language); }

    QTemporaryDir dir;
    UserDefaults defaults;
    mutable ToolSettings toolSettings;
    mutable Onboarding onboardingState;
    AppServices* appServices = nullptr;
    QSet<Tool> expandable{Tool::clipboard, Tool::quickNote, Tool::mirror};
    QHash<Tool, PanelHold> holds;
    int pageFlushes = 0;
    std::vector<Language> appliedLanguages;
};
