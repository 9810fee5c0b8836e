#include "FakeGlobalHotKeys.hpp"
#include "notch/NotchViewModel.hpp"
#include "settings/OnboardingFlow.hpp"
#include "settings/OnboardingModel.hpp"
#include "shell/HotKeys.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "ToolNames.hpp"

#include <gtest/gtest.h>

namespace {

QSet<Tool> set(std::initializer_list<Tool::Case> cases)
{
    QSet<Tool> tools;
    for (Tool::Case c : cases)
        tools.insert(c);
    return tools;
}

// The flow over a fresh profile: the tool settings in memory (with `disabled` turned off), the
// onboarding state and the hot keys over scratch user defaults.
struct Flow {
    explicit Flow(QSet<QString> disabled = {})
        : tools(std::make_unique<MemoryToolSettingsStore>(ToolSettingsStore::defaultOrderNames(), std::move(disabled),
                                                          QStringLiteral("shelf"))),
          onboarding(defaults),
          hotKeys(&keys, defaults)
    {
        model.setOnboarding(&onboarding);
        model.setTools(&tools);
        model.setHotKeys(&hotKeys);
    }

    TemporaryHome home;
    UserDefaults defaults{home.configHome() + QStringLiteral("/flow.conf")};
    ToolSettings tools;
    Onboarding onboarding;
    FakeGlobalHotKeys keys;
    HotKeys hotKeys;
    OnboardingModel model;
};

QSet<QString> allToolsBut(std::initializer_list<Tool::Case> kept)
{
    QSet<QString> others;
    for (Tool tool : Tool::allCases()) {
        if (!set(kept).contains(tool))
            others.insert(tool.rawValue());
    }
    return others;
}

} // namespace

TEST(OnboardingFlow, SeedingPicksTheFirstFourEnabledToolsOnlyWhenNothingIsChosen)
{
    const QList<Tool> all(Tool::allCases().begin(), Tool::allCases().end());
    EXPECT_EQ(OnboardingFlow::seeded({}, all), set({Tool::shelf, Tool::clipboard, Tool::nowPlaying, Tool::timers}));
    EXPECT_EQ(OnboardingFlow::seeded({}, {Tool::weather, Tool::emoji}), set({Tool::weather, Tool::emoji}));
    EXPECT_EQ(OnboardingFlow::seeded(set({Tool::mirror}), all), set({Tool::mirror})) << "a choice is never reseeded";
}

TEST(OnboardingFlow, AtMostFiveFavourites)
{
    const QSet<Tool> five = set({Tool::shelf, Tool::clipboard, Tool::nowPlaying, Tool::timers, Tool::todos});
    EXPECT_EQ(OnboardingFlow::toggled(five, Tool::weather, false), five);
    EXPECT_EQ(OnboardingFlow::toggled(five, Tool::todos, true).size(), 4);
    EXPECT_EQ(OnboardingFlow::toggled(set({Tool::shelf}), Tool::weather, false), set({Tool::shelf, Tool::weather}));
    // A tap acts on the tile as it was drawn.
    EXPECT_EQ(OnboardingFlow::toggled(set({Tool::shelf}), Tool::weather, true), set({Tool::shelf}));

    struct Case {
        bool chosen;
        int count;
        bool enabled;
    };
    for (const Case& c : {Case{false, 4, true}, Case{false, 5, false}, Case{true, 5, true}, Case{false, 0, true}})
        EXPECT_EQ(OnboardingFlow::isTileEnabled(c.chosen, c.count), c.enabled) << c.chosen << " " << c.count;
}

