#pragma once

#include "Date.hpp"

// The source of "now". Code that stamps the current time takes a Clock so that tests can
// hold time still; production passes Clock::system().
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    // The wall clock.
    static const Clock& system();
    // A clock that never goes back, whatever happens to the wall clock: for measuring intervals.
    // Its dates count from an arbitrary start and are no calendar dates.
    static const Clock& monotonic();
};
