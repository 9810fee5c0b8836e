#include "tools/information/StocksPage.hpp"

#include "design/Design.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/StocksService.hpp"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPen>
#include <QValueAxis>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace StocksPresentation {

bool isUp(const StockQuote& quote)
{
    return quote.change() >= 0;
}

QColor quoteColor(const StockQuote& quote)
{
    return Design::standardColor(isUp(quote) ? QStringLiteral("green") : QStringLiteral("red"));
}

namespace {

// Two fraction digits in the locale; the dash for what is no number.
QString number(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return QStringLiteral("–");
    return locale.toString(value, 'f', 2);
}

} // namespace

QString priceText(double price, const QLocale& locale)
{
    return number(price, locale);
}

QString percentText(double percent, const QLocale& locale)
{
    const bool plus = percent >= 0 && std::isfinite(percent);
    return (plus ? QStringLiteral("+") : QString()) + number(percent, locale) + QStringLiteral("%");
}

QString changeText(const StockQuote& quote, const QLocale& locale)
{
    const bool plus = isUp(quote) && std::isfinite(quote.change());
    return QCoreApplication::translate("StocksView", "%1%2 (%3)")
        .arg(plus ? QStringLiteral("+") : QString(), number(quote.change(), locale),
             percentText(quote.changePercent(), locale));
}

std::pair<double, double> domain(const StockQuote& quote)
{
    double lower = quote.previousClose;
    double upper = quote.previousClose;
    for (const StockPoint& point : quote.points) {
        lower = std::min(lower, point.price);
        upper = std::max(upper, point.price);
    }
    return {lower, upper};
}

} // namespace StocksPresentation

StocksPage::StocksPage(QObject* parent) : QObject(parent) {}

void StocksPage::setStocks(StocksService* stocks)
{
    if (m_stocks == stocks)
        return;
    for (auto& connection : m_connections)
        disconnect(connection);
    m_stocks = stocks;
    if (stocks) {
        m_connections[0] = connect(stocks, &StocksService::symbolsChanged, this, &StocksPage::changed);
        m_connections[1] = connect(stocks, &StocksService::quotesChanged, this, &StocksPage::changed);
        m_connections[2] = connect(stocks, &StocksService::failedChanged, this, &StocksPage::changed);
        m_connections[3] = connect(stocks, &StocksService::selectedChanged, this, &StocksPage::changed);
        m_connections[4] = connect(stocks, &StocksService::unclaimedOutcomeKept, this,
                                   &StocksPage::claimUnshownOutcome);
    }
    emit stocksChanged();
    emit changed();
    claimUnshownOutcome();
}

void StocksPage::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
}

void StocksPage::setLocale(const QLocale& locale)
{
    m_locale = locale;
    emit changed();
}

QVariantList StocksPage::rows() const
{
    QVariantList list;
    if (!m_stocks)
        return list;
    for (const QString& symbol : m_stocks->symbols()) {
        QVariantMap row{{QStringLiteral("symbol"), symbol},
                        {QStringLiteral("isSelected"), m_stocks->selected() == symbol}};
        const auto quote = m_stocks->quotes().constFind(symbol);
        if (quote != m_stocks->quotes().constEnd()) {
            row.insert(QStringLiteral("kind"), QStringLiteral("quote"));
            row.insert(QStringLiteral("price"), StocksPresentation::priceText(quote->price, m_locale));
            row.insert(QStringLiteral("percent"), StocksPresentation::percentText(quote->changePercent(), m_locale));
            row.insert(QStringLiteral("color"), StocksPresentation::quoteColor(*quote));
        } else {
            row.insert(QStringLiteral("kind"),
                       m_stocks->failed().contains(symbol) ? QStringLiteral("failed") : QStringLiteral("loading"));
        }
        list.append(row);
    }
    return list;
}

bool StocksPage::hasDetail() const
{
    return m_stocks && m_stocks->selectedQuote();
}

QString StocksPage::name() const
{
    const auto quote = m_stocks ? m_stocks->selectedQuote() : std::nullopt;
    return quote ? quote->name : QString();
}

QString StocksPage::priceLine() const
{
    const auto quote = m_stocks ? m_stocks->selectedQuote() : std::nullopt;
    return quote ? StocksPresentation::priceText(quote->price, m_locale) + QLatin1Char(' ') + quote->currency : QString();
}

QString StocksPage::changeLine() const
{
    const auto quote = m_stocks ? m_stocks->selectedQuote() : std::nullopt;
    return quote ? StocksPresentation::changeText(*quote, m_locale) : QString();
}

QColor StocksPage::color() const
{
    const auto quote = m_stocks ? m_stocks->selectedQuote() : std::nullopt;
    return quote ? StocksPresentation::quoteColor(*quote) : Design::secondaryForeground();
}

