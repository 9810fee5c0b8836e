#pragma once

#include "StockQuote.hpp"
#include "tools/information/StocksService.hpp"

#include <QColor>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

class ToolSession;

// The stocks page's numbers and chart, as pure functions of a quote. Every number is written in
// the locale with its separators and exactly two fraction digits; one that is not finite (a
// change between prices near the largest number) is "–", without a sign.
namespace StocksPresentation {

// An unchanged price counts as up.
bool isUp(const StockQuote& quote);
// The quote colour: the standard green when up, else the standard red.
QColor quoteColor(const StockQuote& quote);
QString priceText(double price, const QLocale& locale);
// "+1.25%" ("+" for 0 and above; a negative number brings its own sign).
QString percentText(double percent, const QLocale& locale);
// "+2.31 (+1.25%)".
QString changeText(const StockQuote& quote, const QLocale& locale);
// The chart's vertical domain: from the lowest of the previous close and the point prices to the
// highest of them, with no margin.
std::pair<double, double> domain(const StockQuote& quote);

} // namespace StocksPresentation

// The stocks page's view model: the watch-list rows, the selected quote's header and chart, the
// add field's rejection mark, and what the page does on submission, removal and selection.
class StocksPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StocksService* stocks READ stocks WRITE setStocks NOTIFY stocksChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // The last submitted text was not accepted, and why: "Symbol not found", or the service's
    // failure ("Stock service unavailable"); the empty text while accepted.
    Q_PROPERTY(bool rejected READ rejected NOTIFY rejectedChanged)
    Q_PROPERTY(QString rejection READ rejection NOTIFY rejectedChanged)
    // One map per watched symbol: "symbol", "kind" ("quote", "failed", "loading"), "price",
    // "percent", "color", "isSelected".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString priceLine READ priceLine NOTIFY changed)
    Q_PROPERTY(QString changeLine READ changeLine NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    // "Loading…", "Add a symbol to get started." or "No intraday data"; empty with a chart.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY changed)

public:
    explicit StocksPage(QObject* parent = nullptr);

    StocksService* stocks() const { return m_stocks; }
    void setStocks(StocksService* stocks);
    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);
    void setLocale(const QLocale& locale);

    bool rejected() const { return !m_rejection.isEmpty(); }
    const QString& rejection() const { return m_rejection; }
    // What the mark says for an addition's outcome (empty when added).
    static QString rejectionText(StocksService::AddOutcome outcome);
    QVariantList rows() const;
    bool hasDetail() const;
    QString name() const;
    QString priceLine() const;
    QString changeLine() const;
    QColor color() const;
    QString message() const;
    bool hasChart() const;

    // Adds the session's draft; clears it when accepted, else shows the rejection mark. The
    // draft is cleared also when the page has gone by then; a rejection that arrives after the
    // page went is shown by the next page.
    Q_INVOKABLE void submit();
    // Draws the selected quote into the chart's series: the price line, the area under it (its
    // upper and lower edge and the area itself, filled with a fading gradient), the dashed
    // previous-close rule; and sets the axes' ranges. Prices whose distance is no finite number
    // are drawn to a smaller scale, without marks on the price axis.
    Q_INVOKABLE void drawChart(QObject* line, QObject* area, QObject* rule, QObject* xAxis, QObject* yAxis) const;

signals:
    void stocksChanged();
    void sessionChanged();
    void rejectedChanged();
    void changed();
    // A submission was decided (after the field and the mark were updated).
    void submitted(bool accepted);

private:
    void show(StocksService::AddOutcome outcome);
    void claimUnshownOutcome();

    QPointer<StocksService> m_stocks;
    QPointer<ToolSession> m_session;
    QLocale m_locale;
    QString m_rejection;
    QMetaObject::Connection m_connections[5];
};
