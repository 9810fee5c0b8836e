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
    case clear: return QStringLiteral("Clear");
    case mostlyClear: return QStringLiteral("Mostly clear");
    case partlyCloudy: return QStringLiteral("Partly cloudy");
    case overcast: return QStringLiteral("Overcast");
    case fog: return QStringLiteral("Fog");
    case drizzle: return QStringLiteral("Drizzle");
    case rain: return QStringLiteral("Rain");
    case heavyRain: return QStringLiteral("Heavy rain");
    case snow: return QStringLiteral("Snow");
    case showers: return QStringLiteral("Showers");
    case snowShowers: return QStringLiteral("Snow showers");
    case thunderstorm: return QStringLiteral("Thunderstorm");
    case unknown: break;
    }
    return QStringLiteral("Unknown");
}

size_t qHash(WeatherCondition condition, size_t seed) noexcept
{
    return qHash(static_cast<int>(condition.value()), seed);
}
