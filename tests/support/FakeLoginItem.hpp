#pragma once

#include "platform/LoginItem.hpp"

#include <atomic>

// The login item in memory; it may be asked from the background queue. `failing` keeps every
// change from happening. Counts the times it is read (`reads`) and changed (`changes`).
class FakeLoginItem final : public LoginItem {
public:
    std::atomic<bool> enabled = false;
    std::atomic<bool> failing = false;
    std::atomic<int> changes = 0;
    mutable std::atomic<int> reads = 0;

    bool isEnabled() const override
    {
        ++reads;
        return enabled;
    }
    bool setEnabled(bool on) override
    {
        ++changes;
        if (!failing)
            enabled = on;
        return enabled;
    }
};
