#include "tools/information/SystemService.hpp"

SystemService::SystemService(PowerSupply* power, QObject* parent) : QObject(parent), m_power(power) {}

std::optional<SystemService::Battery> SystemService::readBattery() const
{
    return m_power ? m_power->internalBattery() : std::nullopt;
}
