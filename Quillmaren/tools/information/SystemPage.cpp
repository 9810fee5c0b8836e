#include "tools/information/SystemPage.hpp"

#include "ByteFormat.hpp"
#include "design/Design.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// A byte count as QML hands it (a number).
std::uint64_t toBytes(double value)
{
    if (!(value > 0))
        return 0;
    return value >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(value);
}

QList<double> numbers(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QList<double>>())
        return value.value<QList<double>>();
    QList<double> result;
    for (const QVariant& each : value.toList())
        result << each.toDouble();
    return result;
}

std::optional<BatteryReading> batteryOf(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<BatteryReading>())
        return std::nullopt;
    return value.value<BatteryReading>();
}

} // namespace

namespace SystemPage {

QString percentText(double fraction)
{
    const double percent = std::round(fraction * 100.0); // halves away from zero
    if (!std::isfinite(percent) || std::abs(percent) > 1e15)
        return QStringLiteral("0%");
    return QString::number(static_cast<long long>(percent)) + QLatin1Char('%');
}

double diskFraction(std::uint64_t used, std::uint64_t total)
{
    return total == 0 ? 0.0 : double(used) / double(total);
}

QString memoryDetail(std::uint64_t used, std::uint64_t total)
{
    return ByteFormat::size(used) + QStringLiteral(" of ") + ByteFormat::size(total);
}

QString diskDetail(std::uint64_t used, std::uint64_t total)
{
    return ByteFormat::size(total > used ? total - used : 0) + QStringLiteral(" free");
}

QString rateText(double bytesPerSecond)
{
    return ByteFormat::rate(bytesPerSecond);
}

QColor meterTint(Meter meter, double fraction, bool charging)
{
    static const QColor normal = QColor::fromRgbF(1, 1, 1, 0.85);
    const QColor red = Design::standardColor(QStringLiteral("red"));
    const QColor orange = Design::standardColor(QStringLiteral("orange"));
    switch (meter) {
    case Meter::cpu:
    case Meter::memory:
        return fraction >= 0.97 ? red : fraction >= 0.9 ? orange : normal;
    case Meter::disk:
        return fraction >= 0.95 ? red : fraction >= 0.9 ? orange : normal;
    case Meter::battery:
        if (charging)
            return Design::standardColor(QStringLiteral("green"));
        return fraction < 0.1 ? red : fraction < 0.2 ? orange : normal;
    }
    return normal;
}

double meterWidth(double width, double fraction)
{
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    return std::max(4.0, width * clamped);
}

QString batterySymbol(const BatteryReading& battery)
{
    if (battery.isCharging)
        return QStringLiteral("battery.100percent.bolt");
    const int level = battery.fraction > 0.75 ? 100 : battery.fraction > 0.5 ? 75 : battery.fraction > 0.25 ? 50 : 25;
    return QStringLiteral("battery.%1percent").arg(level);
}

QString batteryStatus(const BatteryReading& battery)
{
    if (battery.onACPower && !battery.isCharging && battery.fraction >= 0.99)
        return QCoreApplication::translate("SystemView", "Charged");
    if (battery.minutesRemaining && *battery.minutesRemaining > 0) {
        const int minutes = *battery.minutesRemaining;
        return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'))
            + (battery.isCharging ? QStringLiteral(" to full") : QStringLiteral(" left"));
    }
    if (battery.isCharging)
        return QCoreApplication::translate("SystemView", "Charging");
    return battery.onACPower ? QCoreApplication::translate("SystemView", "Plugged in")
                             : QCoreApplication::translate("SystemView", "On battery");
}

QList<QPointF> sparkline(const QList<double>& values, double maximum, double width, double height)
{
    QList<QPointF> points;
    const qsizetype count = values.size();
    if (count < 2 || !(maximum > 0))
        return points;
    const double step = width / 59.0;
    // Only the newest 60 values fit the 60 slots.
    const qsizetype first = std::max<qsizetype>(0, count - 60);
    const qsizetype shown = count - first;
    for (qsizetype i = 0; i < shown; ++i) {
        const double value = values[first + i];
        const double level = std::isnan(value) ? 0.0 : std::min(value / maximum, 1.0);
        points << QPointF(double(60 - shown + i) * step, height * (1.0 - level));
    }
    return points;
}

double networkMaximum(const QList<double>& history)
{
    double largest = 0;
    for (double value : history)
        largest = std::max(largest, value);
    return std::max(100000.0, largest);
}

} // namespace SystemPage

double SystemPageRules::diskFraction(double used, double total)
{
    return SystemPage::diskFraction(toBytes(used), toBytes(total));
}

QString SystemPageRules::memoryDetail(double used, double total)
{
    return SystemPage::memoryDetail(toBytes(used), toBytes(total));
}

QString SystemPageRules::diskDetail(double used, double total)
{
    return SystemPage::diskDetail(toBytes(used), toBytes(total));
}

QColor SystemPageRules::meterTint(const QString& meter, double fraction)
{
    const SystemPage::Meter kind = meter == QLatin1String("disk")     ? SystemPage::Meter::disk
                                   : meter == QLatin1String("memory") ? SystemPage::Meter::memory
                                                                      : SystemPage::Meter::cpu;
    return SystemPage::meterTint(kind, fraction);
}

bool SystemPageRules::hasBattery(const QVariant& battery)
{
    return batteryOf(battery).has_value();
}

double SystemPageRules::batteryFraction(const QVariant& battery)
{
    const auto reading = batteryOf(battery);
    return reading ? reading->fraction : 0.0;
}

QColor SystemPageRules::batteryTint(const QVariant& battery)
{
    const auto reading = batteryOf(battery);
    return reading ? SystemPage::meterTint(SystemPage::Meter::battery, reading->fraction, reading->isCharging) : QColor();
}

QString SystemPageRules::batterySymbol(const QVariant& battery)
{
    const auto reading = batteryOf(battery);
    return reading ? SystemPage::batterySymbol(*reading) : QString();
}

QString SystemPageRules::batteryStatus(const QVariant& battery)
{
    const auto reading = batteryOf(battery);
    return reading ? SystemPage::batteryStatus(*reading) : QString();
}

QVariantList SystemPageRules::sparkline(const QVariant& values, double maximum, double width, double height)
{
    QVariantList points;
    for (const QPointF& point : SystemPage::sparkline(numbers(values), maximum, width, height))
        points << point;
    return points;
}

double SystemPageRules::networkMaximum(const QVariant& history)
{
    return SystemPage::networkMaximum(numbers(history));
}
