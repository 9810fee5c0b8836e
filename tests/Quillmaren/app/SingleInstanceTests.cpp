#include "app/SingleInstance.hpp"
#include "app/SingleInstanceWatch.hpp"
#include "FakeRunningApplications.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace {

void putIdentifierFile(const QByteArray& bytes)
{
    QDir().mkpath(App::supportDirectory());
    QFile file(App::processIdentifierFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ownIdentifier()
{
    return QByteArray::number(static_cast<qint64>(::getpid()));
}

} // namespace

TEST(SingleInstance, ParsesOnlyTheStrictDecimalForm)
{
    const std::pair<QByteArray, std::optional<qint32>> cases[] = {
        {"48213", 48213},
        {"+42", 42},
        {"-1", -1},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"007", 7},
        {"48213\n", std::nullopt},
        {" 48213", std::nullopt},
        {"48213 ", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"9223372036854775807", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-9223372036854775808", std::nullopt},
        {"٣", std::nullopt}, // a digit, but not an ASCII one
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SingleInstance::parseProcessIdentifier(text), expected) << text.toStdString();
}

TEST(SingleInstance, HandOverAsksOnlyTheInstanceAUsableFileNames)
{
    const std::pair<QByteArray, QList<qint64>> cases[] = {
        {"48213", {48213}},
        {"+42", {42}},
        {"48213\n", {}},
        {" 48213", {}},
        {"2147483648", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        TemporaryHome home;
        putIdentifierFile(text);
        FakeRunningApplications applications;
        SingleInstance::handOver(applications);
        EXPECT_EQ(applications.requested, expected);

        QString error;
        ASSERT_TRUE(SingleInstance::writeOwnIdentifier(&error)) << error.toStdString();
        QFile file(App::processIdentifierFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ownIdentifier());
        EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    }

    TemporaryHome home; // no file at all
    FakeRunningApplications applications;
    EXPECT_EQ(SingleInstance::handOver(applications), std::nullopt);
    EXPECT_TRUE(applications.requested.isEmpty());
}

TEST(SingleInstance, AFailedWriteIsReportedWithAReason)
{
    TemporaryHome home;
    // A folder where the file belongs cannot be replaced by it.
    QDir().mkpath(App::processIdentifierFile() + "/occupied");
    QString error;
    EXPECT_FALSE(SingleInstance::writeOwnIdentifier(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SingleInstance, TheRunningCheckToleratesSpacingButNothingElse)
{
    const std::pair<QByteArray, bool> cases[] = {
        {ownIdentifier(), true},
        {ownIdentifier() + "\n", true},
        {" " + ownIdentifier() + " ", true},
        {"1" + ownIdentifier(), false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        TemporaryHome home;
        putIdentifierFile(text);
        EXPECT_EQ(SingleInstance::namesThisProcess(), expected);
    }
    TemporaryHome home;
    EXPECT_FALSE(SingleInstance::namesThisProcess()); // missing
}

TEST(SingleInstance, QuitRemovesTheFilesOnlyWhileTheyAreOurs)
{
    const std::pair<QByteArray, bool> cases[] = {
        {ownIdentifier(), true},
        {"1", false}, // a newer instance wrote the file
    };
    for (const auto& [text, removed] : cases) {
        SCOPED_TRACE(text.toStdString());
        TemporaryHome home;
        putIdentifierFile(text);
        ASSERT_TRUE(AtomicFile::write(App::appTemporaryDirectory() + "/TemporaryDrop/X/a.txt", "x"));
        SingleInstance::releaseIfOwned();
        EXPECT_EQ(QFileInfo::exists(App::processIdentifierFile()), !removed);
        EXPECT_EQ(QFileInfo::exists(App::appTemporaryDirectory()), !removed);
    }
}

// An instance in another process namespace (a sandbox) can have this process's number: the file
// it writes in place of this one's names it, not this process, and this one's quit leaves it be.
TEST(SingleInstance, AFileAnotherInstanceWroteWithTheSameNumberIsNotOurs)
{
    TemporaryHome home;
    QString error;
    ASSERT_TRUE(SingleInstance::writeOwnIdentifier(&error)) << error.toStdString();
    EXPECT_TRUE(SingleInstance::namesThisProcess());
    putIdentifierFile(ownIdentifier() + "\n"); // rewritten in place: still ours
    EXPECT_TRUE(SingleInstance::namesThisProcess());
    EXPECT_FALSE(SingleInstance::namesAnotherProcess());

    // Written as a newer instance writes it: removed, then made anew. The file system may give the
    // new file the removed one's number, unless something still holds the removed one.
    QFile::remove(App::processIdentifierFile());
    ASSERT_TRUE(AtomicFile::write(App::processIdentifierFile(), ownIdentifier()));
    EXPECT_FALSE(SingleInstance::namesThisProcess());
    EXPECT_TRUE(SingleInstance::namesAnotherProcess());
    ASSERT_TRUE(AtomicFile::write(App::appTemporaryDirectory() + "/TemporaryDrop/X/a.txt", "x"));
    SingleInstance::releaseIfOwned();
    EXPECT_TRUE(QFileInfo::exists(App::processIdentifierFile()));
    EXPECT_TRUE(QFileInfo::exists(App::appTemporaryDirectory()));
}

// The instance lock keeps this user's starts and quits apart, and nobody else can hold it: a lock
// another user takes on the support folder, which anyone who can read the folder can, does not
// hold a start.
TEST(SingleInstance, TheInstanceLockIsTheUsersAlone)
{
    TemporaryHome home;
    QDir().mkpath(App::supportDirectory());
    const int folder = ::open(QFile::encodeName(App::supportDirectory()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    auto start = std::async(std::launch::async, [] { SingleInstance::Lock lock; });
    const bool held = start.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
    ::close(folder); // lets a held start go on
    start.wait();
    EXPECT_FALSE(held) << "a lock on the support folder held the start";

    const QString lockFile = App::processIdentifierFile() + ".lock";
    std::optional<SingleInstance::Lock> first(std::in_place);
    EXPECT_EQ(TestFiles::mode(lockFile), 0600);
    auto second = std::async(std::launch::async, [] { SingleInstance::Lock lock; });
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    first.reset();
    EXPECT_EQ(second.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST(SingleInstance, TheWatchAnnouncesEveryWayTheFileCanChange)
{
    TemporaryHome home;
    putIdentifierFile(ownIdentifier());
    SingleInstanceWatch watch(App::processIdentifierFile());
    ASSERT_TRUE(watch.isWatching());
    QSignalSpy changes(&watch, &SingleInstanceWatch::changed);

    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"replaced by a rename, as a newer instance writes it", [] { AtomicFile::write(App::processIdentifierFile(), "1"); }},
        {"rewritten in place", [] { putIdentifierFile("2"); }},
        {"replaced again: the new file is followed too", [] { AtomicFile::write(App::processIdentifierFile(), "3"); }},
        {"removed", [] { QFile::remove(App::processIdentifierFile()); }},
        {"written again after its removal", [] { putIdentifierFile(ownIdentifier()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the previous step still announces arrives before this one starts.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        changes.clear();
        c.change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !changes.isEmpty(); }, 5000));
    }
}
