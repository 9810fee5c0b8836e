#pragma once

#include <QObject>

#include <optional>

// One reading of the machine's internal battery.
struct BatteryReading {
    double fraction = 0;     // current charge divided by full charge, 0...1
    bool onACPower = false;  // external power is connected
    bool isCharging = false;
    // Minutes until full while charging, until empty otherwise; none without a usable estimate.
    std::optional<int> minutesRemaining = std::nullopt;

    friend bool operator==(const BatteryReading&, const BatteryReading&) = default;
};

// The machine's power sources: the internal battery and change notifications.
class PowerSupply : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The internal battery, or nothing when the machine has none (or it cannot be read).
    virtual std::optional<BatteryReading> internalBattery() const = 0;

    // Starts announcing `changed`; false (and nothing announced) when this source cannot notify.
    virtual bool startMonitoring() = 0;
    virtual void stopMonitoring() = 0;

signals:
    void changed();
};
