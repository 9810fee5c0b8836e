#pragma once

#include "ConversionUnit.hpp"

#include <QString>
#include <QStringView>

#include <optional>

// Conversion between units of one category, and the converter's reading and writing of
// numbers. Both are independent of the user's locale: a point is always the decimal point.
namespace UnitConverter {

// ((value × from.factor + from.offset) − to.offset) ÷ to.factor, unrounded; nothing when the
// units belong to different categories.
std::optional<double> convert(double value, const ConversionUnit& from, const ConversionUnit& to);

// Reads typed text leniently: whitespace anywhere is ignored; with a point present every comma
// is a thousands separator, otherwise a comma is the decimal separator. The rest must be one C
// floating-point number. Only finite results are returned.
std::optional<double> parse(QStringView text);

// Compact display text: six significant digits in the usual range, whole numbers from 100000
// upwards, exponent form outside 1e-6 ..< 1e12, "–" for a value that is not finite.
QString format(double value);

} // namespace UnitConverter
