#pragma once

#include "Clock.hpp"

// A clock that stands still until a test moves it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Date start = Date{700000000.0}) : m_now(start) {}

    Date now() const override { return m_now; }
    void set(Date date) { m_now = date; }
    void advance(double seconds) { m_now = m_now + seconds; }

private:
    Date m_now;
};
