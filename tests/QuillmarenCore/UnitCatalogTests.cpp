#include "UnitCatalog.hpp"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <limits>

using namespace JSONCoding;

namespace {

std::vector<QString> symbols(const std::vector<ConversionUnit>& units)
{
    std::vector<QString> out;
    for (const auto& unit : units)
        out.push_back(unit.symbol);
    return out;
}

ConversionUnit currency(const char* code)
{
    return ConversionUnit{QString::fromLatin1(code), QString::fromLatin1(code), UnitCategory::currency, 1, 0};
}

} // namespace

TEST(UnitCategory, RawValuesRoundTripAndUnknownTextIsRefused)
{
    ASSERT_EQ(UnitCategories::allCases.size(), 6u);
    for (UnitCategory category : UnitCategories::allCases) {
        const QString raw = UnitCategories::rawValue(category);
        EXPECT_EQ(UnitCategories::fromRawValue(raw), category);
        EXPECT_EQ(encode(category), Json(raw.toStdString()));
        EXPECT_EQ(decode<UnitCategory>(Json(raw.toStdString())), category);
    }
    EXPECT_EQ(UnitCategories::rawValue(UnitCategory::temperature), "temperature");
    EXPECT_EQ(UnitCategories::fromRawValue(u"Length"), std::nullopt);
    EXPECT_THROW(decode<UnitCategory>(Json("weight")), JSONCoding::DecodeError);
    EXPECT_THROW(decode<UnitCategory>(Json(2)), JSONCoding::DecodeError);
}

TEST(UnitCatalog, BuiltInTablesInOrder)
{
    EXPECT_EQ(symbols(UnitCatalog::units(UnitCategory::length)),
              (std::vector<QString>{"mm", "cm", "m", "km", "in", "ft", "yd", "mi", "nmi"}));
    EXPECT_EQ(symbols(UnitCatalog::units(UnitCategory::temperature)),
              (std::vector<QString>{QString::fromUtf8("°C"), QString::fromUtf8("°F"), "K"}));
    EXPECT_EQ(symbols(UnitCatalog::units(UnitCategory::speed)),
              (std::vector<QString>{"m/s", "km/h", "mph", "kn", "ft/s"}));
    EXPECT_TRUE(UnitCatalog::units(UnitCategory::currency).empty());

    std::size_t total = 0;
    QSet<QString> ids;
    for (UnitCategory category : UnitCategories::allCases) {
        for (const auto& unit : UnitCatalog::units(category)) {
            EXPECT_EQ(unit.category, category) << unit.symbol.toStdString();
            EXPECT_GT(unit.factor, 0) << unit.symbol.toStdString();
            ids.insert(unit.id());
            ++total;
        }
    }
    EXPECT_EQ(total, 33u);
    EXPECT_EQ(ids.size(), 33);
}

TEST(UnitCatalog, DefaultPairFollowsTheMeasurementSystem)
{
    const auto check = [](UnitCategory category, bool metric, const char* from, const char* to) {
        const auto pair = UnitCatalog::defaultPair(category, metric);
        ASSERT_TRUE(pair.has_value());
        EXPECT_EQ(pair->from.symbol, QString::fromUtf8(from));
        EXPECT_EQ(pair->to.symbol, QString::fromUtf8(to));
    };
    check(UnitCategory::length, true, "km", "mi");
    check(UnitCategory::length, false, "mi", "km");
    check(UnitCategory::mass, true, "kg", "lb");
    check(UnitCategory::temperature, false, "°F", "°C");
    check(UnitCategory::volume, true, "L", "gal");
    check(UnitCategory::speed, false, "mph", "km/h");
    EXPECT_EQ(UnitCatalog::defaultPair(UnitCategory::currency, true), std::nullopt);
}

TEST(ConversionUnit, IdentityEqualityAndHashing)
{
    const ConversionUnit length{"t", "Thing", UnitCategory::length, 2, 0};
    ConversionUnit mass = length;
    mass.category = UnitCategory::mass;
    EXPECT_EQ(length.id(), "length.t");
    EXPECT_NE(length.id(), mass.id());
    EXPECT_NE(length, mass);

    ConversionUnit negativeZero = length;
    negativeZero.offset = -0.0;
    EXPECT_EQ(negativeZero, length);
    EXPECT_EQ(qHash(negativeZero), qHash(length));

    ConversionUnit renamed = length;
    renamed.name = "Other";
    EXPECT_NE(renamed, length);
}

