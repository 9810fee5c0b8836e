#include "CurrencyRates.hpp"

#include <QHashFunctions>

#include <algorithm>

using namespace JSONCoding;

CurrencyRates::DecodeError::DecodeError(Case value)
    : std::runtime_error("the exchange rates could not be read"), value(value)
{
}

size_t qHash(const CurrencyRates::DecodeError& error, size_t seed) noexcept
{
    return qHash(static_cast<int>(error.value), seed);
}

CurrencyRates CurrencyRates::decodeOpenER(QByteArrayView body)
{
    CurrencyRates decoded;
    QString result;
    try {
        const Json json = parse(body);
        ObjectReader reader(json);
        result = reader.required<QString>("result");
        decoded.base = reader.required<QString>("base_code");
        decoded.updatedAt = Date::fromUnixSeconds(reader.required<double>("time_last_update_unix"));
        decoded.rates = reader.required<std::map<QString, double>>("rates");
    } catch (const JSONCoding::DecodeError&) {
        // The service's answer is not what we asked for; why exactly does not matter to anyone.
        throw DecodeError(DecodeError::failed);
    } catch (const Json::exception&) {
        throw DecodeError(DecodeError::failed);
    }
    // The keys come from the web: anything but a currency code would end up in the converter's
    // menus as a unit.
    std::erase_if(decoded.rates, [](const auto& entry) { return !isCurrencyCode(entry.first); });
    if (result != QLatin1String("success") || !isCurrencyCode(decoded.base) || decoded.rates.empty())
        throw DecodeError(DecodeError::failed);
    return decoded;
}

bool CurrencyRates::isCurrencyCode(const QString& text)
{
    return text.size() == 3
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

Json CurrencyRates::toJson() const
{
    return ObjectWriter().field("base", base).field("updatedAt", updatedAt).field("rates", rates).take();
}

CurrencyRates CurrencyRates::fromJson(const Json& json)
{
    ObjectReader reader(json);
    return CurrencyRates{reader.required<QString>("base"), reader.required<Date>("updatedAt"),
                         reader.required<std::map<QString, double>>("rates")};
}
