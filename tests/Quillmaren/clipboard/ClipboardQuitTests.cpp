// The clipboard service as the services container runs it: its own background queues, the
// production defaults, and the quit sequence.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "app/AppServices.hpp"
#include "clipboard/ClipboardService.hpp"
#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "ManualScheduler.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {

class ClipboardQuit : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray png("\x89PNG\r\n\x1a\n not decoded here");
        ASSERT_TRUE(AtomicFile::write(imagePath(), png));
        picture = imageClip(png, QStringLiteral("PICTURE.png"), scheduler.now().sinceReference - 1);
        ASSERT_TRUE(AtomicFile::write(App::supportDirectory() + QStringLiteral("/Clipboard/history.json"),
                                      JSONCoding::encodeDocument(ClipboardHistory({picture}, 100))));
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        parts.defaults = &UserDefaults::standard();
        parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
        parts.notes = new FakeNotesService;
        parts.updater = new UpdaterService(nullptr);
        services = std::make_unique<AppServices>(platform, std::move(parts));
        services->start();
        // The history is read off the main thread and arrives shortly after.
        EXPECT_TRUE(QTest::qWaitFor([this] { return services->clipboard()->isHistoryLoaded(); }, 15000));
    }

    static QString imagePath() { return App::supportDirectory() + QStringLiteral("/Clipboard/Images/PICTURE.png"); }
    static std::optional<ClipboardHistory> saved()
    {
        QFile file(App::supportDirectory() + QStringLiteral("/Clipboard/history.json"));
        return file.open(QIODevice::ReadOnly) ? JSONCoding::tryDecodeDocument<ClipboardHistory>(file.readAll())
                                              : std::nullopt;
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakePlatform platform;
    ClipboardItem picture;
    std::unique_ptr<AppServices> services;
};

} // namespace

TEST_F(ClipboardQuit, ADeletedImagesFileGoesEightSecondsLater)
{
    ClipboardService& clipboard = *services->clipboard();
    ASSERT_EQ(clipboard.history().items.size(), 1);
    clipboard.deleteItem(picture);
    scheduler.advance(7.9);
    ASSERT_TRUE(QFileInfo::exists(imagePath()));
    scheduler.advance(0.2);
    // Deleted on the service's own queue, off the main thread.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QFileInfo::exists(imagePath()); }, 15000));
}

TEST_F(ClipboardQuit, QuittingWithinTheEightSecondsDeletesTheFileBeforeTheProcessEnds)
{
    services->clipboard()->deleteItem(picture);
    scheduler.advance(2);
    services->stop();
    // No waiting: once the quit sequence returns, the file is gone and the last state saved.
    EXPECT_FALSE(QFileInfo::exists(imagePath()));
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->items.isEmpty());
    EXPECT_FALSE(services->clipboard()->isPolling());
}
