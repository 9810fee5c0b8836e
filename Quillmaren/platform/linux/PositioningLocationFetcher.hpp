#pragma once

#include "platform/LocationFetcher.hpp"

#include <QPointer>

#include <functional>

class QGeoPositionInfoSource;

// The position from QtPositioning: GeoClue on a Linux desktop, which asks the user (or its own
// policy) for permission and locates by Wi-Fi and IP at city accuracy. A refused permission is
// `denied`; no position service, or any other error, is `failed`, and so is a position of exactly
// 0, 0 (what the source makes of an answer it could not read). The desktop's source runs on a
// thread of its own: its calls block while GeoClue does not answer, never the panel. A request
// that failed or was given up leaves the next one a fresh source.
class PositioningLocationFetcher final : public LocationFetcher {
    Q_OBJECT

public:
    // Makes the position source (null when there is none); by default GeoClue, else the
    // system's default source, on a thread of its own.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;
    // The sources of `factory`, made without a parent and moved to the positioning thread, which
    // lives as long as the process (see WorkQueue::threadLeftRunning).
    static SourceFactory onItsOwnThread(SourceFactory factory);

    explicit PositioningLocationFetcher(SourceFactory factory = {}, QObject* parent = nullptr);
    ~PositioningLocationFetcher() override;

protected:
    void startLocating() override;
    void stopLocating() override;

private:
    QGeoPositionInfoSource* source();
    // Lets the source go (on its own thread); the next request makes another.
    void dropSource();

    SourceFactory m_factory;
    QPointer<QGeoPositionInfoSource> m_source;
    bool m_sourceTried = false;
};
