#pragma once

#include "platform/WebClient.hpp"
#include "Scheduler.hpp"
#include "StockQuote.hpp"
#include "storage/JSONStore.hpp"
#include "tools/information/WebServiceContext.hpp"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The stocks tool's model: the watch list (kept in "Stocks/watchlist.json"), the last quote of
// each watched symbol, the symbols whose last fetch failed, and the selected symbol.
//
// While a stocks page is on screen the quotes are refreshed at once and then every minute, one
// request per symbol, all at the same time, each applied as it arrives. A request is given up
// after 10 seconds; only an answer with status 200 that decodes is a quote. A failed fetch keeps
// the symbol's earlier quote. An answer for a symbol removed meanwhile is dropped.
//
// A fetch without a quote tells why: the service does not know the symbol (status 404, or a
// chart answer with status 200 that holds no quote), or the service failed (no connection, a
// time-out, any other status, an answer that is no chart), so that an addition can say which.
//
// Requests go to the chart service at the setting "stocksURL" (default: the public service),
// which the environment variable QUILLMAREN_STOCKS_URL overrides, with the User-Agent of the
// setting "stocksUserAgent" (default "Quillmaren/<version>").
class StocksService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QStringList symbols READ symbols NOTIFY symbolsChanged)
    // The selected symbol, or the empty text.
    Q_PROPERTY(QString selected READ selectedText NOTIFY selectedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    static constexpr const char* addressKey = "stocksURL";
    static constexpr const char* userAgentKey = "stocksUserAgent";
    static constexpr double refreshInterval = 60;
    static constexpr double requestTimeout = 10;

    // What an addition came to.
    enum class AddOutcome {
        added,         // the symbol is watched and selected
        unknownSymbol, // the text is no symbol, or the service has no quote for it
        serviceFailed, // the service could not be asked or gave no usable answer
    };
    // One fetch: the quote, or without one whether the symbol is unknown.
    struct Fetched {
        std::optional<StockQuote> quote;
        bool unknownSymbol = false;
    };

    static const QStringList& defaultSymbols();
    // The public chart service.
    static QUrl defaultAddress();

    // Reads the watch list (the default list when there is no file or it does not decode) and
    // selects its first symbol. Nothing is downloaded.
    explicit StocksService(WebServiceContext context, QObject* parent = nullptr);
    ~StocksService() override;

    const QStringList& symbols() const { return m_symbols; }
    const QHash<QString, StockQuote>& quotes() const { return m_quotes; }
    const QSet<QString>& failed() const { return m_failed; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& selected() const { return m_selected; }
    QString selectedText() const { return m_selected.value_or(QString()); }
    // The quote of the selected symbol, when one has arrived.
    std::optional<StockQuote> selectedQuote() const;

    // A stocks page came on screen: refreshes at once and keeps refreshing every minute.
    Q_INVOKABLE void start();
    // A stocks page left the screen; the last one stops the minute refresh.
    Q_INVOKABLE void stop();
    int visibleCount() const { return m_visibleCount; }
    bool isRefreshTimerRunning() const { return m_timer.isPending(); }

    // Fetches every watched symbol; nothing while a refresh runs or when nothing is watched.
    void refresh();

    // Normalises `text`; selects it when already watched, else fetches it and watches it when a
    // quote came back. `done` gets the outcome.
    void add(const QString& text, std::function<void(AddOutcome)> done);
    // Stops watching every entry equal to `symbol`, forgets its quote and failure, selects the
    // first remaining symbol when it was selected, and saves the list (also when not listed).
    Q_INVOKABLE void remove(const QString& symbol);
    void select(const std::optional<QString>& symbol);

    // An addition that the page which asked for it did not live to show (the user switched
    // tools while it was on its way) is kept here until the next page takes it.
    void keepUnclaimedOutcome(AddOutcome outcome);
    std::optional<AddOutcome> takeUnclaimedOutcome();
    // For QML: the empty text selects nothing.
    Q_INVOKABLE void selectSymbol(const QString& symbol);

    // One request for `symbol`'s intraday chart.
    virtual WebRequest fetchQuote(const QString& symbol, std::function<void(Fetched)> done);
    // How an answer to a chart request is read (see the contract above).
    static Fetched readAnswer(const WebResponse& response);

signals:
    void symbolsChanged();
    void quotesChanged();
    void failedChanged();
    void isLoadingChanged();
    void selectedChanged();
    // An outcome was kept for the next page (see keepUnclaimedOutcome).
    void unclaimedOutcomeKept();

protected:
    void setSymbols(const QStringList& symbols);
    void setQuote(const QString& symbol, const StockQuote& quote);
    void setFailed(const QString& symbol, bool failed);
    void setIsLoading(bool loading);

private:
    void applyRefresh(const QString& symbol, const std::optional<StockQuote>& quote);
    void save();

    WebServiceContext m_context;
    JSONStore<QStringList> m_store{QStringLiteral("Stocks/watchlist.json")};
    std::optional<QUrl> m_address;
    QString m_userAgent;

    QStringList m_symbols;
    QHash<QString, StockQuote> m_quotes;
    QSet<QString> m_failed;
    bool m_isLoading = false;
    std::optional<QString> m_selected;

    int m_visibleCount = 0;
    ScheduledWork m_timer;
    std::vector<WebRequest> m_refreshRequests;
    int m_refreshRemaining = 0;
    std::map<quint64, WebRequest> m_additions;
    quint64 m_nextAddition = 0;
    std::optional<AddOutcome> m_unclaimedOutcome;
};