TEST(OnboardingFlow, Texts)
{
    EXPECT_EQ(OnboardingFlow::stepCounter(0), QStringLiteral("1 of 2"));
    EXPECT_EQ(OnboardingFlow::stepCounter(1), QStringLiteral("2 of 2"));
    EXPECT_EQ(OnboardingFlow::stepTitle(0), QStringLiteral("Make the notch yours"));
    EXPECT_EQ(OnboardingFlow::stepTitle(1), QStringLiteral("Getting around"));
    EXPECT_EQ(OnboardingFlow::primaryTitle(0), QStringLiteral("Continue"));
    EXPECT_EQ(OnboardingFlow::primaryTitle(1), QStringLiteral("Get Started"));
    EXPECT_EQ(OnboardingFlow::favoritesCounter(4),
              QStringLiteral("4 of 5 selected · Change the order anytime in Settings → Tools."));
    EXPECT_FALSE(OnboardingFlow::canContinue(0, 0));
    EXPECT_TRUE(OnboardingFlow::canContinue(0, 1));
    EXPECT_TRUE(OnboardingFlow::canContinue(1, 0));

    struct Case {
        bool click;
        QString chord;
        QString hint;
    };
    const Case cases[] = {
        {true, "Ctrl+Alt+N", "Click the notch to open it.  Ctrl+Alt+N"},
        {true, "", "Click the notch to open it."},
        {false, "Ctrl+Alt+N", "Hover over the notch to open it.  Ctrl+Alt+N"},
        {false, "", "Hover over the notch to open it."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnboardingFlow::openHint(c.click, c.chord), c.hint);
}

TEST(OnboardingModel, FirstRunStartsWithTheFirstFourToolsChosen)
{
    Flow flow;
    flow.model.seedFavorites();
    EXPECT_EQ(flow.onboarding.favorites(), set({Tool::shelf, Tool::clipboard, Tool::nowPlaying, Tool::timers}));
    EXPECT_EQ(flow.model.favoritesCounter(),
              QStringLiteral("4 of 5 selected · Change the order anytime in Settings → Tools."));
    const QVariantList tiles = flow.model.tiles();
    ASSERT_EQ(tiles.size(), 16);
    EXPECT_TRUE(tiles[0].toMap().value("chosen").toBool());
    EXPECT_FALSE(tiles[4].toMap().value("chosen").toBool());
    EXPECT_TRUE(flow.model.canContinue());

    // Opened again with a choice of its own: nothing is reseeded.
    flow.model.toggleFavorite(QVariant::fromValue(Tool(Tool::shelf)), true);
    flow.model.seedFavorites();
    EXPECT_EQ(flow.onboarding.favorites().size(), 3);
}

TEST(OnboardingModel, WithTwoToolsEnabledThoseTwoAreChosen)
{
    Flow flow(allToolsBut({Tool::weather, Tool::stocks}));
    flow.model.seedFavorites();
    EXPECT_EQ(flow.onboarding.favorites(), set({Tool::weather, Tool::stocks}));
}

TEST(OnboardingModel, FiveChosenDisableTheOtherTiles)
{
    Flow flow;
    flow.model.seedFavorites();
    flow.model.toggleFavorite(QStringLiteral("emoji"), false);
    ASSERT_EQ(flow.model.favoriteCount(), 5);
    for (const QVariant& tile : flow.model.tiles()) {
        const QVariantMap fields = tile.toMap();
        EXPECT_EQ(fields.value("enabled").toBool(), fields.value("chosen").toBool())
            << fields.value("tool").value<Tool>().rawValue().toStdString();
    }
    // A sixth is refused; removing one lets the others back in.
    flow.model.toggleFavorite(QStringLiteral("mirror"), false);
    EXPECT_EQ(flow.model.favoriteCount(), 5);
    flow.model.toggleFavorite(QStringLiteral("emoji"), true);
    for (const QVariant& tile : flow.model.tiles())
        EXPECT_TRUE(tile.toMap().value("enabled").toBool());

    // None chosen: no going on, but keeping the setup stays possible.
    const QSet<Tool> chosen = flow.onboarding.favorites();
    for (Tool tool : chosen)
        flow.model.toggleFavorite(QVariant::fromValue(tool), true);
    EXPECT_FALSE(flow.model.canContinue());
}

TEST(OnboardingModel, GetStartedPutsTheFavouritesFirstAndEnablesThem)
{
    // Weather is off; the favourites are picked out of order.
    Flow flow(QSet<QString>{"weather", "mirror"});
    flow.onboarding.setFavorites(set({Tool::weather, Tool::timers, Tool::clipboard}));
    flow.model.primaryAction();
    EXPECT_EQ(flow.onboarding.step(), 1);
    EXPECT_TRUE(flow.onboarding.isPresented());
    flow.model.primaryAction();

    EXPECT_EQ(toolNames(flow.tools.order()).mid(0, 5),
              (QStringList{"clipboard", "timers", "weather", "shelf", "nowPlaying"}));
    EXPECT_TRUE(flow.tools.isEnabled(Tool::weather));
    EXPECT_FALSE(flow.tools.isEnabled(Tool::mirror));
    EXPECT_EQ(flow.tools.selectedTool(), Tool(Tool::clipboard));
    EXPECT_FALSE(flow.onboarding.isPresented());
    EXPECT_TRUE(flow.defaults.boolValue(Onboarding::completedKey, false));
}

TEST(OnboardingModel, KeepMySetupChangesNothingButFinishes)
{
    Flow flow(QSet<QString>{"weather"});
    flow.model.seedFavorites();
    flow.model.toggleFavorite(QStringLiteral("weather"), false);
    const QStringList order = toolNames(flow.tools.order());
    flow.model.finish();
    EXPECT_EQ(toolNames(flow.tools.order()), order);
    EXPECT_FALSE(flow.tools.isEnabled(Tool::weather));
    EXPECT_TRUE(flow.defaults.boolValue(Onboarding::completedKey, false));
    EXPECT_FALSE(flow.onboarding.isPresented());
}

TEST(OnboardingModel, DoneOnTheQuickGuideLeavesTheFirstRunAlone)
{
    Flow flow;
    flow.onboarding.setPresented(false);
    flow.onboarding.showQuickGuide();
    EXPECT_TRUE(flow.model.isQuickGuide());
    flow.model.finish();
    EXPECT_FALSE(flow.onboarding.isPresented());
    EXPECT_FALSE(flow.defaults.contains(Onboarding::completedKey));
}

TEST(OnboardingModel, TheOpenHintFollowsTheToggleChord)
{
    Flow flow;
    flow.model.setClickMode(true);
    EXPECT_EQ(flow.model.openHint(), QStringLiteral("Click the notch to open it.  Ctrl+Alt+N"));
    flow.hotKeys.setShortcut(HotKeys::toggleNotch, KeyChord{Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier});
    EXPECT_EQ(flow.model.openHint(), QStringLiteral("Click the notch to open it.  Ctrl+Shift+J"));
    flow.hotKeys.setShortcut(HotKeys::toggleNotch, std::nullopt);
    EXPECT_EQ(flow.model.openHint(), QStringLiteral("Click the notch to open it."));
    flow.model.setClickMode(false);
    EXPECT_EQ(flow.model.openHint(), QStringLiteral("Hover over the notch to open it."));
}
