#include "shell/TemporaryDrop.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"
#include "TemporaryHome.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// Where the scratch folder sits in the shared temporary folder (no XDG_RUNTIME_DIR), another user
// can make a folder of that name first: it is left alone, and drops still work, in a folder of a
// name nobody could know.
TEST(ScratchFolder, AFolderAnotherUserMadeInItsPlaceIsLeftForOneOfItsOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making another user's folder needs root";
    TemporaryHome home;
    const QString usual = App::appTemporaryDirectory();
    ASSERT_TRUE(QDir().mkpath(usual));
    ASSERT_EQ(::chown(QFile::encodeName(usual).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(usual).constData(), 0777), 0);

    EXPECT_TRUE(ScratchFolder::prepare());
    const QString own = App::appTemporaryDirectory();
    EXPECT_TRUE(own.startsWith(usual + u'-')) << own.toStdString();
    EXPECT_TRUE(ScratchFolder::isPrivate());
    ASSERT_TRUE(AtomicFile::write(home.path() + "/dropped.txt", "x"));
    const std::optional<QString> dropped = App::copyToTemporaryDrop(home.path() + "/dropped.txt");
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dropped->startsWith(own + u'/'));
    EXPECT_TRUE(QDir(usual).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    ScratchFolder::remove();
    EXPECT_FALSE(QFileInfo::exists(own));
    struct stat planted {};
    ASSERT_EQ(::stat(QFile::encodeName(usual).constData(), &planted), 0);
    EXPECT_EQ(planted.st_uid, 65534u);
}
