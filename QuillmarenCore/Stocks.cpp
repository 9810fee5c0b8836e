#include "Stocks.hpp"

#include "JSONCoding.hpp"

#include <QUrlQuery>

#include <vector>

using JSONCoding::Json;
using JSONCoding::ObjectReader;

namespace Stocks {

DecodeError::DecodeError(const QString& reason, Kind kind)
    : std::runtime_error(reason.toStdString()), reason(reason), kind(kind)
{
}

namespace {

constexpr qsizetype maximumSymbolLength = 15;

// https anywhere; plain http only to this machine (a test server).
bool isAcceptableBase(const QUrl& base)
{
    if (!base.isValid() || base.host().isEmpty())
        return false;
    const QString scheme = base.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QString host = base.host().toLower();
    return scheme == QLatin1String("http")
           && (host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1"));
}

bool isSymbolCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '^' || u == '.'
           || u == '=' || u == '-';
}

// The private mirror of the chart answer, read only. Every key is checked for its kind when
// present, also where only the first element of a list is used.
struct Meta {
    QString symbol;
    std::optional<QString> currency;
    std::optional<double> regularMarketPrice;
    std::optional<double> chartPreviousClose;
    std::optional<double> previousClose;
    std::optional<QString> longName;
    std::optional<QString> shortName;
    static Meta fromJson(const Json& json);
};

struct QuoteSeries {
    std::optional<std::vector<std::optional<double>>> close;
    static QuoteSeries fromJson(const Json& json);
};

struct Indicators {
    std::optional<std::vector<QuoteSeries>> quote;
    static Indicators fromJson(const Json& json);
};

struct Result {
    Meta meta;
    std::optional<std::vector<std::int64_t>> timestamp;
    std::optional<Indicators> indicators;
    static Result fromJson(const Json& json);
};

struct Failure {
    std::optional<QString> description;
    static Failure fromJson(const Json& json);
};

struct Chart {
    std::optional<std::vector<Result>> result;
    std::optional<Failure> error;
    static Chart fromJson(const Json& json);
};

struct ChartResponse {
    Chart chart;
    static ChartResponse fromJson(const Json& json);
};

template <typename T>
struct ReadOnlyCoder {
    static T decode(const Json& json) { return T::fromJson(json); }
};

} // namespace
} // namespace Stocks

template <> struct JSONCoding::Coder<Stocks::Meta> : Stocks::ReadOnlyCoder<Stocks::Meta> {};
template <> struct JSONCoding::Coder<Stocks::QuoteSeries> : Stocks::ReadOnlyCoder<Stocks::QuoteSeries> {};
template <> struct JSONCoding::Coder<Stocks::Indicators> : Stocks::ReadOnlyCoder<Stocks::Indicators> {};
template <> struct JSONCoding::Coder<Stocks::Result> : Stocks::ReadOnlyCoder<Stocks::Result> {};
template <> struct JSONCoding::Coder<Stocks::Failure> : Stocks::ReadOnlyCoder<Stocks::Failure> {};
template <> struct JSONCoding::Coder<Stocks::Chart> : Stocks::ReadOnlyCoder<Stocks::Chart> {};
template <> struct JSONCoding::Coder<Stocks::ChartResponse> : Stocks::ReadOnlyCoder<Stocks::ChartResponse> {};

