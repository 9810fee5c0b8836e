#include "FakeCamera.hpp"
#include "InlineWorkQueue.hpp"
#include "tools/information/CameraService.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Access = CameraService::Access;
using Authorization = Camera::Authorization;

TEST(CameraService, AccessAsThePageShowsIt)
{
    const struct {
        Authorization permission;
        bool present;
        Access access;
    } cases[] = {
        {Authorization::notDetermined, true, Access::notDetermined},
        {Authorization::notDetermined, false, Access::noCamera}, // before anybody was asked
        {Authorization::granted, true, Access::granted},
        {Authorization::granted, false, Access::noCamera},
        {Authorization::denied, true, Access::denied},
        {Authorization::denied, false, Access::denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.permission) << c.present);
        InlineWorkQueue queue;
        FakeCamera camera;
        camera.permission = c.permission;
        camera.present = c.present;
        CameraService service(camera, &queue);
        EXPECT_EQ(service.access(), c.access);
        EXPECT_TRUE(camera.calls.isEmpty()) << "creating the service touches no session";
    }
}

TEST(CameraService, StartConfiguresOnceAndStartsTheSession)
{
    InlineWorkQueue queue;
    FakeCamera camera;
    CameraService service(camera, &queue);
    QSignalSpy live(&service, &CameraService::isLiveChanged);
    service.start();
    service.start();
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
    EXPECT_FALSE(service.isLive()) << "live only once the session says so";

    camera.reportStarted();
    EXPECT_TRUE(service.isLive());

    // Stopped and started again at once: running, without configuring again.
    service.stop();
    EXPECT_FALSE(service.isLive());
    service.start();
    EXPECT_TRUE(camera.isRunning());
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start", "stop", "start"}));
    camera.reportStarted();
    EXPECT_TRUE(service.isLive());
    EXPECT_EQ(live.count(), 3);

    // Stopping a stopped camera is harmless.
    service.stop();
    service.stop();
    EXPECT_EQ(camera.calls.count("stop"), 2);
}

TEST(CameraService, LeavingThePageWhileStartingStopsItAndReturningStartsItWithoutConfiguring)
{
    InlineWorkQueue queue;
    FakeCamera camera;
    CameraService service(camera, &queue);
    service.start();
    service.stop(); // before the camera came up
    EXPECT_FALSE(camera.isRunning());
    service.start();
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start", "stop", "start"}));
}

TEST(CameraService, AConfigurationWithoutInputIsTriedAgainOnTheNextStart)
{
    InlineWorkQueue queue;
    FakeCamera camera;
    camera.configureAddsInput = false; // busy or unplugged
    CameraService service(camera, &queue);
    service.start();
    EXPECT_FALSE(service.isConfigured());
    service.stop();
    camera.configureAddsInput = true;
    service.start();
    EXPECT_TRUE(service.isConfigured());
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start", "stop", "configure", "start"}));

    // The input goes away while running: the next start sets up again.
    camera.reportStarted();
    camera.loseInput();
    EXPECT_FALSE(service.isLive());
    camera.calls.clear();
    service.start();
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
}

TEST(CameraService, NothingStartsWithoutAccessAndAStartReadsThePermissionAgain)
{
    InlineWorkQueue queue;
    FakeCamera camera;
    camera.permission = Authorization::denied;
    CameraService service(camera, &queue);
    service.start();
    EXPECT_TRUE(camera.calls.isEmpty());

    // Granted meanwhile ("Check Again"): the start starts.
    camera.permission = Authorization::granted;
    service.start();
    EXPECT_EQ(service.access(), Access::granted);
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));

    // Revoked while the page shows: the next activation shows it.
    camera.permission = Authorization::denied;
    service.start();
    EXPECT_EQ(service.access(), Access::denied);
}

TEST(CameraService, AnAnsweredRequestStartsOnlyWhenAllowed)
{
    for (bool allow : {true, false}) {
        SCOPED_TRACE(allow);
        InlineWorkQueue queue;
        FakeCamera camera;
        camera.permission = Authorization::notDetermined;
        camera.grantsWhenAsked = allow;
        CameraService service(camera, &queue);
        service.requestAccess();
        EXPECT_EQ(camera.calls, QStringList{"requestAccess"});
        camera.answer();
        EXPECT_EQ(service.access(), allow ? Access::granted : Access::denied);
        EXPECT_EQ(camera.isRunning(), allow);
    }
}

TEST(CameraService, TheMirrorFlagStartsOnAndEveryFlipIsAnnounced)
{
    InlineWorkQueue queue;
    FakeCamera camera;
    CameraService service(camera, &queue);
    EXPECT_TRUE(service.isMirrored());
    QSignalSpy flips(&service, &CameraService::isMirroredChanged);
    service.toggleMirrored();
    EXPECT_FALSE(service.isMirrored());
    service.toggleMirrored();
    EXPECT_TRUE(service.isMirrored());
    EXPECT_EQ(flips.count(), 2);
}

TEST(CameraService, TheDevicesAreLookedAtOffTheCallersStackAndAStopBeforeTheAnswerWins)
{
    InlineWorkQueue queue;
    queue.held = true;
    FakeCamera camera;
    CameraService service(camera, &queue);
    EXPECT_FALSE(service.accessKnown());
    EXPECT_EQ(queue.waiting(), 1);
    queue.runAll();
    EXPECT_TRUE(service.accessKnown());
    EXPECT_EQ(service.access(), Access::granted);

    // The page goes before the check of its start came back: the session never starts.
    service.start();
    service.stop();
    queue.runAll();
    EXPECT_FALSE(camera.isRunning());
    EXPECT_FALSE(camera.calls.contains("start"));

    // A start that is still wanted starts once the answer is back.
    service.start();
    EXPECT_TRUE(camera.calls.isEmpty());
    queue.runAll();
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
}

TEST(CameraService, TheSettingsAreTheDesktops)
{
    InlineWorkQueue queue;
    FakeCamera camera;
    CameraService service(camera, &queue);
    EXPECT_TRUE(service.hasSettings());
    service.openSettings();
    EXPECT_EQ(camera.calls, QStringList{"openSettings"});
    camera.settings = false;
    EXPECT_FALSE(service.hasSettings());
}