TEST(UnitCatalog, CurrencyUnitsKeepOnlyUsableRates)
{
    const CurrencyRates rates{"USD",
                              Date{},
                              {{"EUR", 0.9},
                               {"XXX", 0},
                               {"YYY", -1},
                               {"ZZA", std::numeric_limits<double>::denorm_min()},
                               {"ZZB", 1e-310}}};
    const auto units = UnitCatalog::currencyUnits(rates, QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].symbol, "EUR");
    EXPECT_EQ(units[0].name, "Euro");
    EXPECT_EQ(units[0].category, UnitCategory::currency);
    EXPECT_EQ(units[0].factor, 1 / 0.9);
    EXPECT_EQ(units[0].offset, 0);
}

TEST(UnitCatalog, CurrencyUnitsAreNamedAndOrderedByTheLocale)
{
    const CurrencyRates rates{"USD", Date{}, {{"USD", 1}, {"EUR", 0.5}, {"JPY", 150}, {"QQQ", 2}, {"ab1", 3}}};

    const auto english = UnitCatalog::currencyUnits(rates, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(symbols(english), (std::vector<QString>{"ab1", "EUR", "JPY", "QQQ", "USD"}));
    EXPECT_EQ(english[2].name, "Japanese Yen");
    EXPECT_EQ(english[3].name, "QQQ"); // no name known: the code stands in
    EXPECT_EQ(english[4].name, "US Dollar");

    // Converting goes through the base: 1 EUR is 2 USD is 300 JPY.
    const auto& eur = english[1];
    const auto& jpy = english[2];
    EXPECT_DOUBLE_EQ((1 * eur.factor) / jpy.factor, 300);

    // The same units named in German.
    const auto german = UnitCatalog::currencyUnits(rates, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german[1].name, "Euro");
    EXPECT_EQ(german[2].name, "Japanischer Yen");
    EXPECT_EQ(german[4].name, "US-Dollar");
}

TEST(UnitCatalog, CurrencyOrderIsCollatedNotByCodePoint)
{
    // Unknown codes are named by their code. By code point "ABD" would come first.
    const CurrencyRates mixed{"USD", Date{}, {{"abc", 1}, {"ABD", 1}, {"abe", 1}}};
    EXPECT_EQ(symbols(UnitCatalog::currencyUnits(mixed, QLocale(QLocale::English))),
              (std::vector<QString>{"abc", "ABD", "abe"}));
}

TEST(UnitCatalog, DefaultCurrencyPair)
{
    const std::vector<ConversionUnit> three{currency("EUR"), currency("GBP"), currency("USD")};
    const auto pairOf = [](const std::vector<ConversionUnit>& units, std::optional<QString> local) {
        const auto pair = UnitCatalog::defaultCurrencyPair(units, local);
        return pair ? pair->from.symbol + "/" + pair->to.symbol : QStringLiteral("none");
    };
    EXPECT_EQ(pairOf(three, "GBP"), "USD/GBP");
    EXPECT_EQ(pairOf(three, "USD"), "USD/EUR");
    EXPECT_EQ(pairOf(three, std::nullopt), "USD/EUR");
    EXPECT_EQ(pairOf(three, "CHF"), "USD/EUR");
    EXPECT_EQ(pairOf({currency("USD"), currency("JPY")}, std::nullopt), "USD/JPY");
    EXPECT_EQ(pairOf({currency("GBP"), currency("JPY")}, "GBP"), "GBP/JPY");
    EXPECT_EQ(pairOf({currency("GBP")}, "GBP"), "none");
    EXPECT_EQ(pairOf({}, std::nullopt), "none");
}

TEST(UnitCatalog, CommonCurrenciesInOrder)
{
    ASSERT_EQ(UnitCatalog::commonCurrencies.size(), 12u);
    EXPECT_EQ(UnitCatalog::commonCurrencies.front(), "USD");
    EXPECT_EQ(UnitCatalog::commonCurrencies[6], "PKR");
    EXPECT_EQ(UnitCatalog::commonCurrencies.back(), "CHF");
}
