#pragma once

#include "Date.hpp"
#include "JSONCoding.hpp"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <map>
#include <stdexcept>

// One snapshot of exchange rates against a base currency, as kept in "Converter/rates.json".
struct CurrencyRates {
    // The exchange-rate answer could not be used. There is one case only: nothing partial is
    // ever returned, and the reason is not kept.
    struct DecodeError : std::runtime_error {
        enum Case { failed };

        explicit DecodeError(Case value = failed);
        Case value;

        friend bool operator==(const DecodeError& a, const DecodeError& b) { return a.value == b.value; }
    };

    QString base;                   // ISO 4217 code of the base currency
    Date updatedAt;                 // when the service last updated the rates
    std::map<QString, double> rates; // units of each currency that one unit of the base buys

    // Reads the exchange-rate service's latest-rates answer. Only currency codes (three ASCII
    // capital letters) are taken: a base that is none fails, and a rate under any other key is
    // left out. The rates themselves pass through unfiltered; UnitCatalog::currencyUnits drops
    // the unusable ones. Throws DecodeError, also when no rate is left.
    static CurrencyRates decodeOpenER(QByteArrayView body);
    // "USD", "EUR": three ASCII capital letters.
    static bool isCurrencyCode(const QString& text);

    JSONCoding::Json toJson() const;
    static CurrencyRates fromJson(const JSONCoding::Json& json);

    friend bool operator==(const CurrencyRates&, const CurrencyRates&) = default;
};

size_t qHash(const CurrencyRates::DecodeError& error, size_t seed = 0) noexcept;
