#pragma once

#include "platform/LocationFetcher.hpp"
#include "platform/ReverseGeocoder.hpp"

#include <QList>

// A position the test hands out: it counts the look-ups started and stopped and answers the
// waiting request when the test says so (or never).
class FakeLocationFetcher final : public LocationFetcher {
public:
    int started = 0;
    int stopped = 0;

    // Settles the waiting request.
    void answer(Result result) { complete(result); }

protected:
    void startLocating() override { ++started; }
    void stopLocating() override { ++stopped; }
};

// Names every position with `name` (nothing by default) and records the positions asked about.
class FakeReverseGeocoder final : public ReverseGeocoder {
public:
    std::optional<QString> name;
    QList<LocationFix> asked;

    void cityName(const LocationFix& at, std::function<void(std::optional<QString>)> done) override
    {
        asked.append(at);
        done(name);
    }
};
