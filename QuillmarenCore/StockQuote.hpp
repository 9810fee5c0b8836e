#pragma once

#include "Date.hpp"

#include <QList>
#include <QString>

// One sample of an intraday chart.
struct StockPoint {
    Date time;
    double price = 0; // the close of the sample interval

    // Prices compare as floating-point numbers: a NaN price is unequal to everything.
    friend bool operator==(const StockPoint&, const StockPoint&) = default;
};

// The latest quote of one ticker symbol with its intraday chart.
struct StockQuote {
    QString symbol;   // as the service reports it
    QString name;     // display name
    QString currency; // currency code of the prices
    double price = 0;
    double previousClose = 0; // the reference for the change
    QList<StockPoint> points; // in the order the service lists its samples

    double change() const { return price - previousClose; }
    // Percent change against the previous close; 0 when the previous close is exactly 0.
    double changePercent() const { return previousClose == 0 ? 0.0 : (price - previousClose) / previousClose * 100; }

    friend bool operator==(const StockQuote&, const StockQuote&) = default;
};
