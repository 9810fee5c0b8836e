#include "platform/linux/PositioningLocationFetcher.hpp"

#include "platform/WorkQueue.hpp"

#include <QGeoPositionInfoSource>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

namespace {

// QtPositioning's GeoClue source sets and reads GeoClue's properties with blocking D-Bus calls,
// 25 s each when GeoClue does not answer: it lives on a thread of its own, never on the main
// thread. That thread is never destroyed (a call that hangs holds it until the program ends).
QThread* positioningThread()
{
    static QThread* const thread = [] {
        auto* positions = new QThread;
        positions->setObjectName(QStringLiteral("positioning"));
        positions->start();
        WorkQueue::threadLeftRunning();
        return positions;
    }();
    return thread;
}

QGeoPositionInfoSource* desktopSource(QObject* parent)
{
    // GeoClue hands positions only to applications that name themselves (by their desktop file).
    const QVariantMap parameters{{QStringLiteral("desktopId"), QStringLiteral("org.quillmaren.Quillmaren")}};
    if (auto* source = QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), parameters, parent))
        return source;
    return QGeoPositionInfoSource::createDefaultSource(parameters, parent);
}

} // namespace

PositioningLocationFetcher::SourceFactory PositioningLocationFetcher::onItsOwnThread(SourceFactory factory)
{
    return [factory = std::move(factory)](QObject*) -> QGeoPositionInfoSource* {
        QGeoPositionInfoSource* source = factory(nullptr);
        if (source)
            source->moveToThread(positioningThread());
        return source;
    };
}

PositioningLocationFetcher::PositioningLocationFetcher(SourceFactory factory, QObject* parent)
    : LocationFetcher(parent), m_factory(factory ? std::move(factory) : onItsOwnThread(desktopSource))
{
}

PositioningLocationFetcher::~PositioningLocationFetcher()
{
    // A source on a thread of its own has no parent here: it goes on that thread.
    dropSource();
}

QGeoPositionInfoSource* PositioningLocationFetcher::source()
{
    if (m_sourceTried)
        return m_source;
    m_sourceTried = true;
    m_source = m_factory(this);
    if (!m_source)
        return nullptr;
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        if (!info.isValid() || !info.coordinate().isValid())
            return;
        // QtPositioning's GeoClue source reads a coordinate it could not get (no answer, a value
        // of another type) as 0: exactly 0, 0 is that, not a place anyone asks the weather for.
        if (info.coordinate().latitude() == 0.0 && info.coordinate().longitude() == 0.0) {
            dropSource();
            complete(Failure::failed);
            return;
        }
        complete(LocationFix{info.coordinate().latitude(), info.coordinate().longitude()});
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        dropSource();
        complete(error == QGeoPositionInfoSource::AccessError ? Failure::denied : Failure::failed);
    });
    // A city is all the weather needs: no satellite fix. The source is asked on its own thread.
    QGeoPositionInfoSource* const positions = m_source;
    QMetaObject::invokeMethod(positions, [positions] {
        positions->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    });
    return m_source;
}

void PositioningLocationFetcher::startLocating()
{
    QGeoPositionInfoSource* positions = source();
    if (!positions) {
        QTimer::singleShot(0, this, [this] { complete(Failure::failed); });
        return;
    }
    QMetaObject::invokeMethod(positions, [positions] { positions->requestUpdate(); });
}

void PositioningLocationFetcher::stopLocating()
{
    if (QGeoPositionInfoSource* const positions = m_source)
        QMetaObject::invokeMethod(positions, [positions] { positions->stopUpdates(); });
    dropSource();
}

void PositioningLocationFetcher::dropSource()
{
    // QtPositioning's GeoClue source takes no new request while its last one has not timed out (a
    // couple of minutes): after a failure or a request given up, the next one asks a fresh source.
    if (QGeoPositionInfoSource* const old = m_source) {
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
    }
    m_source = nullptr;
    m_sourceTried = false;
}
