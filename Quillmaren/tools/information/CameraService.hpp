#pragma once

#include <QObject>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class Camera;

// The camera for the mirror page: the permission as the page presents it, the mirror flag and
// whether the picture is live. Only the mirror page drives it: `start` when the page shows (and
// whenever the application becomes active while it shows), `stop` when it goes.
//
// The session is configured on the first start with access granted, and again on a later start
// when that configuration added no camera input (a camera that was busy or unplugged) or the input
// was lost since. `isLive` becomes true only when the session reports that it runs, and false at
// once on `stop`. `isMirrored` is true at every launch and never stored. Main thread only; the
// camera does its slow work without blocking it.
class CameraService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY isLiveChanged)

public:
    enum class Access {
        notDetermined, // nobody was asked yet
        granted,
        denied,        // the camera exists but may not be used
        noCamera,      // there is none (shown only when access is not denied)
    };
    Q_ENUM(Access)

    // `camera` outlives the service. Reads the permission at once.
    explicit CameraService(Camera& camera, QObject* parent = nullptr);

    Access access() const { return m_access; }
    bool isMirrored() const { return m_mirrored; }
    bool isLive() const { return m_live; }
    bool isConfigured() const { return m_configured; }

    // Reads the permission and whether a camera exists again.
    Q_INVOKABLE void refreshAccess();
    // Asks for access; once answered, reads the permission again and starts when it is granted.
    Q_INVOKABLE void requestAccess();
    // With access granted: configures the session when needed and starts it.
    Q_INVOKABLE void start();
    // Marks the picture not live and stops the session; safe when it is not running.
    Q_INVOKABLE void stop();
    // Flips the picture (always announced).
    Q_INVOKABLE void toggleMirrored();
    // Shows the session's frames in `sink` (a view's video sink); null for nowhere.
    Q_INVOKABLE void attachPreview(QVideoSink* sink);

signals:
    void accessChanged();
    void isMirroredChanged();
    void isLiveChanged();

private:
    void setAccess(Access access);
    void setLive(bool live);

    Camera& m_camera;
    Access m_access = Access::notDetermined;
    bool m_mirrored = true;
    bool m_live = false;
    bool m_configured = false;
};
