#pragma once

#include "shell/PanelPage.hpp"

class HotKeys;
class Onboarding;
class ToolSettings;

// The first-run flow and its quick guide, drawn over the opened panel while onboarding is
// presented: given the onboarding state, the tool settings, the hot keys and the panel's view
// model.
namespace OnboardingPanelPage {

PanelPage page(Onboarding& onboarding, ToolSettings& tools, HotKeys& hotKeys);

} // namespace OnboardingPanelPage
