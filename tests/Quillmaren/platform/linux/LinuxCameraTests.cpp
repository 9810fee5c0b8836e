#include "InlineWorkQueue.hpp"
#include "platform/linux/LinuxCamera.hpp"
#include "tools/information/CameraService.hpp"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cerrno>

using Authorization = Camera::Authorization;

TEST(LinuxCamera, AccessFollowsWhatTheDeviceNodesAllow)
{
    const struct {
        const char* name;
        std::optional<int> defaultCamera;
        QList<int> nodes;
        Authorization expected;
    } cases[] = {
        {"no camera, no nodes", std::nullopt, {}, Authorization::granted},
        {"the camera opens", 0, {0}, Authorization::granted},
        {"the camera is busy", EBUSY, {EBUSY}, Authorization::granted},
        {"the camera is not ours", EACCES, {EACCES}, Authorization::denied},
        {"not permitted", EPERM, {EPERM}, Authorization::denied},
        {"a node we may not open, hidden from the camera list", std::nullopt, {ENOENT, EACCES}, Authorization::denied},
        {"the default camera decides", 0, {EACCES, 0}, Authorization::granted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinuxCamera::decide(c.defaultCamera, c.nodes), c.expected);
    }
    QTemporaryDir folder;
    EXPECT_EQ(LinuxCamera::openError(folder.filePath(QStringLiteral("video0"))), ENOENT);
}

TEST(LinuxCamera, AMachineWithoutVideoDevicesHasNoCamera)
{
    QTemporaryDir devices; // no video nodes at all
    LinuxCamera camera(devices.path());
    EXPECT_EQ(camera.accessCheck()(), (Camera::Availability{Authorization::granted, false}));
    EXPECT_FALSE(camera.configure());
    InlineWorkQueue queue;
    CameraService service(camera, &queue);
    EXPECT_EQ(service.access(), CameraService::Access::noCamera);
    service.start();
    EXPECT_FALSE(camera.isRunning());
}

TEST(LinuxCamera, ARealCameraStartsAndStops)
{
    if (QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has no video device (a v4l2loopback device would do)";
    LinuxCamera camera;
    if (camera.accessCheck()() != Camera::Availability{Authorization::granted, true})
        GTEST_SKIP() << "the video device is not usable here";
    QVideoSink sink;
    camera.setPreview(&sink);
    ASSERT_TRUE(camera.configure());
    QSignalSpy started(&camera, &Camera::didStartRunning);
    camera.startRunning();
    EXPECT_TRUE(started.count() > 0 || started.wait(10000));
    QSignalSpy stopped(&camera, &Camera::didStopRunning);
    camera.stopRunning();
    EXPECT_TRUE(stopped.count() > 0 || stopped.wait(10000));
}
