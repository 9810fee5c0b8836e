#include "WeatherPlace.hpp"

#include "Hashing.hpp"

using namespace JSONCoding;

Json WeatherPlace::toJson() const
{
    return ObjectWriter()
        .field("name", name)
        .optional("detail", detail)
        .field("latitude", latitude)
        .field("longitude", longitude)
        .take();
}

WeatherPlace WeatherPlace::fromJson(const Json& json)
{
    ObjectReader reader(json);
    return WeatherPlace{reader.required<QString>("name"), reader.optional<QString>("detail"),
                        reader.required<double>("latitude"), reader.required<double>("longitude")};
}

size_t qHash(const WeatherPlace& place, size_t seed) noexcept
{
    // Negative zero is fed as zero, so that places equal by value hash alike.
    const auto hashable = [](double value) { return value == 0 ? 0.0 : value; };
    return Hasher(seed)
        .add(place.name)
        .add(place.detail)
        .add(hashable(place.latitude))
        .add(hashable(place.longitude))
        .value();
}