QString StocksPage::message() const
{
    if (!m_stocks)
        return {};
    const auto quote = m_stocks->selectedQuote();
    if (!quote)
        return m_stocks->symbols().isEmpty() ? tr("Add a symbol to get started.") : tr("Loading…");
    return quote->points.size() < 2 ? tr("No intraday data") : QString();
}

bool StocksPage::hasChart() const
{
    const auto quote = m_stocks ? m_stocks->selectedQuote() : std::nullopt;
    return quote && quote->points.size() >= 2;
}

QString StocksPage::rejectionText(StocksService::AddOutcome outcome)
{
    switch (outcome) {
    case StocksService::AddOutcome::added:
        return {};
    case StocksService::AddOutcome::unknownSymbol:
        return QCoreApplication::translate("StocksView", "Symbol not found");
    case StocksService::AddOutcome::serviceFailed:
        return QCoreApplication::translate("StocksView", "Stock service unavailable");
    }
    return {};
}

void StocksPage::submit()
{
    if (!m_stocks || !m_session)
        return;
    const QString text = m_session->draft();
    QPointer<StocksPage> self(this);
    QPointer<ToolSession> session(m_session);
    QPointer<StocksService> stocks(m_stocks);
    m_stocks->add(text, [self, session, stocks](StocksService::AddOutcome outcome) {
        const bool accepted = outcome == StocksService::AddOutcome::added;
        // The symbol is watched whether or not the page is still there to see it.
        if (accepted && session)
            session->setDraft(QString());
        if (!self || self->m_stocks != stocks) {
            if (stocks)
                stocks->keepUnclaimedOutcome(outcome);
            return;
        }
        self->show(outcome);
        emit self->submitted(accepted);
    });
}

void StocksPage::show(StocksService::AddOutcome outcome)
{
    const QString rejection = rejectionText(outcome);
    if (rejection == m_rejection)
        return;
    m_rejection = rejection;
    emit rejectedChanged();
}

void StocksPage::claimUnshownOutcome()
{
    if (!m_stocks)
        return;
    if (const auto outcome = m_stocks->takeUnclaimedOutcome())
        show(*outcome);
}

void StocksPage::drawChart(QObject* line, QObject* area, QObject* rule, QObject* xAxis, QObject* yAxis) const
{
    auto* lineSeries = qobject_cast<QXYSeries*>(line);
    auto* areaSeries = qobject_cast<QAreaSeries*>(area);
    auto* ruleSeries = qobject_cast<QXYSeries*>(rule);
    auto* horizontal = qobject_cast<QValueAxis*>(xAxis);
    auto* vertical = qobject_cast<QValueAxis*>(yAxis);
    const auto quote = m_stocks ? m_stocks->selectedQuote() : std::nullopt;
    if (!lineSeries || !areaSeries || !areaSeries->upperSeries() || !areaSeries->lowerSeries() || !ruleSeries
        || !horizontal || !vertical || !quote || quote->points.size() < 2)
        return;

    // Prices far apart enough that their distance is no number are drawn at a quarter of their
    // size, the same shape, with no marks on the axis, which could only name wrong prices.
    const auto [fullLower, fullUpper] = StocksPresentation::domain(*quote);
    const double scale = std::isfinite(fullUpper - fullLower) ? 1 : 0.25;
    const double lower = fullLower * scale;
    const double upper = fullUpper * scale;
    vertical->setLabelsVisible(scale == 1);
    QList<QPointF> prices;
    QList<QPointF> base;
    for (const StockPoint& point : quote->points) {
        const double time = static_cast<double>(point.time.toDateTime().toMSecsSinceEpoch());
        prices.append(QPointF(time, point.price * scale));
        base.append(QPointF(time, lower));
    }
    const QColor color = StocksPresentation::quoteColor(*quote);

    lineSeries->replace(prices);
    QPen linePen(color);
    linePen.setWidthF(1.5);
    lineSeries->setPen(linePen);

    areaSeries->upperSeries()->replace(prices);
    areaSeries->lowerSeries()->replace(base);
    QLinearGradient fade(0, 0, 0, 1);
    fade.setCoordinateMode(QGradient::ObjectBoundingMode);
    QColor top = color;
    top.setAlphaF(0.3f);
    QColor clear = color;
    clear.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, clear);
    areaSeries->setBrush(fade);
    areaSeries->setPen(Qt::NoPen);

    const auto [first, last] = std::minmax_element(prices.begin(), prices.end(),
                                                   [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const double previousClose = quote->previousClose * scale;
    ruleSeries->replace({QPointF(first->x(), previousClose), QPointF(last->x(), previousClose)});
    QPen rulePen(Design::secondaryForeground());
    rulePen.setWidthF(1);
    rulePen.setDashPattern({3, 3});
    ruleSeries->setPen(rulePen);

    horizontal->setRange(first->x(), last->x());
    // The axis cannot show a range of one value: a flat day gets a hair of room around it.
    const double room = upper > lower ? 0 : std::max(std::fabs(upper) * 0.001, 0.01);
    vertical->setRange(lower - room, upper + room);
}
