#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The kinds of weather the forecast service reports, from the WMO weather interpretation codes.
class WeatherCondition {
public:
    enum Case : std::uint8_t {
        clear,
        mostlyClear,
        partlyCloudy,
        overcast,
        fog,
        drizzle,
        rain,
        heavyRain,
        snow,
        showers,
        snowShowers,
        thunderstorm,
        unknown,
    };

    constexpr WeatherCondition(Case value = unknown) : m_case(value) {}

    // The condition of a WMO weather code; every code not in the table is unknown.
    static WeatherCondition fromWMOCode(std::int64_t wmoCode);

    constexpr Case value() const { return m_case; }

    // The symbol name; only clear, mostly clear and partly cloudy have a night form of their own.
    QString symbol(bool isDay) const;

    // The English label ("Partly cloudy"), a key of the "Localizable" string table.
    QString title() const;

    friend constexpr bool operator==(WeatherCondition, WeatherCondition) = default;

private:
    Case m_case;
};

size_t qHash(WeatherCondition condition, size_t seed = 0) noexcept;
