#include "tools/information/CameraService.hpp"

#include "storage/Places.hpp"
#include "platform/WorkQueue.hpp"

#include <QPointer>

CameraService::CameraService(Camera& camera, WorkQueue* queue, QObject* parent)
    : QObject(parent),
      m_camera(camera),
      m_ownQueue(queue ? nullptr : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".camera"))),
      m_queue(queue ? *queue : *m_ownQueue)
{
    connect(&m_camera, &Camera::didStartRunning, this, [this] { setLive(true); });
    connect(&m_camera, &Camera::didStopRunning, this, [this] { setLive(false); });
    connect(&m_camera, &Camera::inputLost, this, [this] { m_configured = false; });
    refreshAccess();
}

CameraService::~CameraService() = default;

bool CameraService::hasSettings() const
{
    return m_camera.hasSettings();
}

void CameraService::refreshAccess()
{
    // Answers come back in the order they were asked for; each one stands until the next.
    m_queue.run(this, m_camera.accessCheck(), [this](Camera::Availability availability) { apply(availability); });
}

void CameraService::apply(Camera::Availability availability)
{
    const bool wasKnown = m_accessKnown;
    m_accessKnown = true;
    Access access = Access::denied;
    switch (availability.authorization) {
    case Camera::Authorization::notDetermined:
        access = Access::notDetermined;
        break;
    case Camera::Authorization::granted:
        access = Access::granted;
        break;
    case Camera::Authorization::denied:
        access = Access::denied;
        break;
    }
    // A missing camera hides "not asked" and "granted"; "denied" always shows as such.
    if (access != Access::denied && !availability.hasDevice)
        access = Access::noCamera;
    if (access != m_access)
        setAccess(access);
    else if (!wasKnown)
        emit accessChanged();
    if (m_wanted && m_access == Access::granted)
        startSession();
}

void CameraService::requestAccess()
{
    QPointer<CameraService> self(this);
    m_camera.requestAccess([self](bool) {
        // Read again: the answer's own flag is not what decides.
        if (self)
            self->start();
    });
}

void CameraService::start()
{
    m_wanted = true;
    refreshAccess();
}

void CameraService::startSession()
{
    if (!m_configured)
        m_configured = m_camera.configure();
    if (!m_camera.isRunning())
        m_camera.startRunning();
}

void CameraService::openSettings()
{
    m_camera.openSettings();
}

void CameraService::stop()
{
    m_wanted = false;
    setLive(false);
    if (m_camera.isRunning())
        m_camera.stopRunning();
}

void CameraService::toggleMirrored()
{
    m_mirrored = !m_mirrored;
    emit isMirroredChanged();
}

void CameraService::attachPreview(QVideoSink* sink)
{
    m_camera.setPreview(sink);
}

void CameraService::setAccess(Access access)
{
    if (access == m_access)
        return;
    m_access = access;
    emit accessChanged();
}

void CameraService::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    emit isLiveChanged();
}
