#include "UnitCatalog.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace UnitCatalog {

namespace {

icu::UnicodeString toUnicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

icu::Locale icuLocale(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? result : icu::Locale::getRoot();
}

bool isCurrencyCode(const QString& code)
{
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](QChar c) {
               return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
           });
}

// The locale's long name of a currency, or the code itself when the locale has none.
QString currencyName(const QString& code, const icu::Locale& locale)
{
    // ICU reads exactly three letters of the code; anything else has no name.
    if (!isCurrencyCode(code))
        return code;
    const QString upper = code.toUpper();
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(reinterpret_cast<const UChar*>(upper.utf16()), locale.getName(),
                                      UCURR_LONG_NAME, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || !name || length <= 0)
        return code;
    return QString(reinterpret_cast<const QChar*>(name), length);
}

// A rate becomes a unit only when it and its inverse are usable numbers: the unit's factor is
// the inverse, and a subnormal rate's inverse overflows to infinity.
bool isUsableRate(double rate)
{
    return rate > 0 && std::isfinite(rate) && std::isfinite(1.0 / rate);
}

} // namespace

std::vector<ConversionUnit> currencyUnits(const CurrencyRates& rates, const QLocale& locale)
{
    const icu::Locale icu = icuLocale(locale);
    std::vector<ConversionUnit> units;
    for (const auto& [code, rate] : rates.rates) {
        if (!isUsableRate(rate))
            continue;
        units.push_back(ConversionUnit{code, currencyName(code, icu), UnitCategory::currency, 1.0 / rate, 0});
    }

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu, status));
    if (U_FAILURE(status) || !collator) {
        std::stable_sort(units.begin(), units.end(),
                         [](const ConversionUnit& a, const ConversionUnit& b) { return a.name < b.name; });
        return units;
    }
    std::vector<std::pair<icu::UnicodeString, ConversionUnit>> keyed;
    keyed.reserve(units.size());
    for (auto& unit : units)
        keyed.emplace_back(toUnicode(unit.name), std::move(unit));
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        UErrorCode compareStatus = U_ZERO_ERROR;
        return collator->compare(a.first, b.first, compareStatus) == UCOL_LESS;
    });
    units.clear();
    for (auto& entry : keyed)
        units.push_back(std::move(entry.second));
    return units;
}

} // namespace UnitCatalog
