#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <gtest/gtest.h>

TEST(Places, FollowTheEnvironment)
{
    TemporaryHome home;
    EXPECT_EQ(App::supportDirectory(), home.dataHome() + "/org.quillmaren.Quillmaren");
    EXPECT_EQ(App::appTemporaryDirectory(), home.runtimeDir() + "/org.quillmaren.Quillmaren");
    EXPECT_EQ(App::processIdentifierFile(), home.dataHome() + "/org.quillmaren.Quillmaren/ProcessIdentifier");
    EXPECT_EQ(App::configDirectory(), home.configHome() + "/org.quillmaren.Quillmaren");

    qputenv("XDG_RUNTIME_DIR", "relative/ignored");
    App::resolvePlaces();
    EXPECT_TRUE(App::appTemporaryDirectory().endsWith("org.quillmaren.Quillmaren-" + QString::number(getuid())));
}

TEST(UserDefaults, TypedValuesSurviveAReopenAndAnnounceChanges)
{
    TemporaryHome home;
    auto& defaults = UserDefaults::standard();
    QStringList changed;
    QObject::connect(&defaults, &UserDefaults::changed, [&](const QString& key) { changed << key; });
    defaults.setValue("showNotchActivity", false);
    defaults.setValue("hoverDelay", 0.25);
    defaults.setValue("accentColor", "mint");
    defaults.sync();
    EXPECT_EQ(changed, (QStringList{"showNotchActivity", "hoverDelay", "accentColor"}));

    UserDefaults reopened(defaults.fileName());
    EXPECT_FALSE(reopened.boolValue("showNotchActivity", true));
    EXPECT_TRUE(reopened.boolValue("missing", true));
    EXPECT_DOUBLE_EQ(reopened.doubleValue("hoverDelay", 0), 0.25);
    EXPECT_EQ(reopened.stringValue("accentColor"), "mint");
    EXPECT_EQ(reopened.integerValue("accentColor", 7), 7);
}
