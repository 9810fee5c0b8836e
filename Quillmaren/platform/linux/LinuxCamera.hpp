#pragma once

#include "platform/Camera.hpp"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVideoSink>

#include <memory>
#include <optional>

class QCamera;
class QMediaCaptureSession;

// The camera on Linux: Qt Multimedia's default video input in a capture session.
//
// Nobody is asked for access. It is granted when the camera's device node can be opened and
// denied when a video device node exists that this user may not open (typically someone not in
// the "video" group); a machine without any /dev/video* node has no camera, and Qt Multimedia is
// not even asked then. The access check opens the device nodes in its job, off the main thread;
// the list of cameras is read when the job is made, on the main thread, where Qt Multimedia
// lives. The camera settings are the desktop's settings program (GNOME's privacy page, KDE's or
// Xfce's settings), where one is installed.
class LinuxCamera final : public Camera {
    Q_OBJECT

public:
    // `devices` is where the video device nodes are looked for.
    explicit LinuxCamera(const QString& devices = QStringLiteral("/dev"), QObject* parent = nullptr);
    ~LinuxCamera() override;

    std::function<Availability()> accessCheck() override;
    void requestAccess(std::function<void(bool granted)> done) override;
    bool openSettings() override;
    bool hasSettings() const override;
    bool configure() override;
    bool isRunning() const override;
    void startRunning() override;
    void stopRunning() override;
    void setPreview(QVideoSink* sink) override;

    // The errno of opening a device node for reading and writing, or 0 when it opened.
    static int openError(const QString& node);
    // The access the probes allow: the default camera's node decides when there is one, else any
    // node this user may not open means denied.
    static Authorization decide(std::optional<int> defaultCameraError, const QList<int>& nodeErrors);

private:
    QStringList videoNodes() const;
    bool hasDevice() const;

    QString m_devices;
    // Made on the first configuration: a machine without a camera never loads a media backend.
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    QPointer<QVideoSink> m_preview;
    bool m_running = false;
    mutable std::optional<bool> m_hasSettings;
};
