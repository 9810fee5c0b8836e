#pragma once

#include <QObject>

#include <functional>

class QVideoSink;

// The machine's camera, for the mirror: whether it may be used, and one capture session that
// feeds a preview. Everything runs on the main thread, in the order it is called; starting and
// stopping return at once, and the session reports through `didStartRunning` and
// `didStopRunning` once it has.
class Camera : public QObject {
    Q_OBJECT

public:
    enum class Authorization { notDetermined, granted, denied };

    using QObject::QObject;

    // Whether this user may use the camera. Where the system asks nobody, never notDetermined.
    virtual Authorization authorization() = 0;
    // Asks the user for access where the system does; `done` runs later on the main thread with
    // the answer.
    virtual void requestAccess(std::function<void(bool granted)> done) = 0;
    // Whether there is a default camera.
    virtual bool hasDevice() = 0;

    // Prepares the session: a picture near 640 × 480 from the default camera. True when the
    // camera's input was added; false leaves the session without one.
    virtual bool configure() = 0;
    // Started and not stopped or failed since: running, or on its way.
    virtual bool isRunning() const = 0;
    virtual void startRunning() = 0;
    virtual void stopRunning() = 0;
    // Where the session's frames go; null for nowhere.
    virtual void setPreview(QVideoSink* sink) = 0;

signals:
    void didStartRunning();
    void didStopRunning();
    // The input went away after it was added (the camera was unplugged, or another program holds
    // it): the next start has to configure again.
    void inputLost();
};
