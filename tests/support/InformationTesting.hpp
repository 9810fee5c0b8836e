#pragma once

#include "CurrencyRates.hpp"
#include "TestPanel.hpp"

#include <QSize>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// The test panel with what the information pages need to be set up (QML type "InformationPanel"
// of module "QuillmarenTesting" 1.0): the now-playing service gives up, the system sampler holds a
// minute of readings, the camera is in the state the page should show. One player ("vlc") is
// installed, with an icon. Its services are reached as `services.nowPlaying`, `services.system`
// and `services.camera`; a track is set through `track`.
class InformationPanel : public TestPanel {
    Q_OBJECT

public:
    explicit InformationPanel(QObject* parent = nullptr);

    // The adapter keeps failing: the now-playing service gives up.
    Q_INVOKABLE void giveUpNowPlaying();
    // The system sampler after one pass a second: {cpu: [loads], memoryUsed, memoryTotal, diskUsed,
    // diskTotal (bytes), down: [bytes per second], up, battery: {fraction, charging, onAC, minutes}
    // or nothing}.
    Q_INVOKABLE void sampleSystem(const QVariantMap& readings);
    // The camera: {permission: "granted", "denied" or "notDetermined", present, live (reports
    // that it runs as soon as it starts)}; the access is read again.
    Q_INVOKABLE void setCamera(const QVariantMap& camera);
};

// Registers InformationPanel with QML (once).
void registerInformationTestingTypes();

// Rates against the US dollar for as many currencies as the exchange-rate service lists (about
// 160), updated `updatedAt`: the converter's currency menus at their real length. With `count`,
// only that many of them (in the order of their codes), and always the dollar, euro, pound, yen
// and franc.
CurrencyRates everyCurrency(Date updatedAt, int count = 1000);

// A page of the application's QML module (by its path inside the module, "tools/information/
// SystemView.qml") built with its required properties and shown in a window of its own, for ui
// tests. Fails the test on a QML error.
class PageWindow {
public:
    PageWindow(const QString& path, const QVariantMap& properties, QSize size = {608, 210});
    ~PageWindow();

    QQuickItem* page() const { return m_page; }
    QQuickWindow& window() const { return *m_window; }
    // The page's item named `name` (searched in the visual tree), or null.
    QQuickItem* item(const char* name) const;
    // Clicks the middle of the named item; false when it is missing or hidden.
    bool click(const char* name);
    // Ends the page, as when it leaves the screen.
    void close();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_page = nullptr;
};
