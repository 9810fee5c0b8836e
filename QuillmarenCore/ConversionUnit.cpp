#include "ConversionUnit.hpp"

#include "Hashing.hpp"

namespace {
// Equal numbers hash alike: negative zero is fed as zero.
double hashable(double value)
{
    return value == 0 ? 0.0 : value;
}
} // namespace

QString ConversionUnit::id() const
{
    return UnitCategories::rawValue(category) + QLatin1Char('.') + symbol;
}

size_t qHash(const ConversionUnit& unit, size_t seed) noexcept
{
    return Hasher(seed)
        .add(unit.symbol)
        .add(unit.name)
        .add(UnitCategories::rawValue(unit.category))
        .add(hashable(unit.factor))
        .add(hashable(unit.offset))
        .value();
}
