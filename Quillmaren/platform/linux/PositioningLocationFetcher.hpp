#pragma once

#include "platform/LocationFetcher.hpp"

#include <QPointer>

#include <functional>

class QGeoPositionInfoSource;

// The position from QtPositioning: GeoClue on a Linux desktop, which asks the user (or its own
// policy) for permission and locates by Wi-Fi and IP at city accuracy. A refused permission is
// `denied`; no position service, or any other error, is `failed`.
class PositioningLocationFetcher final : public LocationFetcher {
    Q_OBJECT

public:
    // Makes the position source (null when there is none); by default GeoClue, else the
    // system's default source.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    explicit PositioningLocationFetcher(SourceFactory factory = {}, QObject* parent = nullptr);
    ~PositioningLocationFetcher() override;

protected:
    void startLocating() override;
    void stopLocating() override;

private:
    QGeoPositionInfoSource* source();

    SourceFactory m_factory;
    QPointer<QGeoPositionInfoSource> m_source;
    bool m_sourceTried = false;
};
