#include "UnitCategory.hpp"

#include <QHashFunctions>

namespace UnitCategories {

QString rawValue(UnitCategory category)
{
    switch (category) {
    case UnitCategory::length: return QStringLiteral("length");
    case UnitCategory::mass: return QStringLiteral("mass");
    case UnitCategory::temperature: return QStringLiteral("temperature");
    case UnitCategory::volume: return QStringLiteral("volume");
    case UnitCategory::speed: return QStringLiteral("speed");
    case UnitCategory::currency: return QStringLiteral("currency");
    }
    return {};
}

std::optional<UnitCategory> fromRawValue(QStringView rawValue)
{
    for (UnitCategory category : allCases) {
        if (UnitCategories::rawValue(category) == rawValue)
            return category;
    }
    return std::nullopt;
}

} // namespace UnitCategories

size_t qHash(UnitCategory category, size_t seed) noexcept
{
    return qHash(UnitCategories::rawValue(category), seed);
}

JSONCoding::Json JSONCoding::Coder<UnitCategory>::encode(UnitCategory category)
{
    return Coder<QString>::encode(UnitCategories::rawValue(category));
}

UnitCategory JSONCoding::Coder<UnitCategory>::decode(const Json& json)
{
    const QString text = Coder<QString>::decode(json);
    const auto category = UnitCategories::fromRawValue(text);
    if (!category)
        throw DecodeError("not a unit category: " + toStdString(text));
    return *category;
}
