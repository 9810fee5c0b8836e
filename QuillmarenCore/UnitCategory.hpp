#pragma once

#include "JSONCoding.hpp"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// The converter's categories. Every unit of a category is linear to the category's base unit:
// metre, kilogram, kelvin, litre, metre per second, and for currency the base currency of the
// exchange rates the units were made from.
enum class UnitCategory {
    length,
    mass,
    temperature,
    volume,
    speed,
    currency,
};

namespace UnitCategories {

// Every category in declaration order.
inline constexpr std::array<UnitCategory, 6> allCases{
    UnitCategory::length, UnitCategory::mass,  UnitCategory::temperature,
    UnitCategory::volume, UnitCategory::speed, UnitCategory::currency,
};

// The stored text of a category ("length", "mass", ...), which is also its identity.
QString rawValue(UnitCategory category);

// The category a stored text names, or nothing for any other text.
std::optional<UnitCategory> fromRawValue(QStringView rawValue);

} // namespace UnitCategories

size_t qHash(UnitCategory category, size_t seed = 0) noexcept;

// A category is stored as its raw text alone.
template <>
struct JSONCoding::Coder<UnitCategory> {
    static Json encode(UnitCategory category);
    static UnitCategory decode(const Json& json);
};
