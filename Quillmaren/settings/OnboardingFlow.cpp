#include "settings/OnboardingFlow.hpp"

#include <QCoreApplication>

#include <algorithm>

namespace OnboardingFlow {

namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("OnboardingView", text);
}
} // namespace

QSet<Tool> seeded(const QSet<Tool>& favorites, const QList<Tool>& enabledTools)
{
    if (!favorites.isEmpty())
        return favorites;
    const QList<Tool> first = enabledTools.mid(0, std::min<qsizetype>(seededFavorites, enabledTools.size()));
    return QSet<Tool>(first.begin(), first.end());
}

QSet<Tool> toggled(const QSet<Tool>& favorites, Tool tool, bool wasChosen)
{
    QSet<Tool> result = favorites;
    if (wasChosen)
        result.remove(tool);
    else if (result.size() < maximumFavorites)
        result.insert(tool);
    return result;
}

bool isTileEnabled(bool chosen, int favoriteCount)
{
    return chosen || favoriteCount < maximumFavorites;
}

bool canContinue(int step, int favoriteCount)
{
    return step != 0 || favoriteCount > 0;
}

QString stepTitle(int step)
{
    return step == 0 ? translated(QT_TRANSLATE_NOOP("OnboardingView", "Make the notch yours"))
                     : translated(QT_TRANSLATE_NOOP("OnboardingView", "Getting around"));
}

QString stepCounter(int step)
{
    return translated(QT_TRANSLATE_NOOP("OnboardingView", "%1 of 2")).arg(step + 1);
}

QString primaryTitle(int step)
{
    return step == 0 ? translated(QT_TRANSLATE_NOOP("OnboardingView", "Continue"))
                     : translated(QT_TRANSLATE_NOOP("OnboardingView", "Get Started"));
}

QString favoritesCounter(int favoriteCount)
{
    return translated(QT_TRANSLATE_NOOP("OnboardingView", "%1 of 5 selected · Change the order anytime in Settings → Tools."))
        .arg(favoriteCount);
}

QString openHint(bool clickMode, const QString& toggleChordText)
{
    const QString sentence = clickMode ? translated(QT_TRANSLATE_NOOP("OnboardingView", "Click the notch to open it."))
                                       : translated(QT_TRANSLATE_NOOP("OnboardingView", "Hover over the notch to open it."));
    if (toggleChordText.isEmpty())
        return sentence;
    return sentence + QStringLiteral("  ") + toggleChordText;
}

} // namespace OnboardingFlow
