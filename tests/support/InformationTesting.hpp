#pragma once

#include "FakePlatform.hpp"
#include "ManualScheduler.hpp"

#include <QObject>
#include <QSize>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class AppServices;
class CameraService;
class FakeNotchServices;
class NotchViewModel;
class NowPlayingService;
class SystemService;
class UserDefaults;
class TestRestartPrompt;

// A real services container over fake platform facilities, for the information pages in ui tests
// and the gallery (QML type "TestServices" of module "QuillmarenTesting" 1.0): the test or page
// puts the now-playing service, the system sampler and the camera into the state it wants to show.
// Time is virtual: nothing moves unless the test moves it.
class TestServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppServices* services READ services CONSTANT)
    Q_PROPERTY(NotchViewModel* vm READ vm CONSTANT)
    Q_PROPERTY(NowPlayingService* nowPlaying READ nowPlaying CONSTANT)
    Q_PROPERTY(SystemService* system READ system CONSTANT)
    Q_PROPERTY(CameraService* camera READ camera CONSTANT)
    Q_MOC_INCLUDE("shell/AppServices.hpp")
    Q_MOC_INCLUDE("notch/NotchViewModel.hpp")

public:
    explicit TestServices(QObject* parent = nullptr);
    ~TestServices() override;

    AppServices* services() const { return m_services.get(); }
    NotchViewModel* vm() const { return m_vm.get(); }
    NowPlayingService* nowPlaying() const;
    SystemService* system() const;
    CameraService* camera() const;

    FakePlatform platform;
    ManualScheduler scheduler;

    // Now playing: a track from {title, artist, album, bundleIdentifier, playing, elapsed,
    // duration (seconds), artwork (true: a generated cover)}, as the adapter would report it now.
    Q_INVOKABLE void playTrack(const QVariantMap& track);
    // The adapter keeps failing: the service gives up.
    Q_INVOKABLE void giveUpNowPlaying();

    // The system sampler after a minute of readings: {cpu: [loads], memoryUsed, memoryTotal,
    // diskUsed, diskTotal (bytes), down: [bytes per second], up, battery: {fraction, charging,
    // onAC, minutes} or nothing}.
    Q_INVOKABLE void sampleSystem(const QVariantMap& readings);

    // The camera: {permission: "granted", "denied" or "notDetermined", present, live (reports that
    // it runs as soon as it starts)}; reads the access again.
    Q_INVOKABLE void setCamera(const QVariantMap& camera);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<TestRestartPrompt> m_prompt;
    std::unique_ptr<FakeNotchServices> m_notchServices;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<NotchViewModel> m_vm;
};

// Registers TestServices with QML (once).
void registerInformationTestingTypes();

class QQuickItem;
class QQuickWindow;
class QQmlEngine;

// A page of the application's QML module (by its path inside the module, "tools/information/
// SystemView.qml") built with its required properties and shown in a window of its own, for ui
// tests. Fails the test on a QML error.
class PageWindow {
public:
    PageWindow(const QString& path, const QVariantMap& properties, QSize size = {608, 210});
    ~PageWindow();

    QQuickItem* page() const { return m_page; }
    QQuickWindow& window() const { return *m_window; }
    // The page's item named `name`, or null.
    QQuickItem* item(const char* name) const;
    // Clicks the middle of the named item; false when there is none.
    bool click(const char* name);
    // Ends the page, as when it leaves the screen.
    void close();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_page = nullptr;
};
