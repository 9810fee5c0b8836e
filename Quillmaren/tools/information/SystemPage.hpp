#pragma once

#include "platform/PowerSupply.hpp"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

// What the system monitor page shows: the cards' texts, symbols and meter tints, and the geometry
// of its meters and sparklines. Texts that show numbers are built verbatim; the battery's status
// words come from the string tables.
namespace SystemPage {

// f × 100 to the nearest whole number (halves away from zero) and "%": 0.424 → "42%".
QString percentText(double fraction);
// Used over total; 0 while the total is 0.
double diskFraction(std::uint64_t used, std::uint64_t total);
// "8.6 GB of 17.2 GB".
QString memoryDetail(std::uint64_t used, std::uint64_t total);
// "211 GB free".
QString diskDetail(std::uint64_t used, std::uint64_t total);
// The download and upload lines: "1.5 KB/s".
QString rateText(double bytesPerSecond);

enum class Meter { cpu, memory, disk, battery };
// The meter's colour: red and orange above the card's warning levels (0.97 and 0.9, the disk
// 0.95 and 0.9), the battery green while charging, else red below 0.1 and orange below 0.2;
// white at 0.85 otherwise.
QColor meterTint(Meter meter, double fraction, bool charging = false);
// The bar's width in a track `width` wide: the fraction (0...1; not a number counts as 0) of
// it, at least 4.
double meterWidth(double width, double fraction);

// "battery.100percent.bolt" while charging, else the level: 100 above 0.75, 75 above 0.5, 50
// above 0.25, else 25.
QString batterySymbol(const BatteryReading& battery);
// "Charged" on the adapter when full and not charging; the time left ("2:05 to full",
// "1:05 left") when there is an estimate above 0; else "Charging", "Plugged in" or "On battery".
QString batteryStatus(const BatteryReading& battery);

// The line of a history in a W × H box: 60 slots, the newest value at the right edge, a value
// at or above `maximum` at the top, 0 at the bottom. Empty for fewer than two values or a
// maximum that is not above 0.
QList<QPointF> sparkline(const QList<double>& values, double maximum, double width, double height);
// The download graph's top: the largest rate, but never below 100 000 bytes per second.
double networkMaximum(const QList<double>& history);

} // namespace SystemPage

// The same for QML: `SystemPage.percentText(system.cpu)`, ... The battery is the service's value
// (a BatteryReading, or undefined).
class SystemPageRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SystemPage)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString percentText(double fraction) { return SystemPage::percentText(fraction); }
    Q_INVOKABLE static double diskFraction(double used, double total);
    Q_INVOKABLE static QString memoryDetail(double used, double total);
    Q_INVOKABLE static QString diskDetail(double used, double total);
    Q_INVOKABLE static QString rateText(double bytesPerSecond) { return SystemPage::rateText(bytesPerSecond); }
    // `meter`: "cpu", "memory", "disk".
    Q_INVOKABLE static QColor meterTint(const QString& meter, double fraction);
    Q_INVOKABLE static double meterWidth(double width, double fraction) { return SystemPage::meterWidth(width, fraction); }
    Q_INVOKABLE static bool hasBattery(const QVariant& battery);
    Q_INVOKABLE static double batteryFraction(const QVariant& battery);
    Q_INVOKABLE static QColor batteryTint(const QVariant& battery);
    Q_INVOKABLE static QString batterySymbol(const QVariant& battery);
    Q_INVOKABLE static QString batteryStatus(const QVariant& battery);
    // `values`: a list of numbers (a JavaScript array or the service's history).
    Q_INVOKABLE static QVariantList sparkline(const QVariant& values, double maximum, double width, double height);
    Q_INVOKABLE static double networkMaximum(const QVariant& history);
};
