#pragma once

// The one JSON coding layer of the stored documents and web answers.
//
// Stored form: compact output, record keys equal to field names, dates as seconds since
// 2001-01-01 00:00:00 UTC, identifiers as upper-case hyphenated UUIDs, binary data as Base64,
// optional fields left out when absent, forward slashes escaped. Non-finite numbers refuse to
// encode. Reading is strict about types (a number where a text is expected fails), except that
// an integral floating-point number is accepted where an integer is expected.
//
// A record opts in by providing
//     JSONCoding::Json toJson() const;
//     static T fromJson(const JSONCoding::Json&);     // throws JSONCoding::DecodeError
// and usually builds them with ObjectWriter and ObjectReader.

#include "Date.hpp"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace JSONCoding {

using Json = nlohmann::json;

// Reading failed: malformed JSON, a missing or null required key, a value of the wrong kind.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writing failed: a value that JSON cannot hold (a non-finite number).
struct EncodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T>
struct Coder; // specialised below and for every record

template <typename T>
concept Record = requires(const T& value, const Json& json) {
    { value.toJson() } -> std::convertible_to<Json>;
    { T::fromJson(json) } -> std::same_as<T>;
};

template <typename T>
Json encode(const T& value)
{
    return Coder<T>::encode(value);
}

template <typename T>
T decode(const Json& json)
{
    return Coder<T>::decode(json);
}

// The name of a JSON value's kind, for error texts.
const char* kindName(const Json& json);

[[noreturn]] void typeMismatch(const char* expected, const Json& json);

QString toQString(const std::string& utf8);
std::string toStdString(const QString& text);

// Upper-case hyphenated form, as stored ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").
QString uuidText(const QUuid& uuid);
// Accepts the hyphenated form in either letter case, without braces; anything else is nothing.
std::optional<QUuid> parseUuid(const QString& text);

template <Record T>
struct Coder<T> {
    static Json encode(const T& value) { return value.toJson(); }
    static T decode(const Json& json) { return T::fromJson(json); }
};

template <>
struct Coder<bool> {
    static Json encode(bool value) { return value; }
    static bool decode(const Json& json)
    {
        if (!json.is_boolean())
            typeMismatch("a boolean", json);
        return json.get<bool>();
    }
};

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct Coder<T> {
    static Json encode(T value) { return value; }
    static T decode(const Json& json)
    {
        if (json.is_number_integer() && !json.is_number_unsigned()) {
            const auto value = json.get<std::int64_t>();
            if (std::in_range<T>(value))
                return static_cast<T>(value);
        } else if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (std::in_range<T>(value))
                return static_cast<T>(value);
        } else if (json.is_number_float()) {
            const double value = json.get<double>();
            // An integral float within range is accepted as the integer it spells.
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lower = std::is_signed_v<T> ? -upper : 0.0;
            if (std::isfinite(value) && std::trunc(value) == value && value >= lower && value < upper)
                return static_cast<T>(value);
        } else {
            typeMismatch("an integer", json);
        }
        throw DecodeError("number out of range for an integer: " + json.dump());
    }
};

template <std::floating_point T>
struct Coder<T> {
    static Json encode(T value)
    {
        if (!std::isfinite(value))
            throw EncodeError("a non-finite number cannot be written as JSON");
        return static_cast<double>(value);
    }
    static T decode(const Json& json)
    {
        if (!json.is_number())
            typeMismatch("a number", json);
        return static_cast<T>(json.get<double>());
    }
};

template <>
struct Coder<std::string> {
    static Json encode(const std::string& value) { return value; }
    static std::string decode(const Json& json)
    {
        if (!json.is_string())
            typeMismatch("a string", json);
        return json.get<std::string>();
    }
};

template <>
struct Coder<QString> {
    static Json encode(const QString& value) { return toStdString(value); }
    static QString decode(const Json& json) { return toQString(Coder<std::string>::decode(json)); }
};

template <>
struct Coder<QUuid> {
    static Json encode(const QUuid& value) { return toStdString(uuidText(value)); }
    static QUuid decode(const Json& json);
};

template <>
struct Coder<Date> {
    static Json encode(const Date& value) { return Coder<double>::encode(value.sinceReference); }
    static Date decode(const Json& json) { return Date{Coder<double>::decode(json)}; }
};

// Binary data as Base64 text.
template <>
struct Coder<QByteArray> {
    static Json encode(const QByteArray& value) { return value.toBase64().toStdString(); }
    static QByteArray decode(const Json& json);
};

template <typename T>
struct Coder<std::optional<T>> {
    static Json encode(const std::optional<T>& value) { return value ? Coder<T>::encode(*value) : Json(nullptr); }
    static std::optional<T> decode(const Json& json)
    {
        if (json.is_null())
            return std::nullopt;
        return Coder<T>::decode(json);
    }
};

namespace detail {
template <typename Container>
Json encodeArray(const Container& values)
{
    Json array = Json::array();
    for (const auto& value : values)
        array.push_back(Coder<std::decay_t<decltype(value)>>::encode(value));
    return array;
}

template <typename T, typename Insert>
void decodeArray(const Json& json, Insert&& insert)
{
    if (!json.is_array())
        typeMismatch("an array", json);
    std::size_t index = 0;
    for (const auto& element : json) {
        try {
            insert(Coder<T>::decode(element));
        } catch (const DecodeError& error) {
            throw DecodeError("[" + std::to_string(index) + "]: " + error.what());
        }
        ++index;
    }
}
} // namespace detail

