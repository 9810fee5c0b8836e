#pragma once

#include "platform/LoginItem.hpp"

#include <atomic>

// The login item in memory; it may be asked from the background queue. `failing` keeps every
// change from happening.
class FakeLoginItem final : public LoginItem {
public:
    std::atomic<bool> enabled = false;
    std::atomic<bool> failing = false;
    std::atomic<int> changes = 0;

    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool on) override
    {
        ++changes;
        if (!failing)
            enabled = on;
        return enabled;
    }
};
