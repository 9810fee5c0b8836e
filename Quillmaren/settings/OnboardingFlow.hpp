#pragma once

#include "shell/Tool.hpp"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The decisions of the first-run flow and its quick guide, as pure functions: which favourites
// it starts with, how a tap on a tile changes them, what its texts say.
namespace OnboardingFlow {

inline constexpr int maximumFavorites = 5;
inline constexpr int seededFavorites = 4;
inline constexpr int stepCount = 2;

// The favourites the first step starts with: the first four enabled tools (fewer when fewer are
// enabled) when none are chosen yet; otherwise the choice as it is.
QSet<Tool> seeded(const QSet<Tool>& favorites, const QList<Tool>& enabledTools);
// A tap on a tile that was drawn `wasChosen`: a chosen tool leaves the favourites; another one
// joins them unless five are chosen already.
QSet<Tool> toggled(const QSet<Tool>& favorites, Tool tool, bool wasChosen);
// A tile that is not chosen cannot be chosen while five are.
bool isTileEnabled(bool chosen, int favoriteCount);
// The primary button needs a favourite on the first step.
bool canContinue(int step, int favoriteCount);

// "Make the notch yours" on the first step, "Getting around" after it.
QString stepTitle(int step);
// "1 of 2", "2 of 2".
QString stepCounter(int step);
// "Continue" on the first step, "Get Started" after it.
QString primaryTitle(int step);
// "4 of 5 selected · Change the order anytime in Settings → Tools."
QString favoritesCounter(int favoriteCount);
// "Click the notch to open it." in click mode, else "Hover over the notch to open it.", followed
// by two spaces and the toggle chord when one is set.
QString openHint(bool clickMode, const QString& toggleChordText);

} // namespace OnboardingFlow
