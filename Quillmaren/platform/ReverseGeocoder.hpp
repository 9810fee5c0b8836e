#pragma once

#include "platform/LocationFetcher.hpp"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Names the city at a position. `done` runs once on the main thread with the name, or with
// nothing when no name could be found.
class ReverseGeocoder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void cityName(const LocationFix& at, std::function<void(std::optional<QString>)> done) = 0;
};
