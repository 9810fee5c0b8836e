#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder a process that ends by std::exit leaves behind, removed after everything else the
// process's end does (without Qt, whose statics are gone by then).
char leftBehind[PATH_MAX];

void removeLeftBehind()
{
    ::nftw(leftBehind, [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
           FTW_DEPTH | FTW_PHYS);
}

[[noreturn]] void endWithASettingThatCouldNotBeSaved()
{
    std::atexit(removeLeftBehind);
    auto* home = new TemporaryHome; // left to removeLeftBehind
    std::strncpy(leftBehind, QFile::encodeName(home->path()).constData(), sizeof leftBehind - 1);
    // The settings' folder is a file: every save fails, as on a full disk.
    QDir().mkpath(QFileInfo(App::configDirectory()).absolutePath());
    TestFiles::write(App::configDirectory(), "a file");
    UserDefaults::resetStandard();
    UserDefaults::standard().setValue(QStringLiteral("accentColor"), QStringLiteral("blue"));
    UserDefaults::standard().sync();
    std::exit(0);
}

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

// Settings that cannot be written stay for the run, and the failure is told once: a folder
// that is a file, a folder that cannot be written to.
TEST(UserDefaults, ASaveThatFailsIsToldOnce)
{
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> block;
    };
    const Case cases[] = {
        {"its folder is a file", [](const QString& folder) { ASSERT_TRUE(TestFiles::write(folder, "a file")); }},
        {"its folder is read-only",
         [](const QString& folder) {
             ASSERT_TRUE(QDir().mkpath(folder));
             ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.filePath("org.quillmaren.Quillmaren");
        c.block(folder);
        if (::geteuid() == 0 && QFileInfo(folder).isDir())
            continue; // root writes into a read-only folder all the same
        testing::internal::CaptureStdout();
        {
            UserDefaults defaults(folder + "/Quillmaren.conf");
            defaults.setValue(QStringLiteral("accentColor"), QStringLiteral("blue"));
            QCoreApplication::processEvents(); // written at the next turn of the event loop
            defaults.setValue(QStringLiteral("largePanel"), true);
            defaults.sync();
            EXPECT_EQ(defaults.stringValue(QStringLiteral("accentColor")), QStringLiteral("blue")) << c.what;
        }
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.rfind("[!] failed to save Quillmaren.conf: ", 0), 0u) << c.what << ": " << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << c.what << ": " << printed;
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
}

// The quit writes the settings before the process ends. When that fails (a full disk, a folder
// the user cannot write), the store still holds the change at the end: it must not try again
// from the process's end, where Qt's settings are already torn down (that crashed every exit).
TEST(UserDefaults, AStandardStoreThatCouldNotBeSavedLetsTheProcessEndCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endWithASettingThatCouldNotBeSaved(), ::testing::ExitedWithCode(0), "");
}
