#include "shell/Onboarding.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QRect>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
QSet<QString> storedTips(const QString& file)
{
    UserDefaults reopened(file);
    const QStringList list = reopened.stringListValue(Onboarding::dismissedTipsKey);
    return QSet<QString>(list.begin(), list.end());
}
} // namespace

TEST(Onboarding, FirstRunWalksTwoStepsAndIsRemembered)
{
    TemporaryHome home;
    UserDefaults& defaults = UserDefaults::standard();
    Onboarding onboarding(defaults);
    EXPECT_TRUE(onboarding.isPresented());
    EXPECT_EQ(onboarding.step(), 0);
    EXPECT_FALSE(onboarding.isQuickGuide());
    EXPECT_TRUE(onboarding.favorites().isEmpty());
    EXPECT_TRUE(onboarding.dismissedTips().isEmpty());

    QSignalSpy stepChanged(&onboarding, &Onboarding::stepChanged);
    onboarding.back();
    EXPECT_EQ(onboarding.step(), 0);
    EXPECT_EQ(stepChanged.count(), 0);

    onboarding.advance();
    EXPECT_EQ(onboarding.step(), 1);
    EXPECT_TRUE(onboarding.isPresented());
    EXPECT_FALSE(defaults.contains(Onboarding::completedKey));

    onboarding.advance();
    EXPECT_FALSE(onboarding.isPresented());
    EXPECT_EQ(onboarding.step(), 1);
    EXPECT_TRUE(defaults.boolValue(Onboarding::completedKey, false));

    Onboarding nextLaunch(defaults);
    EXPECT_FALSE(nextLaunch.isPresented());
}

TEST(Onboarding, QuickGuideNeverMarksTheFirstRunDone)
{
    TemporaryHome home;
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setValue(Onboarding::completedKey, false);
    Onboarding onboarding(defaults);
    onboarding.setPresented(false);
    onboarding.setStep(1);

    QSignalSpy presented(&onboarding, &Onboarding::isPresentedChanged);
    onboarding.showQuickGuide();
    EXPECT_TRUE(onboarding.isQuickGuide());
    EXPECT_TRUE(onboarding.isPresented());
    EXPECT_EQ(onboarding.step(), 1);
    onboarding.finish();
    EXPECT_FALSE(onboarding.isPresented());
    EXPECT_TRUE(onboarding.isQuickGuide());
    EXPECT_FALSE(defaults.boolValue(Onboarding::completedKey, true));
    EXPECT_EQ(presented.count(), 2);
}

TEST(Onboarding, DismissedTipsAreStoredAndAnnouncedEveryTime)
{
    TemporaryHome home;
    UserDefaults& defaults = UserDefaults::standard();
    Onboarding onboarding(defaults);
    QSignalSpy changed(&onboarding, &Onboarding::dismissedTipsChanged);

    onboarding.dismissTip("expand");
    defaults.sync();
    EXPECT_EQ(storedTips(defaults.fileName()), (QSet<QString>{"expand"}));
    onboarding.dismissTip("pin");
    onboarding.dismissTip("expand");
    defaults.sync();
    EXPECT_EQ(storedTips(defaults.fileName()), (QSet<QString>{"expand", "pin"}));
    EXPECT_EQ(changed.count(), 3) << "a repeated dismissal is announced as well";

    Onboarding nextLaunch(defaults);
    EXPECT_EQ(nextLaunch.dismissedTips(), (QSet<QString>{"expand", "pin"}));
}

TEST(Onboarding, StoredTipsThatAreNoListOfTextsReadAsNone)
{
    TemporaryHome home;
    UserDefaults& defaults = UserDefaults::standard();
    const QVariant notTexts[] = {QVariantMap{{"a", 1}}, QRect(1, 2, 3, 4), QVariantList{QString("a"), 3}};
    for (const QVariant& stored : notTexts) {
        defaults.setValue(Onboarding::dismissedTipsKey, stored);
        defaults.sync();
        UserDefaults reopened(defaults.fileName());
        EXPECT_TRUE(Onboarding(reopened).dismissedTips().isEmpty()) << stored.typeName();
    }
    defaults.setValue(Onboarding::dismissedTipsKey, QStringList{"one"});
    defaults.sync();
    UserDefaults reopened(defaults.fileName());
    EXPECT_EQ(Onboarding(reopened).dismissedTips(), (QSet<QString>{"one"}));
}

TEST(Onboarding, FavoritesNotifyOnlyOnChange)
{
    TemporaryHome home;
    Onboarding onboarding(UserDefaults::standard());
    QSignalSpy changed(&onboarding, &Onboarding::favoritesChanged);
    onboarding.setFavorites({Tool::calendar, Tool::shelf});
    onboarding.setFavoriteList({QVariant::fromValue(Tool(Tool::shelf)), QVariant::fromValue(Tool(Tool::calendar))});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(onboarding.favoriteList().size(), 2);
}
