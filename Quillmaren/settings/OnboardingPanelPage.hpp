#pragma once

#include "shell/PanelPage.hpp"

// The first-run flow and its quick guide, drawn over the opened panel while onboarding is
// presented: given the onboarding state, the tool settings, the hot keys and the panel's view
// model.
namespace OnboardingPanelPage {

PanelPage page();

} // namespace OnboardingPanelPage
