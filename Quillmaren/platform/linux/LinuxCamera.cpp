#include "platform/linux/LinuxCamera.hpp"

#include <QCamera>
#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMetaObject>
#include <QPointer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The medium preset: a picture near 640 × 480, at no more than 30 frames a second where the camera
// offers that.
QCameraFormat mediumFormat(const QCameraDevice& device)
{
    QCameraFormat best;
    int bestScore = 0;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        int score = std::abs(size.width() - 640) + std::abs(size.height() - 480);
        if (format.maxFrameRate() < 15 || format.minFrameRate() > 30)
            score += 10000;
        if (best.isNull() || score < bestScore) {
            best = format;
            bestScore = score;
        }
    }
    return best;
}

bool isPermissionError(int error)
{
    return error == EACCES || error == EPERM;
}

} // namespace

LinuxCamera::LinuxCamera(const QString& devices, QObject* parent) : Camera(parent), m_devices(devices) {}

LinuxCamera::~LinuxCamera()
{
    if (m_session)
        m_session->setCamera(nullptr);
}

int LinuxCamera::openError(const QString& node)
{
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

Camera::Authorization LinuxCamera::decide(std::optional<int> defaultCameraError, const QList<int>& nodeErrors)
{
    if (defaultCameraError)
        return isPermissionError(*defaultCameraError) ? Authorization::denied : Authorization::granted;
    for (int error : nodeErrors) {
        if (isPermissionError(error))
            return Authorization::denied;
    }
    return Authorization::granted;
}

QStringList LinuxCamera::videoNodes() const
{
    QStringList nodes;
    const QDir folder(m_devices);
    for (const QString& name : folder.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files, QDir::Name))
        nodes << folder.filePath(name);
    return nodes;
}

QString LinuxCamera::defaultCameraNode() const
{
    // The video backends name a camera by its device node.
    const QString id = QString::fromUtf8(QMediaDevices::defaultVideoInput().id());
    return id.startsWith(u'/') ? id : QString();
}

Camera::Authorization LinuxCamera::authorization()
{
    const QStringList nodes = videoNodes();
    if (nodes.isEmpty())
        return Authorization::granted;
    QList<int> errors;
    for (const QString& node : nodes)
        errors << openError(node);
    std::optional<int> defaultError;
    const QString node = defaultCameraNode();
    if (!node.isEmpty())
        defaultError = openError(node);
    else if (hasDevice())
        defaultError = 0; // a camera that is no device node: nothing to refuse us
    return decide(defaultError, errors);
}

void LinuxCamera::requestAccess(std::function<void(bool granted)> done)
{
    // There is nobody to ask: the answer is what the device allows, given on a later turn.
    QPointer<LinuxCamera> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, done = std::move(done)] {
            if (self)
                done(self->authorization() == Authorization::granted);
        },
        Qt::QueuedConnection);
}

bool LinuxCamera::hasDevice()
{
    if (videoNodes().isEmpty())
        return false;
    return !QMediaDevices::defaultVideoInput().isNull();
}

bool LinuxCamera::configure()
{
    m_running = false;
    if (m_session)
        m_session->setCamera(nullptr);
    m_camera.reset();
    if (!hasDevice())
        return false;
    if (!m_session) {
        m_session = std::make_unique<QMediaCaptureSession>();
        m_session->setVideoSink(m_preview);
    }
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    m_camera = std::make_unique<QCamera>(device);
    const QCameraFormat format = mediumFormat(device);
    if (!format.isNull())
        m_camera->setCameraFormat(format);
    connect(m_camera.get(), &QCamera::activeChanged, this, [this](bool active) {
        if (active)
            emit didStartRunning();
        else
            emit didStopRunning();
    });
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error) {
        if (error == QCamera::NoError)
            return;
        // A camera that is busy or gone: drop it, so that the next start sets up again.
        QCamera* camera = m_camera.release();
        m_running = false;
        m_session->setCamera(nullptr);
        camera->deleteLater();
        emit didStopRunning();
        emit inputLost();
    });
    m_session->setCamera(m_camera.get());
    return true;
}

bool LinuxCamera::isRunning() const
{
    return m_running;
}

void LinuxCamera::startRunning()
{
    if (!m_camera)
        return;
    m_running = true;
    m_camera->start();
}

void LinuxCamera::stopRunning()
{
    m_running = false;
    if (m_camera)
        m_camera->stop();
}

void LinuxCamera::setPreview(QVideoSink* sink)
{
    m_preview = sink;
    if (m_session)
        m_session->setVideoSink(sink);
}
