#pragma once

#include <QObject>

#include <functional>
#include <variant>

// A position on the globe, in degrees.
struct LocationFix {
    double latitude = 0;  // north
    double longitude = 0; // east

    friend bool operator==(const LocationFix&, const LocationFix&) = default;
};

// The machine's current position, one fix per request, at reduced accuracy (a city is enough).
// One request is served at a time: asking again while one waits fails at once with
// `unavailable`, and the waiting request carries on. Every completion runs once, on the main
// thread, after the call that asked for it has returned.
//
// Implementations start and stop the actual look-up and report it through complete().
class LocationFetcher : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        denied,      // the user or the system does not allow location access
        unavailable, // a request is already waiting
        failed,      // the position could not be found
    };
    using Result = std::variant<LocationFix, Failure>;
    using Completion = std::function<void(Result)>;

    using QObject::QObject;

    void currentLocation(Completion done);
    // Gives up the waiting request: the look-up stops and its completion never runs.
    void cancel();
    bool isPending() const { return static_cast<bool>(m_pending); }

protected:
    // Begins looking for the position; the implementation answers through complete(), later
    // (never from inside this call).
    virtual void startLocating() = 0;
    // The waiting request was given up.
    virtual void stopLocating() = 0;
    // Settles the waiting request (nothing when none waits).
    void complete(Result result);

private:
    Completion m_pending;
};
