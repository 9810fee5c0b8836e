#include "FakePasteboard.hpp"
#include "FakeRegionGrabber.hpp"
#include "FakeSystemSounds.hpp"
#include "FakeTextRecognizer.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "shelf/CaptureService.hpp"
#include "shelf/TrayDrop.hpp"
#include "ShelfTesting.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// 09:05:07 on 4 March 2026, UTC.
const Date fourthOfMarch = Date::fromDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7), QTimeZone::utc()));

// A grabber that does what a test says when asked, instead of waiting.
class ScriptedGrabber final : public RegionGrabber {
public:
    std::function<bool(const QString& path)> onGrab;
    QStringList paths;
    void grab(const QString& pngPath, std::function<void(bool)> done) override
    {
        paths << pngPath;
        done(onGrab(pngPath));
    }
    void cancel() override {}
};

class CaptureServiceTest : public ::testing::Test {
protected:
    CaptureServiceTest()
    {
        grabber.picture = QImage(48, 32, QImage::Format_RGB32);
        grabber.picture.fill(Qt::darkMagenta);
        recognizer.text = QStringLiteral("recognised");
    }

    std::unique_ptr<CaptureService> make(RegionGrabber& with)
    {
        CaptureService::Options options;
        options.shelf = shelf.shelf.get();
        options.clock = &scheduler;
        options.queue = std::unique_ptr<WorkQueue>(queue = new InlineWorkQueue);
        options.locale = [] { return QLocale(QLocale::English, QLocale::UnitedStates); };
        options.timeZone = [] { return QTimeZone::utc(); };
        auto service = std::make_unique<CaptureService>(CaptureService::Facilities{with, recognizer, pasteboard, sounds},
                                                        std::move(options));
        service->onTextCopied = [this] { calls << QStringLiteral("onTextCopied"); };
        service->onScreenshotSaved = [this] { calls << QStringLiteral("onScreenshotSaved"); };
        return service;
    }
    std::unique_ptr<CaptureService> make() { return make(grabber); }

