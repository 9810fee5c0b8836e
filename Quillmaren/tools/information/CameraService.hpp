#pragma once

#include "platform/Camera.hpp"

#include <QObject>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <memory>

class WorkQueue;

// The camera for the mirror page: the permission as the page presents it, the mirror flag and
// whether the picture is live. Only the mirror page drives it: `start` when the page shows (and
// whenever the application becomes active while it shows), `stop` when it goes.
//
// The session is configured on the first start with access granted, and again on a later start
// when that configuration added no camera input (a camera that was busy or unplugged) or the input
// was lost since. `isLive` becomes true only when the session reports that it runs, and false at
// once on `stop`. `isMirrored` is true at every launch and never stored. Main thread only; the
// camera does its slow work without blocking it.
//
// Reading the permission and whether a camera exists may wait on the devices, so it runs on a
// work queue: `access` follows when the answer is back, and a start that is still wanted then
// (no stop came in between) starts the session. Until the first answer `accessKnown` is false.
class CameraService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY isLiveChanged)
    Q_PROPERTY(bool accessKnown READ accessKnown NOTIFY accessChanged)
    // Whether the desktop has settings where camera access is granted.
    Q_PROPERTY(bool hasSettings READ hasSettings CONSTANT)

public:
    enum class Access {
        notDetermined, // nobody was asked yet
        granted,
        denied,        // the camera exists but may not be used
        noCamera,      // there is none (shown only when access is not denied)
    };
    Q_ENUM(Access)

    // `camera` and `queue` outlive the service; without a queue the service makes its own.
    // Starts reading the permission at once.
    explicit CameraService(Camera& camera, WorkQueue* queue = nullptr, QObject* parent = nullptr);
    ~CameraService() override;

    Access access() const { return m_access; }
    bool accessKnown() const { return m_accessKnown; }
    bool hasSettings() const;
    bool isMirrored() const { return m_mirrored; }
    bool isLive() const { return m_live; }
    bool isConfigured() const { return m_configured; }

    // Reads the permission and whether a camera exists again.
    Q_INVOKABLE void refreshAccess();
    // Asks for access; once answered, reads the permission again and starts when it is granted.
    Q_INVOKABLE void requestAccess();
    // Reads the permission again; with access granted, configures the session when needed and
    // starts it.
    Q_INVOKABLE void start();
    // Marks the picture not live and stops the session; safe when it is not running.
    Q_INVOKABLE void stop();
    // Shows the desktop's camera settings.
    Q_INVOKABLE void openSettings();
    // Flips the picture (always announced).
    Q_INVOKABLE void toggleMirrored();
    // Shows the session's frames in `sink` (a view's video sink); null for nowhere.
    Q_INVOKABLE void attachPreview(QVideoSink* sink);

signals:
    void accessChanged();
    void isMirroredChanged();
    void isLiveChanged();

private:
    void apply(Camera::Availability availability);
    void setAccess(Access access);
    void setLive(bool live);
    void startSession();

    Camera& m_camera;
    std::unique_ptr<WorkQueue> m_ownQueue;
    WorkQueue& m_queue;
    Access m_access = Access::notDetermined;
    bool m_accessKnown = false;
    // A start waits for its access check: whether it still should run the session then.
    bool m_wanted = false;
    bool m_mirrored = true;
    bool m_live = false;
    bool m_configured = false;
};
