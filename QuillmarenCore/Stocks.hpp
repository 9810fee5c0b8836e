#pragma once

#include "StockQuote.hpp"

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>

// The stock chart web service: symbol checking, the request address and the answer's decoding.
// Pure functions; they may run on any thread.
namespace Stocks {

// A chart answer that gives no quote.
struct DecodeError : std::runtime_error {
    enum class Kind {
        noQuote,   // a chart answer that holds no quote: the service's error, no result, no price
        malformed, // no chart answer at all (not JSON, or not shaped like one)
    };

    explicit DecodeError(const QString& reason, Kind kind = Kind::noQuote);

    QString reason;
    Kind kind;

    friend bool operator==(const DecodeError& a, const DecodeError& b)
    {
        return a.reason == b.reason && a.kind == b.kind;
    }
};

// The symbol the user typed, trimmed and upper-cased, when it is 1 to 15 characters, each an
// ASCII letter or digit or one of "^.=-"; otherwise nothing. Every request goes through this, so
// a symbol can never add a path segment, a query or a fragment to the request.
std::optional<QString> normalize(const QString& symbol);

// The chart request on the service at `base` (its scheme, host, port and path; not its query or
// fragment): the base's path followed by "/v8/finance/chart/" and the normalised symbol, query
// "interval" then "range".
// Nothing when the symbol is not valid or is a dot segment ("." or ".."), or when the base is
// neither https nor http to this machine.
std::optional<QUrl> chartURL(const QUrl& base, const QString& symbol, const QString& range, const QString& interval);

// The quote of the first result of a chart answer. Throws DecodeError with the decoder's
// description of a malformed body (kind `malformed`), or with the service's error description,
// "no result" or "no price" (kind `noQuote`).
StockQuote decodeQuote(QByteArrayView body);

} // namespace Stocks
