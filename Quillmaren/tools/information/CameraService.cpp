#include "tools/information/CameraService.hpp"

#include "platform/Camera.hpp"

#include <QPointer>

CameraService::CameraService(Camera& camera, QObject* parent) : QObject(parent), m_camera(camera)
{
    refreshAccess();
    connect(&m_camera, &Camera::didStartRunning, this, [this] { setLive(true); });
    connect(&m_camera, &Camera::didStopRunning, this, [this] { setLive(false); });
    connect(&m_camera, &Camera::inputLost, this, [this] { m_configured = false; });
}

void CameraService::refreshAccess()
{
    switch (m_camera.authorization()) {
    case Camera::Authorization::notDetermined:
        setAccess(Access::notDetermined);
        break;
    case Camera::Authorization::granted:
        setAccess(Access::granted);
        break;
    case Camera::Authorization::denied:
        setAccess(Access::denied);
        break;
    }
    // A missing camera hides "not asked" and "granted"; "denied" always shows as such.
    if (m_access != Access::denied && !m_camera.hasDevice())
        setAccess(Access::noCamera);
}

void CameraService::requestAccess()
{
    QPointer<CameraService> self(this);
    m_camera.requestAccess([self](bool) {
        if (!self)
            return;
        self->refreshAccess();
        if (self->m_access == Access::granted)
            self->start();
    });
}

void CameraService::start()
{
    refreshAccess();
    if (m_access != Access::granted)
        return;
    if (!m_configured)
        m_configured = m_camera.configure();
    if (!m_camera.isRunning())
        m_camera.startRunning();
}

void CameraService::stop()
{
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
