#include "UnitCatalog.hpp"
#include "UnitConverter.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>

namespace {

ConversionUnit builtIn(UnitCategory category, const QString& symbol)
{
    for (const auto& unit : UnitCatalog::units(category)) {
        if (unit.symbol == symbol)
            return unit;
    }
    ADD_FAILURE() << "no built-in unit " << symbol.toStdString();
    return {};
}

struct ConversionCase {
    UnitCategory category;
    const char* from;
    const char* to;
    double value;
    double expected; // the exact double the formula gives
    const char* written;
};

// Parameters print as plain ASCII: the printed form becomes part of each test's name.
std::string ascii(const QString& text)
{
    std::string out;
    for (char32_t c : text.toUcs4()) {
        if (c > 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "U+%04X", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out;
}

std::string number(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

void PrintTo(const ConversionCase& c, std::ostream* out)
{
    *out << number(c.value) << " " << ascii(QString::fromUtf8(c.from)) << " to " << ascii(QString::fromUtf8(c.to));
}

class UnitConversion : public testing::TestWithParam<ConversionCase> {};

} // namespace

TEST_P(UnitConversion, GivesTheExactResultAndItsText)
{
    const auto& c = GetParam();
    const auto result = UnitConverter::convert(c.value, builtIn(c.category, QString::fromUtf8(c.from)),
                                               builtIn(c.category, QString::fromUtf8(c.to)));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.expected);
    EXPECT_EQ(UnitConverter::format(*result).toStdString(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitConversion,
    testing::Values(ConversionCase{UnitCategory::temperature, "°C", "°F", 100, 211.99999999999997, "212"},
                    ConversionCase{UnitCategory::temperature, "°C", "°F", 0, 31.999999999999986, "32"},
                    ConversionCase{UnitCategory::temperature, "°C", "°F", -40, -40.00000000000001, "-40"},
                    ConversionCase{UnitCategory::temperature, "°F", "°C", 32, 0, "0"},
                    ConversionCase{UnitCategory::temperature, "°C", "K", 0, 273.15, "273.15"},
                    ConversionCase{UnitCategory::length, "km", "mi", 1, 0.621371192237334, "0.621371"},
                    ConversionCase{UnitCategory::length, "mi", "km", 1, 1.609344, "1.60934"},
                    ConversionCase{UnitCategory::speed, "km/h", "mph", 100, 62.1371192237334, "62.1371"},
                    ConversionCase{UnitCategory::speed, "kn", "km/h", 1, 1.852, "1.852"},
                    ConversionCase{UnitCategory::volume, "gal", "L", 1, 3.785411784, "3.78541"},
                    ConversionCase{UnitCategory::mass, "lb", "kg", 1, 0.45359237, "0.453592"}));

TEST(UnitConverter, RefusesUnitsOfDifferentCategories)
{
    EXPECT_EQ(UnitConverter::convert(1, builtIn(UnitCategory::length, "km"), builtIn(UnitCategory::mass, "kg")),
              std::nullopt);
}

TEST(UnitConverter, NonFiniteInputGivesNonFiniteOutput)
{
    const auto km = builtIn(UnitCategory::length, "km");
    const auto mi = builtIn(UnitCategory::length, "mi");
    EXPECT_TRUE(std::isnan(*UnitConverter::convert(std::nan(""), km, mi)));
    EXPECT_TRUE(std::isinf(*UnitConverter::convert(std::numeric_limits<double>::infinity(), km, mi)));
}

namespace {
struct ParseCase {
    QString text;
    std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << "text " << (c.text.isEmpty() ? std::string("(empty)") : ascii(c.text));
}

class UnitConverterParse : public testing::TestWithParam<ParseCase> {};
} // namespace

TEST_P(UnitConverterParse, ReadsLeniently)
{
    const auto& c = GetParam();
    EXPECT_EQ(UnitConverter::parse(c.text), c.expected) << c.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitConverterParse,
    testing::Values(
        // A comma is a thousands separator when a point is present, else the decimal separator.
        ParseCase{"1,234.5", 1234.5}, ParseCase{"1,5", 1.5}, ParseCase{"1,234", 1.234},
        ParseCase{"1.000,5", 1.0005}, ParseCase{"1,234,567", std::nullopt},
        // Whitespace of every kind, wherever it stands.
        ParseCase{"1 234,5", 1234.5}, ParseCase{QString::fromUtf8("1\u00A0234\u202F5"), 12345},
        ParseCase{" \t-2.5\n", -2.5}, ParseCase{QString::fromUtf8("7\u3000"), 7},
        // The C reader's forms.
        ParseCase{"1e3", 1000}, ParseCase{"-.5", -0.5}, ParseCase{"+5", 5}, ParseCase{"0x1p3", 8},
        ParseCase{"1e-320", 1e-320},
        // Nothing, leftovers and non-finite numbers.
        ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"inf", std::nullopt},
        ParseCase{"-infinity", std::nullopt}, ParseCase{"nan", std::nullopt}, ParseCase{"1e999", std::nullopt},
        ParseCase{"12abc", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{".", std::nullopt},
        ParseCase{QString::fromUtf8("١٢"), std::nullopt}, ParseCase{QString::fromUtf8("12€"), std::nullopt},
        ParseCase{QStringView(u"1\u00002", 3).toString(), std::nullopt}));

namespace {
struct FormatCase {
    double value;
    const char* written;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << number(c.value);
}

class UnitConverterFormat : public testing::TestWithParam<FormatCase> {};
} // namespace

TEST_P(UnitConverterFormat, WritesCompactly)
{
    const auto& c = GetParam();
    EXPECT_EQ(UnitConverter::format(c.value).toStdString(), c.written) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitConverterFormat,
    testing::Values(FormatCase{1, "1"}, FormatCase{0.5, "0.5"}, FormatCase{1609.344, "1609.34"},
                    FormatCase{123456.7, "123457"}, FormatCase{1234567.89, "1234568"}, FormatCase{100000, "100000"},
                    FormatCase{-2500, "-2500"}, FormatCase{999999.6, "1000000"}, FormatCase{0.0000123, "0.0000123"},
                    FormatCase{0.000005, "0.000005"}, FormatCase{1e-6, "0.000001"}, FormatCase{2e12, "2e+12"},
                    FormatCase{-123456789012345.0, "-1.235e+14"}, FormatCase{1e-7, "1e-07"}, FormatCase{0.0, "0"},
                    FormatCase{-0.0, "0"}, FormatCase{std::numeric_limits<double>::infinity(), "–"},
                    FormatCase{-std::numeric_limits<double>::infinity(), "–"},
                    FormatCase{std::numeric_limits<double>::quiet_NaN(), "–"}));
