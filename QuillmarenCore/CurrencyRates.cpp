#include "CurrencyRates.hpp"

#include <QHashFunctions>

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
    if (result != QLatin1String("success") || decoded.rates.empty())
        throw DecodeError(DecodeError::failed);
    return decoded;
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
