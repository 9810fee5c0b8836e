#include "UnitCatalog.hpp"

#include <algorithm>
#include <map>

namespace UnitCatalog {

namespace {

// Names are English; the views look them up in the "Localizable" string table.
ConversionUnit unit(UnitCategory category, const char* symbol, const char* name, double factor,
                    double offset = 0)
{
    return ConversionUnit{QString::fromUtf8(symbol), QString::fromUtf8(name), category, factor, offset};
}

std::map<UnitCategory, std::vector<ConversionUnit>> makeTable()
{
    using enum UnitCategory;
    std::map<UnitCategory, std::vector<ConversionUnit>> table;
    table[length] = {
        unit(length, "mm", QT_TRANSLATE_NOOP("Localizable", "Millimeters"), 0.001),
        unit(length, "cm", QT_TRANSLATE_NOOP("Localizable", "Centimeters"), 0.01),
        unit(length, "m", QT_TRANSLATE_NOOP("Localizable", "Meters"), 1),
        unit(length, "km", QT_TRANSLATE_NOOP("Localizable", "Kilometers"), 1000),
        unit(length, "in", QT_TRANSLATE_NOOP("Localizable", "Inches"), 0.0254),
        unit(length, "ft", QT_TRANSLATE_NOOP("Localizable", "Feet"), 0.3048),
        unit(length, "yd", QT_TRANSLATE_NOOP("Localizable", "Yards"), 0.9144),
        unit(length, "mi", QT_TRANSLATE_NOOP("Localizable", "Miles"), 1609.344),
        unit(length, "nmi", QT_TRANSLATE_NOOP("Localizable", "Nautical miles"), 1852),
    };
    table[mass] = {
        unit(mass, "mg", QT_TRANSLATE_NOOP("Localizable", "Milligrams"), 0.000001),
        unit(mass, "g", QT_TRANSLATE_NOOP("Localizable", "Grams"), 0.001),
        unit(mass, "kg", QT_TRANSLATE_NOOP("Localizable", "Kilograms"), 1),
        unit(mass, "t", QT_TRANSLATE_NOOP("Localizable", "Metric tons"), 1000),
        unit(mass, "oz", QT_TRANSLATE_NOOP("Localizable", "Ounces"), 0.028349523125),
        unit(mass, "lb", QT_TRANSLATE_NOOP("Localizable", "Pounds"), 0.45359237),
        unit(mass, "st", QT_TRANSLATE_NOOP("Localizable", "Stone"), 6.35029318),
    };
    // The quotients are computed, not written as rounded literals, so that 32 °F is exactly 0 °C.
    table[temperature] = {
        unit(temperature, "°C", QT_TRANSLATE_NOOP("Localizable", "Celsius"), 1, 273.15),
        unit(temperature, "°F", QT_TRANSLATE_NOOP("Localizable", "Fahrenheit"), 5.0 / 9.0, 273.15 - 32.0 * 5.0 / 9.0),
        unit(temperature, "K", QT_TRANSLATE_NOOP("Localizable", "Kelvin"), 1),
    };
    table[volume] = {
        unit(volume, "mL", QT_TRANSLATE_NOOP("Localizable", "Milliliters"), 0.001),
        unit(volume, "L", QT_TRANSLATE_NOOP("Localizable", "Liters"), 1),
        unit(volume, "tsp", QT_TRANSLATE_NOOP("Localizable", "Teaspoons (US)"), 0.00492892159375),
        unit(volume, "tbsp", QT_TRANSLATE_NOOP("Localizable", "Tablespoons (US)"), 0.01478676478125),
        unit(volume, "fl oz", QT_TRANSLATE_NOOP("Localizable", "Fluid ounces (US)"), 0.0295735295625),
        unit(volume, "cup", QT_TRANSLATE_NOOP("Localizable", "Cups (US)"), 0.2365882365),
        unit(volume, "pt", QT_TRANSLATE_NOOP("Localizable", "Pints (US)"), 0.473176473),
        unit(volume, "qt", QT_TRANSLATE_NOOP("Localizable", "Quarts (US)"), 0.946352946),
        unit(volume, "gal", QT_TRANSLATE_NOOP("Localizable", "Gallons (US)"), 3.785411784),
    };
    table[speed] = {
        unit(speed, "m/s", QT_TRANSLATE_NOOP("Localizable", "Meters per second"), 1),
        unit(speed, "km/h", QT_TRANSLATE_NOOP("Localizable", "Kilometers per hour"), 1000.0 / 3600.0),
        unit(speed, "mph", QT_TRANSLATE_NOOP("Localizable", "Miles per hour"), 0.44704),
        unit(speed, "kn", QT_TRANSLATE_NOOP("Localizable", "Knots"), 1852.0 / 3600.0),
        unit(speed, "ft/s", QT_TRANSLATE_NOOP("Localizable", "Feet per second"), 0.3048),
    };
    return table;
}

// Built on first use (thread-safe static initialisation), read-only afterwards.
const std::map<UnitCategory, std::vector<ConversionUnit>>& table()
{
    static const auto shared = makeTable();
    return shared;
}

struct SymbolPair {
    const char* metric;
    const char* imperial;
};

SymbolPair defaultSymbols(UnitCategory category)
{
    switch (category) {
    case UnitCategory::length: return {"km", "mi"};
    case UnitCategory::mass: return {"kg", "lb"};
    case UnitCategory::temperature: return {"°C", "°F"};
    case UnitCategory::volume: return {"L", "gal"};
    case UnitCategory::speed: return {"km/h", "mph"};
    case UnitCategory::currency: break;
    }
    return {"", ""};
}

const ConversionUnit* firstWithSymbol(const std::vector<ConversionUnit>& units, const QString& symbol)
{
    const auto found = std::find_if(units.begin(), units.end(),
                                    [&](const ConversionUnit& unit) { return unit.symbol == symbol; });
    return found == units.end() ? nullptr : &*found;
}

} // namespace

const std::vector<ConversionUnit>& units(UnitCategory in)
{
    static const std::vector<ConversionUnit> none;
    const auto& all = table();
    const auto found = all.find(in);
    return found == all.end() ? none : found->second;
}

std::optional<UnitPair> defaultPair(UnitCategory for_, bool metric)
{
    const SymbolPair symbols = defaultSymbols(for_);
    const QString first = QString::fromUtf8(metric ? symbols.metric : symbols.imperial);
    const QString second = QString::fromUtf8(metric ? symbols.imperial : symbols.metric);

    const auto& list = units(for_);
    if (list.size() < 2)
        return std::nullopt;
    const ConversionUnit* from = firstWithSymbol(list, first);
    const ConversionUnit* to = firstWithSymbol(list, second);
    return UnitPair{from ? *from : list[0], to ? *to : list[1]};
}

std::optional<UnitPair> defaultCurrencyPair(const std::vector<ConversionUnit>& in,
                                            const std::optional<QString>& local)
{
    if (const ConversionUnit* usd = firstWithSymbol(in, QStringLiteral("USD"))) {
        if (local) {
            const ConversionUnit* localUnit = firstWithSymbol(in, *local);
            if (localUnit && localUnit->symbol != QLatin1String("USD"))
                return UnitPair{*usd, *localUnit};
        }
        if (const ConversionUnit* eur = firstWithSymbol(in, QStringLiteral("EUR")))
            return UnitPair{*usd, *eur};
    }
    if (in.size() >= 2)
        return UnitPair{in[0], in[1]};
    return std::nullopt;
}

} // namespace UnitCatalog
