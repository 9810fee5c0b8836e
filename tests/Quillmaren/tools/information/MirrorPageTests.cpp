#include "tools/information/MirrorPage.hpp"

#include <gtest/gtest.h>

TEST(MirrorPage, ThePreviewIsAtMost260WideUnlessExpanded)
{
    EXPECT_EQ(MirrorPage::previewWidth(608, false), 260);
    EXPECT_EQ(MirrorPage::previewWidth(200, false), 200);
    EXPECT_EQ(MirrorPage::previewWidth(608, true), 608);
    EXPECT_EQ(MirrorPage::previewWidth(-5, true), 0);
}

TEST(MirrorPage, EachStateWithoutThePictureExplainsItself)
{
    using Access = CameraService::Access;
    using Action = MirrorPage::Action;
    EXPECT_FALSE(MirrorPage::explanation(Access::granted));

    const auto notAsked = MirrorPage::explanation(Access::notDetermined);
    ASSERT_TRUE(notAsked);
    EXPECT_EQ(notAsked->title, "Check yourself before a call");
    EXPECT_EQ(notAsked->actions, QList<Action>{Action::allowAccess});

    const auto denied = MirrorPage::explanation(Access::denied);
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->title, "Camera access is off");
    EXPECT_TRUE(denied->message.contains("\"video\" group"));
    EXPECT_FALSE(denied->message.contains("Privacy & Security"));
    EXPECT_EQ(denied->actions, (QList<Action>{Action::openSettings, Action::checkAgain}));
    // A desktop without camera settings: nowhere to send the user.
    EXPECT_EQ(MirrorPage::explanation(Access::denied, false)->actions, QList<Action>{Action::checkAgain});

    const auto none = MirrorPage::explanation(Access::noCamera);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->title, "No camera found");
    EXPECT_TRUE(none->message.isEmpty());
    EXPECT_TRUE(none->actions.isEmpty());

    EXPECT_EQ(MirrorPage::actionTitle(Action::allowAccess), "Allow Access…");
    EXPECT_EQ(MirrorPage::actionTitle(Action::openSettings), "Open Camera Settings");
    EXPECT_EQ(MirrorPage::actionTitle(Action::checkAgain), "Check Again");
}
