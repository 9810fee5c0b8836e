#pragma once

#include "ConversionUnit.hpp"
#include "CurrencyRates.hpp"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// A pair of units offered together: convert from the first into the second.
struct UnitPair {
    ConversionUnit from;
    ConversionUnit to;

    friend bool operator==(const UnitPair&, const UnitPair&) = default;
};

// The converter's units: the built-in table and the currency units made from exchange rates.
namespace UnitCatalog {

// The built-in units of a category in table order; currency has none built in.
const std::vector<ConversionUnit>& units(UnitCategory in);

// The pair the converter starts with for a category: metric unit first when `metric`, the
// imperial one first otherwise. None for a category with fewer than two built-in units.
std::optional<UnitPair> defaultPair(UnitCategory for_, bool metric);

// The currencies the converter lists first, in this order.
inline const std::array<QString, 12> commonCurrencies{
    QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("JPY"),
    QStringLiteral("CNY"), QStringLiteral("INR"), QStringLiteral("PKR"), QStringLiteral("AED"),
    QStringLiteral("SAR"), QStringLiteral("CAD"), QStringLiteral("AUD"), QStringLiteral("CHF"),
};

// One unit per usable rate of the snapshot (positive, finite, with a finite inverse), named in
// `locale` and ordered by name with the locale's collation. The base unit of the currency
// category is the snapshot's base currency.
std::vector<ConversionUnit> currencyUnits(const CurrencyRates& rates, const QLocale& locale);

// US dollar to the local currency, else US dollar to euro, else the first two units.
std::optional<UnitPair> defaultCurrencyPair(const std::vector<ConversionUnit>& in,
                                            const std::optional<QString>& local);

} // namespace UnitCatalog
