#pragma once

#include "CurrencyRates.hpp"
#include "Date.hpp"
#include "platform/WebClient.hpp"
#include "storage/JSONStore.hpp"
#include "tools/information/WebServiceContext.hpp"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The exchange rates of the converter: the last good rates (kept in "Converter/rates.json")
// and a fetch of fresh ones when the converter asks and the held rates are stale.
//
// Rates are fresh for 12 hours from the time the service itself last updated them. While rates
// are held, a new attempt waits an hour after the previous one; without rates every call fetches
// (one fetch at a time). The answer's status is not looked at: a body that decodes as a success
// document is taken, saved and kept. A failure only counts (`failed`) while no rates are held.
//
// The rates come from "/v6/latest/USD" at the setting "exchangeRatesURL" (default: the public
// service), which the environment variable QUILLMAREN_EXCHANGE_RATES_URL overrides.
class CurrencyService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool hasRates READ hasRates NOTIFY ratesChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAtDateTime NOTIFY ratesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    static constexpr const char* addressKey = "exchangeRatesURL";
    static constexpr double freshFor = 43200;
    static constexpr double attemptInterval = 3600;

    // The public exchange-rate service.
    static QUrl defaultAddress();

    // Starts without rates; restore() reads the cache.
    explicit CurrencyService(WebServiceContext context, QObject* parent = nullptr);
    ~CurrencyService() override;

    // Reads the cached rates, if any, through setRates (at start-up).
    void restore();

    const std::optional<CurrencyRates>& rates() const { return m_rates; }
    void setRates(const std::optional<CurrencyRates>& rates);
    bool isLoading() const { return m_isLoading; }
    bool failed() const { return m_failed; }
    const std::optional<Date>& lastAttempt() const { return m_lastAttempt; }

    bool hasRates() const { return m_rates.has_value(); }
    QDateTime updatedAtDateTime() const;

    // Starts one fetch when the rates are missing or stale (see above); returns at once.
    Q_INVOKABLE void refreshIfNeeded();

    // The request's address: "/v6/latest/USD" on the service.
    QUrl requestURL() const;

signals:
    void ratesChanged();
    void isLoadingChanged();
    void failedChanged();

protected:
    void setIsLoading(bool loading);
    void setFailed(bool failed);

private:
    void finish(const WebResponse& response);

    WebServiceContext m_context;
    JSONStore<CurrencyRates> m_store{QStringLiteral("Converter/rates.json")};
    std::optional<QUrl> m_address;

    std::optional<CurrencyRates> m_rates;
    bool m_isLoading = false;
    bool m_failed = false;
    std::optional<Date> m_lastAttempt;
    WebRequest m_download;
};
