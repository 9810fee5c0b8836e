#include "platform/linux/PositioningLocationFetcher.hpp"

#include <QGeoPositionInfoSource>
#include <QTimer>
#include <QVariantMap>

namespace {

QGeoPositionInfoSource* desktopSource(QObject* parent)
{
    // GeoClue hands positions only to applications that name themselves (by their desktop file).
    const QVariantMap parameters{{QStringLiteral("desktopId"), QStringLiteral("org.quillmaren.Quillmaren")}};
    if (auto* source = QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), parameters, parent))
        return source;
    return QGeoPositionInfoSource::createDefaultSource(parameters, parent);
}

} // namespace

PositioningLocationFetcher::PositioningLocationFetcher(SourceFactory factory, QObject* parent)
    : LocationFetcher(parent), m_factory(factory ? std::move(factory) : SourceFactory(desktopSource))
{
}

PositioningLocationFetcher::~PositioningLocationFetcher() = default;

QGeoPositionInfoSource* PositioningLocationFetcher::source()
{
    if (m_sourceTried)
        return m_source;
    m_sourceTried = true;
    m_source = m_factory(this);
    if (!m_source)
        return nullptr;
    // A city is all the weather needs: no satellite fix.
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        if (!info.isValid() || !info.coordinate().isValid())
            return;
        complete(LocationFix{info.coordinate().latitude(), info.coordinate().longitude()});
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        complete(error == QGeoPositionInfoSource::AccessError ? Failure::denied : Failure::failed);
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
    positions->requestUpdate();
}

void PositioningLocationFetcher::stopLocating()
{
    if (m_source)
        m_source->stopUpdates();
}
