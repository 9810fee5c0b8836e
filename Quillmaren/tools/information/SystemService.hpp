#pragma once

#include "platform/PowerSupply.hpp"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include <optional>

// The system sampler: what the services container reads of it, the internal battery.
class SystemService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")

public:
    using Battery = BatteryReading;

    // Reads the battery from `power` (may be null: no battery).
    explicit SystemService(PowerSupply* power, QObject* parent = nullptr);

    // The internal battery's reading, or nothing when there is none.
    virtual std::optional<Battery> readBattery() const;

private:
    QPointer<PowerSupply> m_power;
};
