#pragma once

#include "JSONCoding.hpp"

#include <QString>

#include <cstddef>
#include <optional>

// The place the weather is shown for, as kept in "Weather/place.json".
struct WeatherPlace {
    QString name;                  // a city, or the name the service gives a located position
    std::optional<QString> detail; // the line under the name: region and country
    double latitude = 0;           // degrees north
    double longitude = 0;          // degrees east

    JSONCoding::Json toJson() const;
    static WeatherPlace fromJson(const JSONCoding::Json& json);

    friend bool operator==(const WeatherPlace&, const WeatherPlace&) = default;
};

size_t qHash(const WeatherPlace& place, size_t seed = 0) noexcept;
