// The now-playing, system monitor and mirror pages over real services with fake platform
// facilities, in a window of their own.
#include "InformationTesting.hpp"
#include "TemporaryHome.hpp"
#include "notch/NotchViewModel.hpp"
#include "shell/AppServices.hpp"
#include "tools/information/CameraService.hpp"
#include "tools/information/NowPlayingService.hpp"
#include "tools/information/SystemService.hpp"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString text(const PageWindow& window, const char* name)
{
    QQuickItem* item = window.item(name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

bool shown(const PageWindow& window, const char* name)
{
    QQuickItem* item = window.item(name);
    return item && item->isVisible();
}

class InformationPagesUi : public ::testing::Test {
protected:
    TemporaryHome home;
    InformationPanel fixture;
};

} // namespace

TEST_F(InformationPagesUi, NowPlayingFollowsTheService)
{
    NowPlayingService& nowPlaying = *fixture.services()->nowPlaying();
    {
        PageWindow window(QStringLiteral("tools/information/NowPlayingView.qml"),
                          {{"nowPlaying", QVariant::fromValue(&nowPlaying)}});
        ASSERT_TRUE(window.page());
        EXPECT_TRUE(shown(window, "nowPlayingEmpty"));
        EXPECT_EQ(text(window, "emptyStateTitle"), "Nothing is playing");

        fixture.setTrack(QVariantMap{{"title", "<b>Not bold</b>"}, {"artist", "Band"}, {"isPlaying", true},
                                     {"duration", 200}});
        EXPECT_FALSE(shown(window, "nowPlayingEmpty"));
        EXPECT_TRUE(shown(window, "nowPlayingPlayer"));
        EXPECT_EQ(text(window, "trackTitle"), "<b>Not bold</b>");
        EXPECT_EQ(window.item("trackTitle")->property("textFormat").toInt(), Qt::PlainText);
        EXPECT_TRUE(shown(window, "trackArtist"));
        EXPECT_FALSE(shown(window, "trackAlbum"));
        EXPECT_TRUE(shown(window, "artworkPlaceholder"));
        EXPECT_EQ(text(window, "totalLabel"), "03:20");

        // A track kept from before the service gave up still shows; without one, the message does.
        fixture.giveUpNowPlaying();
        EXPECT_TRUE(shown(window, "nowPlayingPlayer"));
        nowPlaying.stop();
        EXPECT_EQ(text(window, "emptyStateTitle"), "Now Playing isn't available");
    }
}

TEST_F(InformationPagesUi, SystemSamplesWhileOnScreenAndShowsTheBatteryOnlyWhereThereIsOne)
{
    SystemService& system = *fixture.services()->system();
    fixture.platform.host.ticks = CPUTicks{0, 0, 0, 0};
    fixture.platform.host.memoryUsage = MemoryUsage{4'000'000'000, 16'000'000'000};
    fixture.platform.host.capacity = {100'000'000'000, 400'000'000'000};
    {
        PageWindow window(QStringLiteral("tools/information/SystemView.qml"), {{"system", QVariant::fromValue(&system)}},
                          {608, 186});
        ASSERT_TRUE(window.page());
        EXPECT_TRUE(system.isSampling());
        EXPECT_EQ(text(window, "memoryValue"), "25%");
        EXPECT_EQ(text(window, "memoryDetail"), "4.0 GB of 16.0 GB");
        EXPECT_EQ(text(window, "diskDetail"), "300 GB free");
        EXPECT_EQ(window.item("batteryCard"), nullptr);

        fixture.platform.host.ticks = CPUTicks{424, 0, 576, 0};
        fixture.scheduler.advance(1);
        EXPECT_EQ(text(window, "cpuValue"), "42%");

        fixture.platform.power.reading = BatteryReading{0.76, true, true, 125};
        fixture.scheduler.advance(30);
        QCoreApplication::processEvents();
        ASSERT_NE(window.item("batteryCard"), nullptr);
        EXPECT_EQ(text(window, "batteryValue"), "76%");
        EXPECT_EQ(text(window, "batteryStatus"), "2:05 to full");
    }
    EXPECT_FALSE(system.isSampling()) << "no page, no sampling";
}

TEST_F(InformationPagesUi, MirrorRunsTheCameraOnlyWhileOnScreen)
{
    FakeCamera& camera = fixture.platform.cameraDevice;
    camera.reportsAtOnce = true;
    CameraService& service = *fixture.services()->camera();
    {
        PageWindow window(QStringLiteral("tools/information/MirrorView.qml"),
                          {{"camera", QVariant::fromValue(&service)}, {"vm", QVariant::fromValue(fixture.vm())}},
                          {608, 210});
        ASSERT_TRUE(window.page());
        EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
        EXPECT_TRUE(service.isLive());
        EXPECT_TRUE(shown(window, "mirrorPreview"));
        EXPECT_EQ(window.item("mirrorPreview")->width(), 260);

        // Flip: the picture turns; expanding lets it fill the page.
        EXPECT_TRUE(window.click("flipButton"));
        EXPECT_FALSE(service.isMirrored());
        fixture.vm()->setExpanded(true);
        EXPECT_EQ(window.item("mirrorPreview")->width(), 608);
    }
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start", "stop"}));
    EXPECT_FALSE(service.isLive());
}

TEST_F(InformationPagesUi, MirrorExplainsWhatKeepsThePictureAway)
{
    FakeCamera& camera = fixture.platform.cameraDevice;
    CameraService& service = *fixture.services()->camera();
    camera.present = false;
    service.refreshAccess();
    PageWindow window(QStringLiteral("tools/information/MirrorView.qml"),
                      {{"camera", QVariant::fromValue(&service)}, {"vm", QVariant::fromValue(fixture.vm())}});
    ASSERT_TRUE(window.page());
    EXPECT_FALSE(shown(window, "mirrorPreview"));
    EXPECT_EQ(text(window, "emptyStateTitle"), "No camera found");
    EXPECT_TRUE(camera.calls.isEmpty()) << "never started without a camera";

    // Denied: "Check Again" starts once access was granted meanwhile.
    camera.present = true;
    camera.permission = Camera::Authorization::denied;
    service.refreshAccess();
    EXPECT_EQ(text(window, "emptyStateTitle"), "Camera access is off");
    EXPECT_TRUE(window.click("mirrorAction_openSettings"));
    EXPECT_EQ(camera.calls, QStringList{"openSettings"});
    camera.calls.clear();
    camera.permission = Camera::Authorization::granted;
    EXPECT_TRUE(window.click("mirrorAction_checkAgain"));
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
    EXPECT_TRUE(shown(window, "mirrorPreview"));
}
