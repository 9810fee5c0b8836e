#include "WeatherCondition.hpp"

#include <QHashFunctions>

WeatherCondition WeatherCondition::fromWMOCode(std::int64_t wmoCode)
{
    switch (wmoCode) {
    case 0: return clear;
    case 1: return mostlyClear;
    case 2: return partlyCloudy;
    case 3: return overcast;
    case 45:
    case 48: return fog;
    case 51:
    case 53:
    case 55:
    case 56: // freezing drizzle
    case 57: return drizzle;
    case 61:
    case 63:
    case 66: // freezing rain
    case 67: return rain;
    case 65:
    case 82: return heavyRain; // heavy rain, and violent rain showers
    case 71:
    case 73:
    case 75:
    case 77: return snow;
    case 80:
    case 81: return showers;
    case 85:
    case 86: return snowShowers;
    case 95:
    case 96:
    case 99: return thunderstorm;
    default: return unknown;
    }
}

QString WeatherCondition::symbol(bool isDay) const
{
    switch (m_case) {
    case clear: return isDay ? QStringLiteral("sun.max.fill") : QStringLiteral("moon.stars.fill");
    case mostlyClear: return isDay ? QStringLiteral("sun.max.fill") : QStringLiteral("moon.fill");
    case partlyCloudy: return isDay ? QStringLiteral("cloud.sun.fill") : QStringLiteral("cloud.moon.fill");
    case overcast: return QStringLiteral("cloud.fill");
    case fog: return QStringLiteral("cloud.fog.fill");
    case drizzle: return QStringLiteral("cloud.drizzle.fill");
    case rain:
    case showers: return QStringLiteral("cloud.rain.fill");
    case heavyRain: return QStringLiteral("cloud.heavyrain.fill");
    case snow:
    case snowShowers: return QStringLiteral("cloud.snow.fill");
    case thunderstorm: return QStringLiteral("cloud.bolt.rain.fill");
    case unknown: break;
    }
    return QStringLiteral("questionmark.circle");
}

QString WeatherCondition::title() const
{
    switch (m_case) {
    case clear: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Clear"));
    case mostlyClear: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Mostly clear"));
    case partlyCloudy: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Partly cloudy"));
    case overcast: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Overcast"));
    case fog: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Fog"));
    case drizzle: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Drizzle"));
    case rain: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Rain"));
    case heavyRain: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Heavy rain"));
    case snow: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Snow"));
    case showers: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Showers"));
    case snowShowers: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Snow showers"));
    case thunderstorm: return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Thunderstorm"));
    case unknown: break;
    }
    return QString::fromLatin1(QT_TRANSLATE_NOOP("Localizable", "Unknown"));
}

size_t qHash(WeatherCondition condition, size_t seed) noexcept
{
    return qHash(static_cast<int>(condition.value()), seed);
}
