#include "storage/UserDefaults.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
} // namespace

TEST(UserDefaults, TheFileAndItsFolderArePrivateWhateverTheUmask)
{
    QTemporaryDir dir;
    const mode_t previous = ::umask(0);
    const QString path = dir.filePath("config/org.quillmaren.Quillmaren/Quillmaren.conf");
    {
        UserDefaults defaults(path);
        defaults.setValue(QStringLiteral("accentColor"), QStringLiteral("blue"));
        defaults.sync();
    }
    {
        UserDefaults again(path);
        again.setValue(QStringLiteral("compactActivity"), true);
        again.sync();
        EXPECT_EQ(again.stringValue(QStringLiteral("accentColor")), QStringLiteral("blue"));
    }
    ::umask(previous);
    EXPECT_EQ(TestFiles::mode(path), 0600);
    EXPECT_EQ(TestFiles::mode(QFileInfo(path).absolutePath()), 0700);
    EXPECT_EQ(TestFiles::mode(dir.filePath("config")), 0700);
}

TEST(UserDefaults, APipeInTheFilesPlaceIsSetAsideInsteadOfHangingTheStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillmaren.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("compactActivity"), false));
    defaults.setValue(QStringLiteral("compactActivity"), true);
    defaults.sync();
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(QFileInfo::exists(path + ".corrupt"));
}
