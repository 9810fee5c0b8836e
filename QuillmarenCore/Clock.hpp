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
};
