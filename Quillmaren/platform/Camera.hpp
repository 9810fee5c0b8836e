#pragma once

#include <QObject>

#include <functional>

class QVideoSink;

// The machine's camera, for the mirror: whether it may be used, and one capture session that
// feeds a preview. Everything runs on the main thread, in the order it is called, except the
// access check's job; starting and stopping return at once, and the session reports through
// `didStartRunning` and `didStopRunning` once it has.
class Camera : public QObject {
    Q_OBJECT

public:
    enum class Authorization { notDetermined, granted, denied };
    struct Availability {
        // Whether this user may use the camera. Where the system asks nobody, never notDetermined.
        Authorization authorization = Authorization::notDetermined;
        // Whether there is a default camera.
        bool hasDevice = false;

        friend bool operator==(const Availability&, const Availability&) = default;
    };

    using QObject::QObject;

    // Made on the main thread: a job that finds out whether the camera may be used and whether
    // there is one. Finding out may wait on the devices, so the job is meant for a background
    // queue; it touches nothing but what it was made with.
    virtual std::function<Availability()> accessCheck() = 0;
    // Asks the user for access where the system does; `done` runs later on the main thread with
    // the answer.
    virtual void requestAccess(std::function<void(bool granted)> done) = 0;
    // Shows the desktop's settings where camera access is granted; false where it has none.
    virtual bool openSettings() = 0;
    // Whether openSettings has anywhere to go.
    virtual bool hasSettings() const = 0;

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
