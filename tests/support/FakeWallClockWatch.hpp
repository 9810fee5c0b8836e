#pragma once

#include "platform/WallClockWatch.hpp"

// The wall clock's settings as the test makes them: `set` announces one (the test moves its clock
// itself).
class FakeWallClockWatch final : public WallClockWatch {
public:
    void set() { emit clockSet(); }
};