namespace Stocks {
namespace {

Meta Meta::fromJson(const Json& json)
{
    ObjectReader reader(json);
    return Meta{reader.required<QString>("symbol"),
                reader.optional<QString>("currency"),
                reader.optional<double>("regularMarketPrice"),
                reader.optional<double>("chartPreviousClose"),
                reader.optional<double>("previousClose"),
                reader.optional<QString>("longName"),
                reader.optional<QString>("shortName")};
}

QuoteSeries QuoteSeries::fromJson(const Json& json)
{
    return QuoteSeries{ObjectReader(json).optional<std::vector<std::optional<double>>>("close")};
}

Indicators Indicators::fromJson(const Json& json)
{
    return Indicators{ObjectReader(json).optional<std::vector<QuoteSeries>>("quote")};
}

Result Result::fromJson(const Json& json)
{
    ObjectReader reader(json);
    return Result{reader.required<Meta>("meta"), reader.optional<std::vector<std::int64_t>>("timestamp"),
                  reader.optional<Indicators>("indicators")};
}

Failure Failure::fromJson(const Json& json)
{
    return Failure{ObjectReader(json).optional<QString>("description")};
}

Chart Chart::fromJson(const Json& json)
{
    ObjectReader reader(json);
    return Chart{reader.optional<std::vector<Result>>("result"), reader.optional<Failure>("error")};
}

ChartResponse ChartResponse::fromJson(const Json& json)
{
    return ChartResponse{ObjectReader(json).required<Chart>("chart")};
}

} // namespace

std::optional<QString> normalize(const QString& symbol)
{
    const QString upper = symbol.trimmed().toUpper();
    // Every accepted character is a single ASCII scalar, so the length here is also the number
    // of user-perceived characters.
    if (upper.isEmpty() || upper.size() > maximumSymbolLength)
        return std::nullopt;
    for (const QChar c : upper) {
        if (!isSymbolCharacter(c))
            return std::nullopt;
    }
    return upper;
}

std::optional<QUrl> chartURL(const QUrl& base, const QString& symbol, const QString& range, const QString& interval)
{
    const auto normalized = normalize(symbol);
    if (!normalized || !isAcceptableBase(base))
        return std::nullopt;
    // "." and ".." pass as symbols but are dot segments: a client or server would resolve them
    // to another path of the service.
    if (*normalized == QLatin1String(".") || *normalized == QLatin1String(".."))
        return std::nullopt;

    QUrl url;
    url.setScheme(base.scheme());
    url.setHost(base.host());
    url.setPort(base.port());
    // Below the base's own path (a proxy's "/yahoo", say), without doubling its closing slash.
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // Encoded form: the caret and anything else a path does not allow become %XX.
    url.setPath(basePath + QStringLiteral("/v8/finance/chart/")
                    + QString::fromLatin1(QUrl::toPercentEncoding(*normalized, QByteArrayLiteral("="))),
                QUrl::StrictMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("interval"), QString::fromLatin1(QUrl::toPercentEncoding(interval)));
    query.addQueryItem(QStringLiteral("range"), QString::fromLatin1(QUrl::toPercentEncoding(range)));
    url.setQuery(query);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

StockQuote decodeQuote(QByteArrayView body)
{
    ChartResponse response;
    try {
        response = JSONCoding::decodeDocument<ChartResponse>(body);
    } catch (const JSONCoding::DecodeError& error) {
        throw DecodeError(QString::fromStdString(error.what()), DecodeError::Kind::malformed);
    } catch (const Json::exception& error) {
        throw DecodeError(QString::fromStdString(error.what()), DecodeError::Kind::malformed);
    }

    const Chart& chart = response.chart;
    if (!chart.result || chart.result->empty()) {
        if (chart.error && chart.error->description)
            throw DecodeError(*chart.error->description);
        throw DecodeError(QStringLiteral("no result"));
    }

    const Result& result = chart.result->front();
    static const std::vector<std::int64_t> noTimes;
    static const std::vector<std::optional<double>> noCloses;
    const auto& times = result.timestamp ? *result.timestamp : noTimes;
    const auto* closes = &noCloses;
    if (result.indicators && result.indicators->quote && !result.indicators->quote->empty()
        && result.indicators->quote->front().close)
        closes = &*result.indicators->quote->front().close;

    QList<StockPoint> points;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i >= closes->size() || !(*closes)[i])
            continue;
        points.append(StockPoint{Date::fromUnixSeconds(static_cast<double>(times[i])), *(*closes)[i]});
    }

    const Meta& meta = result.meta;
    double price = 0;
    if (meta.regularMarketPrice)
        price = *meta.regularMarketPrice;
    else if (!points.isEmpty())
        price = points.last().price;
    else
        throw DecodeError(QStringLiteral("no price"));

    const QString name = meta.longName ? *meta.longName : meta.shortName ? *meta.shortName : meta.symbol;
    const QString currency = meta.currency ? *meta.currency : QStringLiteral("USD");
    const double previousClose = meta.chartPreviousClose ? *meta.chartPreviousClose
                                 : meta.previousClose     ? *meta.previousClose
                                 : !points.isEmpty()      ? points.first().price
                                                          : price;

    return StockQuote{meta.symbol, name, currency, price, previousClose, std::move(points)};
}

} // namespace Stocks
