// The mirror page of the real program on a machine without a camera, read from its accessibility
// tree.
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "TemporaryHome.hpp"

#include <QDir>

#include <gtest/gtest.h>

TEST(MirrorX11, WithoutACameraThePageSaysNoCameraFound)
{
    if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has a video device; the page would show it";
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("mirror")));
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());

    EXPECT_TRUE(ProgramPanel::waitForItem(program.tree(), AccessibleTree::named(QStringLiteral("No camera found")),
                                          QStringLiteral("the page's \"No camera found\"")));
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("mirror-no-camera"), ChildProcess::patience);
    EXPECT_TRUE(program.quit());
}
