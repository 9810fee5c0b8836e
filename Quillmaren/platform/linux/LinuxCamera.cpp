#include "platform/linux/LinuxCamera.hpp"

#include <QCamera>
#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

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

std::function<Camera::Availability()> LinuxCamera::accessCheck()
{
    const QStringList nodes = videoNodes();
    if (nodes.isEmpty())
        return [] { return Availability{Authorization::granted, false}; };
    // The video backends name a camera by its device node.
    const QCameraDevice input = QMediaDevices::defaultVideoInput();
    const QString id = QString::fromUtf8(input.id());
    const QString defaultNode = id.startsWith(u'/') ? id : QString();
    const bool hasCamera = !input.isNull();
    return [nodes, defaultNode, hasCamera] {
        QList<int> errors;
        for (const QString& node : nodes)
            errors << openError(node);
        std::optional<int> defaultError;
        if (!defaultNode.isEmpty())
            defaultError = openError(defaultNode);
        else if (hasCamera)
            defaultError = 0; // a camera that is no device node: nothing to refuse us
        return Availability{decide(defaultError, errors), hasCamera};
    };
}

void LinuxCamera::requestAccess(std::function<void(bool granted)> done)
{
    // There is nobody to ask: what the device allows is the answer, which the caller reads with
    // the next access check. It comes on a later turn, as an answer would.
    QPointer<LinuxCamera> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, done = std::move(done)] {
            if (self)
                done(true);
        },
        Qt::QueuedConnection);
}

namespace {

struct SettingsProgram {
    const char* name;
    QStringList arguments;
};

// The desktops' settings programs, each opened where camera access is kept, if it has a page
// for that.
const SettingsProgram settingsPrograms[] = {
    {"gnome-control-center", {QStringLiteral("privacy")}},
    {"systemsettings", {}},
    {"xfce4-settings-manager", {}},
};

std::optional<std::pair<QString, QStringList>> settingsProgram()
{
    for (const SettingsProgram& program : settingsPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program.name));
        if (!path.isEmpty())
            return std::pair(path, program.arguments);
    }
    return std::nullopt;
}

} // namespace

bool LinuxCamera::hasSettings() const
{
    // Looked up once: the page asks each time its explanation is worked out.
    if (!m_hasSettings)
        m_hasSettings = settingsProgram().has_value();
    return *m_hasSettings;
}

bool LinuxCamera::openSettings()
{
    const auto program = settingsProgram();
    if (!program)
        return false;
    QProcess process;
    process.setProgram(program->first);
    process.setArguments(program->second);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool LinuxCamera::hasDevice() const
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
    QCamera* made = m_camera.get();
    connect(made, &QCamera::errorOccurred, this, [this, made](QCamera::Error error) {
        // Only the camera of the current configuration is dropped, and only once: a second error
        // of the same camera, or an error of one that a newer configuration replaced, finds it
        // already gone.
        if (error == QCamera::NoError || m_camera.get() != made)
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
