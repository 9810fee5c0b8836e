#include "tools/information/CurrencyService.hpp"

#include "Clock.hpp"
#include "platform/WorkQueue.hpp"
#include "storage/UserDefaults.hpp"

QUrl CurrencyService::defaultAddress()
{
    return QUrl(QStringLiteral("https://open.er-api.com"));
}

CurrencyService::CurrencyService(WebServiceContext context, QObject* parent)
    : QObject(parent), m_context(context.completed())
{
    m_address = WebClient::baseAddress("QUILLMAREN_EXCHANGE_RATES_URL",
                                       m_context.defaults->stringValue(QLatin1String(addressKey)), defaultAddress());
}

CurrencyService::~CurrencyService() = default;

void CurrencyService::restore()
{
    setRates(m_store.load());
}

void CurrencyService::setRates(const std::optional<CurrencyRates>& rates)
{
    const bool differs = m_rates != rates;
    m_rates = rates;
    if (differs)
        emit ratesChanged();
}

void CurrencyService::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void CurrencyService::setFailed(bool failed)
{
    if (m_failed == failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

QDateTime CurrencyService::updatedAtDateTime() const
{
    return m_rates ? m_rates->updatedAt.toDateTime() : QDateTime();
}

QUrl CurrencyService::requestURL() const
{
    if (!m_address)
        return {};
    QUrl url = *m_address;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/v6/latest/USD"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void CurrencyService::refreshIfNeeded()
{
    if (m_isLoading)
        return;
    const Date now = m_context.clock->now();
    // Rates dated in the future count as fresh.
    if (m_rates && now - m_rates->updatedAt < freshFor)
        return;
    if (m_lastAttempt && m_rates && now - *m_lastAttempt < attemptInterval)
        return;
    m_lastAttempt = now;
    setIsLoading(true);
    setFailed(false);
    m_download = m_context.web->get(requestURL(), WebClient::Limits{},
                                    [this](WebResponse response) { finish(response); });
}

void CurrencyService::finish(const WebResponse& response)
{
    std::optional<CurrencyRates> decoded;
    if (response.arrived()) {
        try {
            decoded = CurrencyRates::decodeOpenER(response.body);
        } catch (const CurrencyRates::DecodeError&) {
        }
    }
    if (decoded) {
        setRates(decoded);
        // Written even when unchanged.
        m_context.saves->run([store = m_store, rates = *decoded] { store.save(rates); });
    } else {
        setFailed(!m_rates);
    }
    setIsLoading(false);
}
