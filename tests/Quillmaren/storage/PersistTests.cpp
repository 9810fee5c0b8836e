#include "storage/ConfigKeys.hpp"
#include "storage/FileStorage.hpp"
#include "storage/PublishedPersist.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <sys/stat.h>

namespace {

QString configFile(const QString& key)
{
    return FileStorage::configDirectory() + QLatin1Char('/') + key;
}

void putConfig(const QString& key, const QByteArray& bytes)
{
    QDir().mkpath(FileStorage::configDirectory());
    QFile file(configFile(key));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void flush()
{
    PersistWriter::shared().flush();
}

// Counts how often a key's location is asked for: once for the load and once per write.
class CountingStorage final : public PersistProvider {
public:
    QString pathForKey(const QString& key) override
    {
        ++calls;
        return storage.pathForKey(key);
    }
    std::atomic<int> calls = 0;
    FileStorage storage;
};

} // namespace

TEST(Persist, FirstStartWritesEveryKeyWithItsDefaultAsABareValue)
{
    TemporaryHome home;
    {
        Persist toolOrder(ConfigKeys::toolOrder.name, ConfigKeys::toolOrder.defaultValue);
        Persist toolsDisabled(ConfigKeys::toolsDisabled.name, ConfigKeys::toolsDisabled.defaultValue);
        Persist selectedTool(ConfigKeys::selectedTool.name, ConfigKeys::selectedTool.defaultValue);
        Persist language(ConfigKeys::selectedLanguage.name, ConfigKeys::selectedLanguage.defaultValue);
        Persist haptic(ConfigKeys::hapticFeedback.name, ConfigKeys::hapticFeedback.defaultValue);
        Persist openMode(ConfigKeys::openMode.name, ConfigKeys::openMode.defaultValue);
        Persist hoverDelay(ConfigKeys::hoverDelay.name, ConfigKeys::hoverDelay.defaultValue);
        Persist autoCloseDelay(ConfigKeys::autoCloseDelay.name, ConfigKeys::autoCloseDelay.defaultValue);
        Persist largePanel(ConfigKeys::largePanel.name, ConfigKeys::largePanel.defaultValue);
        Persist keepInterval(ConfigKeys::keepInterval.name, ConfigKeys::keepInterval.defaultValue);
        Persist storageTime(ConfigKeys::selectedFileStorageTime.name, ConfigKeys::selectedFileStorageTime.defaultValue);
        Persist customTime(ConfigKeys::customStorageTime.name, ConfigKeys::customStorageTime.defaultValue);
        Persist customUnit(ConfigKeys::customStorageTimeUnit.name, ConfigKeys::customStorageTimeUnit.defaultValue);
        flush();
    }
    const std::pair<const char*, const char*> expected[] = {
        {"toolOrder",
         R"(["shelf","clipboard","nowPlaying","timers","quickNote","todos","calendar","reminders","weather",)"
         R"("stocks","converter","emoji","shortcuts","teleprompter","mirror","system"])"},
        {"toolsDisabled", "[]"},
        {"selectedTool", "\"shelf\""},
        {"selectedLanguage", "\"Follow System\""},
        {"hapticFeedback", "true"},
        {"openMode", "\"hover\""},
        {"hoverDelay", "0.15"},
        {"autoCloseDelay", "0.3"},
        {"largePanel", "false"},
        {"keepInterval", "86400"},
        {"selectedFileStorageTime", "\"oneDay\""},
        {"customStorageTime", "1"},
        {"customStorageTimeUnit", "\"days\""},
    };
    for (const auto& [key, json] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(JSONCoding::parse(TestFiles::read(configFile(key))), JSONCoding::Json::parse(json));
        EXPECT_EQ(TestFiles::mode(configFile(key)), 0600);
    }
    EXPECT_EQ(TestFiles::mode(FileStorage::configDirectory()), 0700);
}

TEST(Persist, AStoredValueIsLoadedAndAnUnreadableOneFallsBackAndIsKeptAside)
{
    struct Case {
        const char* what;
        QByteArray stored;
        QStringList expected;
        bool setAside;
    };
    const QStringList fallback{QStringLiteral("shelf"), QStringLiteral("clipboard")};
    const Case cases[] = {
        {"stored list", "[\"todos\",\"shelf\"]", {"todos", "shelf"}, false},
        {"object instead of array", "{\"a\":1}", fallback, true},
        {"torn write", "[\"todos\",\"sh", fallback, true},
        {"empty file", "", fallback, true},
        {"bare word", "shelf", fallback, true},
        {"a value with garbage behind a NUL", QByteArray("[\"todos\"]\0GARBAGE", 16), fallback, true},
        {"over a mebibyte", "[\"todos\"" + QByteArray(1 << 20, ' ') + "]", fallback, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryHome home;
        putConfig(QStringLiteral("toolOrder"), c.stored);
        Persist<QStringList> order(QStringLiteral("toolOrder"), fallback);
        EXPECT_EQ(order.value(), c.expected);
        flush();
        EXPECT_EQ(JSONCoding::decodeDocument<QStringList>(TestFiles::read(configFile("toolOrder"))), c.expected);
        EXPECT_EQ(QFileInfo::exists(configFile("toolOrder.corrupt")), c.setAside);
        if (c.setAside) {
            EXPECT_EQ(TestFiles::read(configFile("toolOrder.corrupt")), c.stored);
        }
    }
}

TEST(Persist, ASettingThatIsAPipeOrADeviceIsSetAsideAndTheDefaultUsed)
{
    TemporaryHome home;
    const QStringList fallback{QStringLiteral("shelf")};
    QDir().mkpath(FileStorage::configDirectory());
    ASSERT_EQ(::mkfifo(QFile::encodeName(configFile("toolOrder")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), configFile("toolsDisabled")));
    Persist<QStringList> order(QStringLiteral("toolOrder"), fallback);
    Persist<QStringList> disabled(QStringLiteral("toolsDisabled"), {});
    EXPECT_EQ(order.value(), fallback);
    EXPECT_EQ(disabled.value(), QStringList{});
    flush();
    EXPECT_EQ(JSONCoding::decodeDocument<QStringList>(TestFiles::read(configFile("toolOrder"))), fallback);
    EXPECT_TRUE(QFileInfo(configFile("toolOrder.corrupt")).exists());
    EXPECT_TRUE(QFileInfo(configFile("toolsDisabled.corrupt")).isSymLink());
    EXPECT_TRUE(QFileInfo(configFile("toolsDisabled")).isFile());
}

TEST(Persist, WritesOnlyChangedEncodingsInAssignmentOrder)
{
    TemporaryHome home;
    auto storage = std::make_shared<CountingStorage>();
    Persist<QString> selected(QStringLiteral("selectedTool"), QStringLiteral("shelf"), storage);
    flush();
    EXPECT_EQ(storage->calls, 2); // the load and the start value's write

    selected.set(QStringLiteral("todos"));
    EXPECT_EQ(selected.value(), QStringLiteral("todos")); // before the file is written
    selected.set(QStringLiteral("todos"));
    selected.set(QStringLiteral("weather"));
    selected.set(QStringLiteral("todos"));
    flush();
    EXPECT_EQ(storage->calls, 5); // todos, weather, todos; the repeated todos is not written

    // Many quick assignments: the last one is what stays.
    Persist<qint64> counter(QStringLiteral("customStorageTime"), 1);
    for (qint64 i = 0; i < 200; ++i)
        counter.set(i);
    flush();
    EXPECT_EQ(TestFiles::read(configFile("customStorageTime")), "199");
    EXPECT_EQ(TestFiles::read(configFile("selectedTool")), "\"todos\"");
}

// Every start would write each setting back (fourteen files, seconds each on a slow disk, ahead
// of every later change and of the quit's writes): only a file that does not hold the start
// value's very encoding is written.
TEST(Persist, AStartWritesBackOnlyWhatTheFileDoesNotHoldAlready)
{
    TemporaryHome home;
    putConfig(QStringLiteral("customStorageTime"), "7");
    putConfig(QStringLiteral("hoverDelay"), "0.50");
    const auto inode = [](const char* key) {
        struct stat status {};
        return ::stat(QFile::encodeName(configFile(key)).constData(), &status) == 0 ? status.st_ino : 0;
    };
    const ino_t unchanged = inode("customStorageTime");
    auto storage = std::make_shared<CountingStorage>();
    Persist<qint64> time(QStringLiteral("customStorageTime"), 1, storage);
    Persist<double> delay(QStringLiteral("hoverDelay"), 0.15);
    Persist<bool> large(QStringLiteral("largePanel"), false);
    flush();
    EXPECT_EQ(time.value(), 7);
    EXPECT_EQ(storage->calls, 1) << "the load only";
    EXPECT_EQ(inode("customStorageTime"), unchanged);
    EXPECT_EQ(TestFiles::read(configFile("hoverDelay")), "0.5"); // the same value, written as we write it
    EXPECT_EQ(TestFiles::read(configFile("largePanel")), "false"); // none yet

    time.set(8);
    time.set(7);
    flush();
    EXPECT_EQ(TestFiles::read(configFile("customStorageTime")), "7");
    EXPECT_EQ(storage->calls, 3);
}

TEST(Persist, AValueThatCannotBeEncodedLeavesTheFileAlone)
{
    TemporaryHome home;
    Persist<double> delay(QStringLiteral("hoverDelay"), 0.15);
    delay.set(0.5);
    delay.set(std::nan(""));
    flush();
    EXPECT_EQ(TestFiles::read(configFile("hoverDelay")), "0.5");
    EXPECT_TRUE(std::isnan(delay.value()));
}

TEST(Persist, ADeletedConfigFolderComesBackWithTheNextChangedValue)
{
    TemporaryHome home;
    Persist<bool> large(QStringLiteral("largePanel"), false);
    flush();
    ASSERT_TRUE(QDir(FileStorage::configDirectory()).removeRecursively());
    large.set(false);
    flush();
    EXPECT_FALSE(QFileInfo::exists(configFile("largePanel")));
    large.set(true);
    flush();
    EXPECT_EQ(TestFiles::read(configFile("largePanel")), "true");
}

TEST(Persist, AFileThatIsNoKeyIsNeverTouched)
{
    TemporaryHome home;
    putConfig(QStringLiteral("notes"), "anything");
    Persist<bool> haptic(QStringLiteral("hapticFeedback"), true);
    flush();
    EXPECT_EQ(TestFiles::read(configFile("notes")), "anything");
}

TEST(PublishedPersist, AnnouncesEveryAssignmentAndFeedsSubscribers)
{
    TemporaryHome home;
    int announced = 0;
    QString seenInAnnouncement;
    PublishedPersist<QString>* self = nullptr;
    PublishedPersist<QString> language(QStringLiteral("selectedLanguage"), QStringLiteral("system"), [&] {
        ++announced;
        seenInAnnouncement = self->value();
    });
    self = &language;

    QStringList received;
    {
        QObject receiver;
        language.subscribe(&receiver, [&](const QString& value) { received << value; });
        EXPECT_EQ(received, QStringList{"system"});
        language.set(QStringLiteral("de"));
        language.set(QStringLiteral("de"));
        EXPECT_EQ(announced, 2);
        EXPECT_EQ(seenInAnnouncement, QStringLiteral("de"));
    }
    language.set(QStringLiteral("fr")); // the receiver is gone
    EXPECT_EQ(received, (QStringList{"system", "de", "de"}));
    EXPECT_EQ(language.value(), QStringLiteral("fr"));
    flush();
    EXPECT_EQ(TestFiles::read(configFile("selectedLanguage")), "\"fr\"");
}
