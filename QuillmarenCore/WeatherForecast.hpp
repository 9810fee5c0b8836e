#pragma once

#include "Date.hpp"
#include "WeatherCondition.hpp"

#include <QByteArray>

#include <vector>

// The current conditions. Temperatures are in °C or °F and the wind in km/h or mph, as the
// forecast request asked (the forecast's `imperial` says which).
struct WeatherNow {
    double temperature = 0;
    double apparentTemperature = 0;
    WeatherCondition condition;
    double windSpeed = 0;
    bool isDay = true;

    friend bool operator==(const WeatherNow&, const WeatherNow&) = default;
};

// One forecast day, identified by its date.
struct WeatherDay {
    Date date; // the start of the day in the forecast's time zone
    WeatherCondition condition;
    double high = 0;
    double low = 0;

    Date id() const { return date; }

    friend bool operator==(const WeatherDay&, const WeatherDay&) = default;
};

// A decoded forecast; kept in memory only. Its numbers are in the units it was fetched in, which
// it carries along: the units chosen may have changed since.
struct WeatherForecast {
    WeatherNow now;
    std::vector<WeatherDay> days; // earliest first, as delivered
    Date fetchedAt;               // when the answer was decoded; its age is judged by this
    QByteArray timeZone;          // the zone the days begin in (IANA identifier), for naming them
    bool imperial = false;        // °F and mph; else °C and km/h

    friend bool operator==(const WeatherForecast&, const WeatherForecast&) = default;
};
