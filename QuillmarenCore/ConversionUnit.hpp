#pragma once

#include "UnitCategory.hpp"

#include <QString>

#include <cstddef>

// One unit of the converter. A value v in this unit is v × factor + offset in the base unit of
// its category. Units are plain values and are never stored.
struct ConversionUnit {
    QString symbol;  // shown beside numbers ("km"); for a currency its ISO 4217 code
    QString name;    // shown in unit lists ("Kilometers"); for a currency its localised name
    UnitCategory category = UnitCategory::length;
    double factor = 1; // base units per unit, before the offset
    double offset = 0; // added after scaling; only °C and °F have one

    // The category's raw value, "." and the symbol ("length.km", "currency.EUR"), so units of
    // different categories never share an identity.
    QString id() const;

    friend bool operator==(const ConversionUnit&, const ConversionUnit&) = default;
};

size_t qHash(const ConversionUnit& unit, size_t seed = 0) noexcept;
