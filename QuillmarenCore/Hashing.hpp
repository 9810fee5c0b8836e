#pragma once

#include <QHashFunctions>

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

// Feeds values into one hash in order, so records that are equal field by field hash equally.
class Hasher {
public:
    explicit Hasher(size_t seed = 0) : m_value(seed) {}

    template <typename T>
    Hasher& add(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            m_value = qHashMulti(m_value, static_cast<std::underlying_type_t<T>>(value));
        else
            m_value = qHashMulti(m_value, value);
        return *this;
    }

    template <typename T>
    Hasher& add(const std::optional<T>& value)
    {
        add(value.has_value());
        if (value)
            add(*value);
        return *this;
    }

    template <typename T>
    Hasher& add(const std::vector<T>& values)
    {
        add(values.size());
        for (const auto& value : values)
            add(value);
        return *this;
    }

    size_t value() const { return m_value; }

private:
    size_t m_value;
};