template <typename T>
struct Coder<std::vector<T>> {
    static Json encode(const std::vector<T>& values) { return detail::encodeArray(values); }
    static std::vector<T> decode(const Json& json)
    {
        std::vector<T> values;
        detail::decodeArray<T>(json, [&](T&& value) { values.push_back(std::move(value)); });
        return values;
    }
};

template <typename T>
struct Coder<QList<T>> {
    static Json encode(const QList<T>& values) { return detail::encodeArray(values); }
    static QList<T> decode(const Json& json)
    {
        QList<T> values;
        detail::decodeArray<T>(json, [&](T&& value) { values.append(std::move(value)); });
        return values;
    }
};

template <typename T>
struct Coder<std::set<T>> {
    static Json encode(const std::set<T>& values) { return detail::encodeArray(values); }
    static std::set<T> decode(const Json& json)
    {
        std::set<T> values;
        detail::decodeArray<T>(json, [&](T&& value) { values.insert(std::move(value)); });
        return values;
    }
};

template <typename T>
struct Coder<QSet<T>> {
    static Json encode(const QSet<T>& values) { return detail::encodeArray(values); }
    static QSet<T> decode(const Json& json)
    {
        QSet<T> values;
        detail::decodeArray<T>(json, [&](T&& value) { values.insert(std::move(value)); });
        return values;
    }
};

// A dictionary keyed by text is a JSON object.
template <typename T>
struct Coder<std::map<QString, T>> {
    static Json encode(const std::map<QString, T>& values)
    {
        Json object = Json::object();
        for (const auto& [key, value] : values)
            object[toStdString(key)] = Coder<T>::encode(value);
        return object;
    }
    static std::map<QString, T> decode(const Json& json)
    {
        if (!json.is_object())
            typeMismatch("an object", json);
        std::map<QString, T> values;
        for (const auto& [key, value] : json.items()) {
            try {
                values.emplace(toQString(key), Coder<T>::decode(value));
            } catch (const DecodeError& error) {
                throw DecodeError("\"" + key + "\": " + error.what());
            }
        }
        return values;
    }
};

// Builds one JSON object field by field.
class ObjectWriter {
public:
    template <typename T>
    ObjectWriter& field(const char* key, const T& value)
    {
        m_object[key] = Coder<T>::encode(value);
        return *this;
    }

    // An absent optional is left out; a present one is written as its value.
    template <typename T>
    ObjectWriter& optional(const char* key, const std::optional<T>& value)
    {
        if (value)
            m_object[key] = Coder<T>::encode(*value);
        return *this;
    }

    Json take() { return std::move(m_object); }

private:
    Json m_object = Json::object();
};

// Reads one JSON object field by field. Keys it is not asked for are ignored.
class ObjectReader {
public:
    // Throws DecodeError unless the value is an object.
    explicit ObjectReader(const Json& json);

    bool has(const char* key) const;
    // The raw value under a key, or nullptr when missing.
    const Json* find(const char* key) const;

    // Missing or null: DecodeError.
    template <typename T>
    T required(const char* key) const
    {
        const Json* value = find(key);
        if (!value || value->is_null())
            throw DecodeError(std::string("missing value for key \"") + key + "\"");
        return decodeField<T>(key, *value);
    }

    // Missing or null: nothing. Present with a value of the wrong kind: DecodeError.
    template <typename T>
    std::optional<T> optional(const char* key) const
    {
        const Json* value = find(key);
        if (!value || value->is_null())
            return std::nullopt;
        return decodeField<T>(key, *value);
    }

    // Missing or null: the fallback. Present with a value of the wrong kind: DecodeError.
    template <typename T>
    T value(const char* key, T fallback) const
    {
        auto found = optional<T>(key);
        return found ? std::move(*found) : std::move(fallback);
    }

private:
    template <typename T>
    static T decodeField(const char* key, const Json& value)
    {
        try {
            return Coder<T>::decode(value);
        } catch (const DecodeError& error) {
            throw DecodeError(std::string("\"") + key + "\": " + error.what());
        }
    }

    const Json& m_object;
};

// Parses bytes as one JSON document (object, array or bare value). Throws DecodeError.
Json parse(QByteArrayView bytes);

// Writes compact JSON with forward slashes escaped. Throws EncodeError for non-finite numbers.
QByteArray serialize(const Json& json);

template <typename T>
QByteArray encodeDocument(const T& value)
{
    return serialize(Coder<T>::encode(value));
}

template <typename T>
T decodeDocument(QByteArrayView bytes)
{
    return Coder<T>::decode(parse(bytes));
}

// The decoded document, or nothing when the bytes are not JSON or not of this type.
template <typename T>
std::optional<T> tryDecodeDocument(QByteArrayView bytes)
{
    try {
        return decodeDocument<T>(bytes);
    } catch (const DecodeError&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace JSONCoding
