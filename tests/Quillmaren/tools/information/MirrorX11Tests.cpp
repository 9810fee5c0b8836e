// The mirror page of the real program on a machine without a camera, read off the screen.
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "ScreenText.hpp"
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

    const QString text = ScreenText::waitFor(
        ScreenText::panelArea(), [](const QString& shown) { return shown.contains(QStringLiteral("No camera found")); },
        ChildProcess::patience);
    EXPECT_TRUE(text.contains(QStringLiteral("No camera found"))) << text.toStdString();
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("mirror-no-camera"), ChildProcess::patience);
    EXPECT_TRUE(program.quit());
}
