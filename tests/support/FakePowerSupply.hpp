#pragma once

#include "platform/PowerSupply.hpp"

#include <optional>

// The battery and external power, set by the test; counts its reads.
class FakePowerSupply final : public PowerSupply {
public:
    std::optional<BatteryReading> reading;
    bool canNotify = true;
    bool monitoring = false;
    int reads = 0;

    std::optional<BatteryReading> internalBattery() const override
    {
        ++const_cast<FakePowerSupply*>(this)->reads;
        return reading;
    }
    bool startMonitoring() override
    {
        monitoring = canNotify;
        return canNotify;
    }
    void stopMonitoring() override { monitoring = false; }
    // The power source changed: set the new reading and notify.
    void change(std::optional<BatteryReading> next)
    {
        reading = next;
        if (monitoring)
            emit changed();
    }
};
