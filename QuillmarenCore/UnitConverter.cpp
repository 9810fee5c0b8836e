#include "UnitConverter.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>

namespace UnitConverter {

std::optional<double> convert(double value, const ConversionUnit& from, const ConversionUnit& to)
{
    if (from.category != to.category)
        return std::nullopt;
    return ((value * from.factor + from.offset) - to.offset) / to.factor;
}

namespace {

// The POSIX locale, so that strtod reads a point as the decimal point whatever the process's
// LC_NUMERIC says.
locale_t posixLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

QString withoutWhitespace(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (!u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE))
            kept.append(QString::fromUcs4(&c, 1));
    }
    return kept;
}

} // namespace

std::optional<double> parse(QStringView text)
{
    QString number = withoutWhitespace(text);
    if (number.isEmpty())
        return std::nullopt;
    if (number.contains(QLatin1Char('.')))
        number.remove(QLatin1Char(','));
    else
        number.replace(QLatin1Char(','), QLatin1Char('.'));

    const QByteArray bytes = number.toUtf8();
    const locale_t locale = posixLocale();
    if (locale == static_cast<locale_t>(nullptr))
        return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, locale);
    // Anything left over, an embedded NUL included, makes the whole text unreadable.
    if (end == bytes.constData() || end != bytes.constData() + bytes.size())
        return std::nullopt;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// printf-style formatting in the C locale: std::to_chars never consults the process locale.
QString printed(double value, std::chars_format style, int precision)
{
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
    if (result.ec != std::errc())
        return QStringLiteral("–");
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

} // namespace

QString format(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("–");
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e12 || magnitude < 1e-6)
        return printed(value, std::chars_format::general, 4);

    const int digits = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::clamp(5 - digits, 0, 10);
    QString text = printed(value, std::chars_format::fixed, decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace UnitConverter
