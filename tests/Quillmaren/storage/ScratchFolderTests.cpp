#include "shell/TemporaryDrop.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"
#include "TemporaryHome.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(ScratchFolder, PrepareEmptiesItAndMakesItPrivate)
{
    TemporaryHome home;
    const QString scratch = App::appTemporaryDirectory();
    ASSERT_TRUE(AtomicFile::write(scratch + "/TemporaryDrop/OLD/left.txt", "x"));
    QFile::setPermissions(scratch, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadOther | QFileDevice::ExeOther);
    EXPECT_FALSE(ScratchFolder::isPrivate());
    EXPECT_TRUE(ScratchFolder::prepare());
    EXPECT_TRUE(ScratchFolder::isPrivate());
    EXPECT_TRUE(QDir(scratch).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(ScratchFolder, ALinkInItsPlaceIsRemovedWithoutTouchingItsTarget)
{
    TemporaryHome home;
    const QString victim = home.path() + "/precious";
    ASSERT_TRUE(AtomicFile::write(victim + "/keep.txt", "mine"));
    ASSERT_TRUE(QFile::link(victim, App::appTemporaryDirectory()));
    EXPECT_FALSE(ScratchFolder::isPrivate());
    EXPECT_EQ(App::copyToTemporaryDrop(victim + "/keep.txt"), std::nullopt); // nothing written through it

    ASSERT_TRUE(ScratchFolder::prepare());
    EXPECT_TRUE(QFileInfo::exists(victim + "/keep.txt"));
    EXPECT_FALSE(QFileInfo(App::appTemporaryDirectory()).isSymLink());

    // The quit's removal does not follow a link either.
    ASSERT_TRUE(QDir(App::appTemporaryDirectory()).removeRecursively());
    ASSERT_TRUE(QFile::link(victim, App::appTemporaryDirectory()));
    ScratchFolder::remove();
    EXPECT_FALSE(QFileInfo(App::appTemporaryDirectory()).exists());
    EXPECT_TRUE(QFileInfo::exists(victim + "/keep.txt"));
}