    // Everything left in the scratch folder.
    static QStringList scratchEntries()
    {
        return QDir(App::appTemporaryDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    TemporaryHome home;
    ManualScheduler scheduler{fourthOfMarch};
    TestShelf shelf{scheduler};
    FakeRegionGrabber grabber;
    FakeTextRecognizer recognizer;
    FakePasteboard pasteboard;
    FakeSystemSounds sounds;
    InlineWorkQueue* queue = nullptr;
    QStringList calls;
};

} // namespace

TEST(CaptureServiceNames, TheFileIsNamedByTheMomentInTheUsersLocaleAndZone)
{
    struct Case {
        const char* name;
        QLocale locale;
        QTimeZone zone;
        const char* expected;
    };
    const Case cases[] = {
        {"English, UTC", QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc(),
         "Screenshot 2026-03-04 at 09.05.07.png"},
        {"German, Berlin", QLocale(QLocale::German, QLocale::Germany), QTimeZone("Europe/Berlin"),
         "Screenshot 2026-03-04 at 10.05.07.png"},
        {"Japanese, Tokyo", QLocale(QLocale::Japanese, QLocale::Japan),
         QTimeZone("Asia/Tokyo"), "Screenshot 2026-03-04 at 18.05.07.png"},
        {"English, Los Angeles (the day before)", QLocale(QLocale::English, QLocale::UnitedStates),
         QTimeZone("America/Los_Angeles"), "Screenshot 2026-03-04 at 01.05.07.png"},
        {"English, Honolulu (the day before)", QLocale(QLocale::English, QLocale::UnitedStates),
         QTimeZone("Pacific/Honolulu"), "Screenshot 2026-03-03 at 23.05.07.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureService::fileName(fourthOfMarch, c.locale, c.zone), QString::fromUtf8(c.expected)) << c.name;
}

TEST_F(CaptureServiceTest, ASecondRequestWhileOneRunsIsDroppedAndTheNextOneAfterItStarts)
{
    auto service = make();
    QSignalSpy changes(service.get(), &CaptureService::isCapturingChanged);
    service->grabText();
    EXPECT_TRUE(service->isCapturing());
    service->grabText();
    service->screenshot();
    service->capture([](const QString&, std::function<void()> finished) { finished(); });
    EXPECT_EQ(grabber.paths.size(), 1) << "one selection only";
    EXPECT_EQ(changes.size(), 1);

    grabber.finish(false); // cancelled
    EXPECT_FALSE(service->isCapturing());
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_TRUE(pasteboard.writes.isEmpty());
    EXPECT_TRUE(calls.isEmpty());

    service->grabText();
    EXPECT_EQ(grabber.paths.size(), 2);
    EXPECT_TRUE(service->isCapturing());
}

// The screen is frozen only once nothing of the application covers it (the panel closed for the
// capture drawn closed): until then the capture is under way, but no region is asked for.
TEST_F(CaptureServiceTest, TheScreenIsFrozenOnlyWhenReady)
{
    auto service = make();
    std::function<void()> ready;
    service->beforeFreeze = [&](std::function<void()> then) { ready = std::move(then); };
    service->screenshot();
    EXPECT_TRUE(service->isCapturing());
    EXPECT_TRUE(grabber.paths.isEmpty()) << "frozen before the panel was drawn closed";
    service->grabText();
    ASSERT_TRUE(ready);
    ready();
    ASSERT_EQ(grabber.paths.size(), 1);
    grabber.finish(true);
    EXPECT_EQ(calls, QStringList{"onScreenshotSaved"});
    EXPECT_FALSE(service->isCapturing());
}

TEST_F(CaptureServiceTest, TheBusyFlagStaysUntilTheWorkHasFinished)
{
    auto service = make();
    queue->held = true;
    service->grabText();
    grabber.finish(true);
    EXPECT_TRUE(service->isCapturing()) << "recognition still runs";
    EXPECT_TRUE(QFile::exists(grabber.paths.last())) << "the work may still read the picture";
    service->screenshot();
    EXPECT_EQ(grabber.paths.size(), 1);
    queue->runAll();
    EXPECT_FALSE(service->isCapturing());
    EXPECT_FALSE(QFile::exists(grabber.paths.last()));
}

TEST_F(CaptureServiceTest, RecognisedTextIsTrimmedAtItsEndsOnlyAndCopied)
{
    struct Case {
        const char* recognised;
        std::optional<QString> copied; // nothing: a beep, and the clipboard as it was
    };
    const Case cases[] = {
        {" Hello \n World", QStringLiteral("Hello \n World")},
        {"\n\nHELLO 42\n  \n", QStringLiteral("HELLO 42")},
        {"one\ntwo", QStringLiteral("one\ntwo")},
        {"", std::nullopt},
        {" \n\t\n ", std::nullopt},
    };
    auto service = make();
    for (const Case& c : cases) {
        pasteboard.writes.clear();
        sounds.played.clear();
        calls.clear();
        pasteboard.copy({QStringLiteral("text/plain")}, QStringLiteral("before"));
        const qint64 before = pasteboard.changeCount();
        recognizer.text = QString::fromUtf8(c.recognised);

        service->grabText();
        grabber.finish(true);
        if (c.copied) {
            ASSERT_EQ(pasteboard.writes.size(), 1) << c.recognised;
            EXPECT_EQ(pasteboard.writes.first().text, c.copied) << c.recognised;
            EXPECT_FALSE(pasteboard.writes.first().png) << c.recognised;
            EXPECT_EQ(calls, QStringList{"onTextCopied"}) << c.recognised;
            EXPECT_TRUE(sounds.played.isEmpty()) << c.recognised;
        } else {
            EXPECT_TRUE(pasteboard.writes.isEmpty()) << c.recognised;
            EXPECT_EQ(pasteboard.changeCount(), before) << c.recognised;
            EXPECT_EQ(pasteboard.text(), QStringLiteral("before")) << c.recognised;
            EXPECT_TRUE(calls.isEmpty()) << c.recognised;
            EXPECT_EQ(sounds.played, QStringList{"beep"}) << c.recognised;
        }
        EXPECT_FALSE(service->isCapturing());
    }
}

TEST_F(CaptureServiceTest, AScreenshotGoesToTheFrontOfTheShelfUnderItsName)
{
    const TrayDrop::DropItem older = ShelfTesting::makeItem(home.path(), QStringLiteral("older.txt"), fourthOfMarch);
    shelf->setItems({older});
    auto service = make();

    service->screenshot();
    grabber.finish(true);
    ASSERT_EQ(shelf->itemCount(), 2);
    const TrayDrop::DropItem shot = shelf->items().first();
    EXPECT_EQ(shot.fileName, QStringLiteral("Screenshot 2026-03-04 at 09.05.07.png"));
    EXPECT_EQ(shot.copiedDate, fourthOfMarch);
    EXPECT_EQ(QImage(shot.storageURL(), "PNG").size(), QSize(48, 32));
    EXPECT_FALSE(shot.workspacePreviewImageData.isEmpty());
    EXPECT_EQ(shelf->items().at(1), older);
    EXPECT_EQ(calls, QStringList{"onScreenshotSaved"});
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_TRUE(pasteboard.writes.isEmpty());
}

TEST_F(CaptureServiceTest, AShelfCopyThatFailsBeepsAndLeavesTheShelfAlone)
{
    // The shelf's folder of copies cannot be made: a file stands in its place.
    ShelfTesting::put(TrayDrop::DropItem::copiedItemsDirectory(), "not a folder");
    auto service = make();
    service->screenshot();
    grabber.finish(true);
    EXPECT_EQ(shelf->itemCount(), 0);
    EXPECT_EQ(sounds.played, QStringList{"beep"});
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(service->isCapturing());
}

TEST_F(CaptureServiceTest, ThePictureIsGoneInEveryOutcome)
{
    struct Case {
        const char* name;
        std::function<void(CaptureService&)> start;
        std::function<bool(const QString& path)> grab; // what the grabber does, and what it reports
    };
    const auto writes = [this](const QString& path) { return grabber.picture.save(path, "PNG"); };
    const Case cases[] = {
        {"text copied", [](CaptureService& s) { s.grabText(); }, writes},
        {"no text found",
         [this](CaptureService& s) {
             recognizer.text.clear();
             s.grabText();
         },
         writes},
        {"screenshot shelved", [](CaptureService& s) { s.screenshot(); }, writes},
        {"cancelled", [](CaptureService& s) { s.grabText(); }, [](const QString&) { return false; }},
        {"failed after writing the picture", [](CaptureService& s) { s.screenshot(); },
         [writes](const QString& path) {
             writes(path);
             return false;
         }},
        {"failed after writing a stray file beside it", [](CaptureService& s) { s.grabText(); },
         [](const QString& path) {
             ShelfTesting::put(QFileInfo(path).absolutePath() + "/.capture-partial.png", "half");
             return false;
         }},
        {"reported success but wrote nothing", [](CaptureService& s) { s.grabText(); }, [](const QString&) { return true; }},
    };
    for (const Case& c : cases) {
        ScriptedGrabber scripted;
        scripted.onGrab = c.grab;
        recognizer.text = QStringLiteral("recognised");
        auto service = make(scripted);
        c.start(*service);
        ASSERT_EQ(scripted.paths.size(), 1) << c.name;
        EXPECT_FALSE(service->isCapturing()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(scripted.paths.first())) << c.name;
        EXPECT_EQ(scratchEntries(), QStringList()) << c.name;
    }
}

TEST_F(CaptureServiceTest, ThePictureLiesInAFreshPrivateFolderOfTheScratchFolder)
{
    auto service = make();
    service->grabText();
    const QString path = grabber.paths.last();
    const QFileInfo folder(QFileInfo(path).absolutePath());
    EXPECT_EQ(folder.dir().absolutePath(), QDir(App::appTemporaryDirectory()).absolutePath());
    EXPECT_EQ(TestFiles::mode(folder.absoluteFilePath()), 0700);
    EXPECT_EQ(TestFiles::mode(App::appTemporaryDirectory()), 0700);
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Screenshot 2026-03-04 at 09.05.07.png"));
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing lies there before the grabber writes";
    grabber.finish(false);

    // The next capture in the same second gets a folder of its own.
    service->grabText();
    EXPECT_NE(QFileInfo(grabber.paths.last()).absolutePath(), folder.absoluteFilePath());
    grabber.finish(false);
}

TEST_F(CaptureServiceTest, APlantedLinkIsNeverTakenAsTheCapture)
{
    // Another picture somewhere: a link to it where the capture should be must not be read, and
    // removing the link must leave the picture alone.
    QImage secret(10, 10, QImage::Format_RGB32);
    secret.fill(Qt::red);
    const QString secretFile = home.path() + "/secret.png";
    ASSERT_TRUE(secret.save(secretFile, "PNG"));
    ScriptedGrabber planting;
    planting.onGrab = [&](const QString& path) { return QFile::link(secretFile, path); };

    for (const bool text : {true, false}) {
        auto service = make(planting);
        text ? service->grabText() : service->screenshot();
        EXPECT_EQ(recognizer.calls, 0);
        EXPECT_EQ(shelf->itemCount(), 0);
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(sounds.played.isEmpty());
        EXPECT_FALSE(service->isCapturing());
        EXPECT_TRUE(QFile::exists(secretFile));
        EXPECT_EQ(scratchEntries(), QStringList());
    }
}
