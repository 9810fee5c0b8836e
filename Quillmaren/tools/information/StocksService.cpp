#include "tools/information/StocksService.hpp"

#include "platform/WorkQueue.hpp"
#include "Stocks.hpp"
#include "storage/UserDefaults.hpp"

#include <QPointer>

const QStringList& StocksService::defaultSymbols()
{
    static const QStringList symbols{QStringLiteral("AAPL"), QStringLiteral("MSFT"), QStringLiteral("NVDA"),
                                     QStringLiteral("^GSPC")};
    return symbols;
}

QUrl StocksService::defaultAddress()
{
    return QUrl(QStringLiteral("https://query1.finance.yahoo.com"));
}

StocksService::StocksService(WebServiceContext context, QObject* parent)
    : QObject(parent), m_context(context.completed())
{
    UserDefaults& defaults = *m_context.defaults;
    m_address = WebClient::baseAddress("QUILLMAREN_STOCKS_URL", defaults.stringValue(QLatin1String(addressKey)),
                                       defaultAddress());
    m_userAgent = defaults.stringValue(QLatin1String(userAgentKey)).trimmed();
    if (m_userAgent.isEmpty())
        m_userAgent = WebClient::userAgent();

    // Loaded symbols are taken as stored; an empty list stays empty.
    m_symbols = m_store.load().value_or(defaultSymbols());
    select(m_symbols.isEmpty() ? std::nullopt : std::optional(m_symbols.first()));
}

StocksService::~StocksService() = default;

std::optional<StockQuote> StocksService::selectedQuote() const
{
    if (!m_selected)
        return std::nullopt;
    const auto found = m_quotes.constFind(*m_selected);
    if (found == m_quotes.constEnd())
        return std::nullopt;
    return *found;
}

void StocksService::setSymbols(const QStringList& symbols)
{
    m_symbols = symbols;
    emit symbolsChanged();
}

void StocksService::setQuote(const QString& symbol, const StockQuote& quote)
{
    m_quotes.insert(symbol, quote);
    emit quotesChanged();
}

void StocksService::setFailed(const QString& symbol, bool failed)
{
    if (failed)
        m_failed.insert(symbol);
    else
        m_failed.remove(symbol);
    emit failedChanged();
}

void StocksService::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void StocksService::select(const std::optional<QString>& symbol)
{
    if (m_selected == symbol)
        return;
    m_selected = symbol;
    emit selectedChanged();
}

void StocksService::keepUnclaimedOutcome(AddOutcome outcome)
{
    m_unclaimedOutcome = outcome;
    emit unclaimedOutcomeKept();
}

std::optional<StocksService::AddOutcome> StocksService::takeUnclaimedOutcome()
{
    return std::exchange(m_unclaimedOutcome, std::nullopt);
}

void StocksService::selectSymbol(const QString& symbol)
{
    select(symbol.isEmpty() ? std::nullopt : std::optional(symbol));
}

void StocksService::start()
{
    ++m_visibleCount;
    refresh();
    if (!m_timer.isPending()) {
        QPointer<StocksService> self(this);
        m_timer = m_context.scheduler->every(refreshInterval, [self] {
            if (self)
                self->refresh();
        });
    }
}

void StocksService::stop()
{
    m_visibleCount = std::max(m_visibleCount - 1, 0);
    if (m_visibleCount == 0)
        m_timer.cancel(); // a running refresh finishes
}

void StocksService::refresh()
{
    if (m_isLoading || m_symbols.isEmpty())
        return;
    setIsLoading(true);
    m_refreshRequests.clear();
    const QStringList snapshot = m_symbols;
    m_refreshRemaining = static_cast<int>(snapshot.size());
    m_refreshRequests.reserve(static_cast<size_t>(snapshot.size()));
    for (const QString& symbol : snapshot) {
        m_refreshRequests.push_back(fetchQuote(symbol, [this, symbol](Fetched fetched) {
            applyRefresh(symbol, fetched.quote);
            if (--m_refreshRemaining == 0)
                setIsLoading(false);
        }));
    }
}

void StocksService::applyRefresh(const QString& symbol, const std::optional<StockQuote>& quote)
{
    // The user removed the symbol while its answer was on the way.
    if (!m_symbols.contains(symbol))
        return;
    if (quote) {
        setQuote(symbol, *quote);
        setFailed(symbol, false);
    } else {
        setFailed(symbol, true);
    }
}

WebRequest StocksService::fetchQuote(const QString& symbol, std::function<void(Fetched)> done)
{
    const std::optional<QUrl> url = m_address ? Stocks::chartURL(*m_address, symbol, QStringLiteral("1d"),
                                                                 QStringLiteral("5m"))
                                              : std::nullopt;
    if (m_address && !url) {
        // No symbol a chart could be asked for ("." or ".."): nothing is sent.
        QMetaObject::invokeMethod(this, [done = std::move(done)] { done(Fetched{std::nullopt, true}); },
                                  Qt::QueuedConnection);
        return {};
    }
    // Without an address the client answers at once, and nothing is sent.
    return m_context.web->get(
        url.value_or(QUrl()), WebClient::Limits{requestTimeout, WebClient::Limits{}.maximumBytes},
        [done = std::move(done)](WebResponse response) { done(readAnswer(response)); }, m_userAgent);
}

StocksService::Fetched StocksService::readAnswer(const WebResponse& response)
{
    if (!response.arrived())
        return {};
    // The service's word that it has no chart for the symbol.
    if (response.status == 404)
        return Fetched{std::nullopt, true};
    if (response.status != 200)
        return {};
    try {
        return Fetched{Stocks::decodeQuote(response.body), false};
    } catch (const Stocks::DecodeError& error) {
        return Fetched{std::nullopt, error.kind == Stocks::DecodeError::Kind::noQuote};
    }
}

void StocksService::add(const QString& text, std::function<void(AddOutcome)> done)
{
    const std::optional<QString> symbol = Stocks::normalize(text);
    if (!symbol) {
        done(AddOutcome::unknownSymbol);
        return;
    }
    if (m_symbols.contains(*symbol)) {
        select(*symbol);
        done(AddOutcome::added);
        return;
    }
    const quint64 id = m_nextAddition++;
    m_additions.emplace(id, fetchQuote(*symbol, [this, id, symbol = *symbol, done](Fetched fetched) {
                            WebRequest finished = std::move(m_additions[id]);
                            m_additions.erase(id);
                            if (!fetched.quote) {
                                done(fetched.unknownSymbol ? AddOutcome::unknownSymbol : AddOutcome::serviceFailed);
                                return;
                            }
                            // An earlier addition of the same symbol got there first.
                            if (!m_symbols.contains(symbol)) {
                                setSymbols(m_symbols + QStringList{symbol});
                                setQuote(symbol, *fetched.quote);
                                save();
                            }
                            select(symbol);
                            done(AddOutcome::added);
                        }));
}

void StocksService::remove(const QString& symbol)
{
    QStringList remaining = m_symbols;
    remaining.removeAll(symbol);
    setSymbols(remaining);
    m_quotes.remove(symbol);
    emit quotesChanged();
    setFailed(symbol, false);
    if (m_selected == symbol)
        select(m_symbols.isEmpty() ? std::nullopt : std::optional(m_symbols.first()));
    save();
}

void StocksService::save()
{
    m_context.saves->run([store = m_store, symbols = m_symbols] { store.save(symbols); });
}
