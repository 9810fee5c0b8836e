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
//
// Large documents can skip the tree: a record that also provides
//     void write(JSONCoding::Writer&) const;          // with FieldWriter, keys in ascending order
//     static T read(JSONCoding::Reader&);             // with FieldReader
// is written and read by encodeDocument and decodeDocument straight from and to text. Both forms
// must agree: the same bytes out, the same value in. Reading falls back to the tree whenever the
// direct reading fails, so errors (and their texts) always come from the tree form.

#include "Date.hpp"
#include "JSONReader.hpp"
#include "JSONWriter.hpp"
#include "Utf8.hpp"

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
#include <type_traits>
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

// Coders that write text directly, and those that read it directly. Containers and optionals
// stream when their elements do.
template <typename T>
concept StreamWritable = requires(Writer& writer, const T& value) { Coder<T>::write(writer, value); };
template <typename T>
concept StreamReadable = requires(Reader& reader) {
    { Coder<T>::read(reader) } -> std::same_as<T>;
};

template <typename T>
void writeValue(Writer& writer, const T& value)
{
    if constexpr (StreamWritable<T>)
        Coder<T>::write(writer, value);
    else
        writer.json(Coder<T>::encode(value));
}

template <typename T>
T readValue(Reader& reader)
{
    if constexpr (StreamReadable<T>)
        return Coder<T>::read(reader);
    else
        return Coder<T>::decode(reader.readJson());
}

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

template <typename T>
concept WritingRecord = requires(const T& value, Writer& writer) { value.write(writer); };
template <typename T>
concept ReadingRecord = requires(Reader& reader) {
    { T::read(reader) } -> std::same_as<T>;
};

template <Record T>
struct Coder<T> {
    static Json encode(const T& value) { return value.toJson(); }
    static T decode(const Json& json) { return T::fromJson(json); }
    static void write(Writer& writer, const T& value)
        requires WritingRecord<T>
    {
        value.write(writer);
    }
    static T read(Reader& reader)
        requires ReadingRecord<T>
    {
        return T::read(reader);
    }
};

template <>
struct Coder<bool> {
    static Json encode(bool value) { return value; }
    static void write(Writer& writer, bool value) { writer.boolean(value); }
    static bool read(Reader& reader) { return decode(reader.readScalar()); }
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
    static void write(Writer& writer, T value)
    {
        if constexpr (std::is_signed_v<T>)
            writer.integer(value);
        else
            writer.unsignedInteger(value);
    }
    static T read(Reader& reader) { return decode(reader.readScalar()); }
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
    static void write(Writer& writer, T value) { writer.number(static_cast<double>(value)); }
    static T read(Reader& reader) { return decode(reader.readScalar()); }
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
    // Written through the tree: the text may not be valid UTF-8, which the tree mends.
    static std::string read(Reader& reader) { return std::string(reader.readUtf8()); }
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
    static void write(Writer& writer, const QString& value) { writer.string(value); }
    static QString read(Reader& reader) { return reader.readString(); }
};

template <>
struct Coder<QUuid> {
    static Json encode(const QUuid& value) { return toStdString(uuidText(value)); }
    static QUuid decode(const Json& json);
    static void write(Writer& writer, const QUuid& value);
    static QUuid read(Reader& reader);
};

template <>
struct Coder<Date> {
    static Json encode(const Date& value) { return Coder<double>::encode(value.sinceReference); }
    static Date decode(const Json& json) { return Date{Coder<double>::decode(json)}; }
    static void write(Writer& writer, const Date& value) { Coder<double>::write(writer, value.sinceReference); }
    static Date read(Reader& reader) { return Date{Coder<double>::read(reader)}; }
};

// Binary data as Base64 text.
template <>
struct Coder<QByteArray> {
    static Json encode(const QByteArray& value) { return value.toBase64().toStdString(); }
    static QByteArray decode(const Json& json);
    static void write(Writer& writer, const QByteArray& value);
    static QByteArray read(Reader& reader);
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
    static void write(Writer& writer, const std::optional<T>& value)
        requires StreamWritable<T>
    {
        if (value)
            Coder<T>::write(writer, *value);
        else
            writer.null();
    }
    static std::optional<T> read(Reader& reader)
        requires StreamReadable<T>
    {
        if (reader.skipNull())
            return std::nullopt;
        return Coder<T>::read(reader);
    }
};

// The containers written as a JSON array of their elements, in their order of iteration.
template <typename Container>
struct IsArrayContainer : std::false_type {};
template <typename T>
struct IsArrayContainer<std::vector<T>> : std::true_type {};
template <typename T>
struct IsArrayContainer<QList<T>> : std::true_type {};
template <typename T>
struct IsArrayContainer<std::set<T>> : std::true_type {};
template <typename T>
struct IsArrayContainer<QSet<T>> : std::true_type {};

template <typename Container>
concept ArrayContainer = IsArrayContainer<Container>::value;

template <ArrayContainer Container>
struct Coder<Container> {
    using Element = typename Container::value_type;

    static Json encode(const Container& values)
    {
        Json array = Json::array();
        for (const auto& value : values)
            array.push_back(Coder<Element>::encode(value));
        return array;
    }
    static void write(Writer& writer, const Container& values)
        requires StreamWritable<Element>
    {
        writer.beginArray();
        for (const auto& value : values)
            Coder<Element>::write(writer, value);
        writer.endArray();
    }
    static Container read(Reader& reader)
        requires StreamReadable<Element>
    {
        Container values;
        for (auto elements = reader.array(); elements.next();)
            add(values, Coder<Element>::read(reader));
        return values;
    }
    // An element that fails names its index: "[2]: expected a string, found a number".
    static Container decode(const Json& json)
    {
        if (!json.is_array())
            typeMismatch("an array", json);
        Container values;
        std::size_t index = 0;
        for (const auto& element : json) {
            try {
                add(values, Coder<Element>::decode(element));
            } catch (const DecodeError& error) {
                throw DecodeError("[" + std::to_string(index) + "]: " + error.what());
            }
            ++index;
        }
        return values;
    }

private:
    static void add(Container& values, Element&& value)
    {
        if constexpr (requires { values.push_back(std::move(value)); })
            values.push_back(std::move(value));
        else
            values.insert(std::move(value));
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
    // Written through the tree, which orders the keys by their UTF-8 bytes.
    static std::map<QString, T> read(Reader& reader)
        requires StreamReadable<T>
    {
        std::map<QString, T> values;
        for (auto members = reader.object(); const auto key = members.next();) {
            QString name = Utf8::text(*key);
            // The tree keeps the last of repeated keys; such rare documents are left to it.
            if (!values.emplace(std::move(name), Coder<T>::read(reader)).second)
                throw DecodeError("repeated key");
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

// Writes one JSON object field by field straight to text, in a record's `write`. Fields come in
// ascending byte order of their keys (the order the tree form has them in), so that both forms
// write the same bytes; a field out of order is a programming error (std::logic_error).
class FieldWriter {
public:
    explicit FieldWriter(Writer& writer) : m_writer(writer) { writer.beginObject(); }

    template <typename T>
    FieldWriter& field(const char* key, const T& value)
    {
        name(key);
        writeValue(m_writer, value);
        return *this;
    }

    // An absent optional is left out; a present one is written as its value.
    template <typename T>
    FieldWriter& optional(const char* key, const std::optional<T>& value)
    {
        if (value)
            field(key, *value);
        return *this;
    }

    // Closes the object.
    void end() { m_writer.endObject(); }

private:
    void name(const char* key);

    Writer& m_writer;
    const char* m_last = nullptr;
};

// Reads one JSON object straight from text, in a record's `read`: walk the keys with next(), read
// the known ones into optional slots, skip the others; then take the required ones out. Keys may
// come in any order; null counts as absent.
class FieldReader {
public:
    explicit FieldReader(Reader& reader) : m_reader(reader), m_members(reader.object()) {}

    // The next key (valid until the next value is read), or nothing at the end of the object.
    std::optional<std::string_view> next() { return m_members.next(); }

    // Reads the current key's value into the slot; null leaves it empty.
    template <typename T>
    void read(std::optional<T>& slot)
    {
        // The tree keeps the last of repeated keys; such rare documents are left to it.
        if (slot)
            throw DecodeError("repeated key");
        if (!m_reader.skipNull())
            slot = readValue<T>(m_reader);
    }

    void skip() { m_reader.skipValue(); }

    // The slot's value; DecodeError when it stayed empty.
    template <typename T>
    static T required(std::optional<T>& slot, const char* key)
    {
        if (!slot)
            throw DecodeError(std::string("missing value for key \"") + key + "\"");
        return std::move(*slot);
    }

private:
    Reader& m_reader;
    Reader::Object m_members;
};

// Parses bytes as one JSON document (object, array or bare value). Throws DecodeError.
Json parse(QByteArrayView bytes);

// Writes compact JSON with forward slashes escaped. Throws EncodeError for non-finite numbers.
QByteArray serialize(const Json& json);

template <typename T>
QByteArray encodeDocument(const T& value)
{
    if constexpr (StreamWritable<T>) {
        Writer writer;
        Coder<T>::write(writer, value);
        return writer.take();
    } else {
        return serialize(Coder<T>::encode(value));
    }
}

template <typename T>
T decodeDocument(QByteArrayView bytes)
{
    if constexpr (StreamReadable<T>) {
        try {
            Reader reader(bytes);
            T value = Coder<T>::read(reader);
            reader.finish();
            return value;
        } catch (const DecodeError&) {
            // The tree decides: it reads what the direct path leaves to it and words the errors.
        } catch (const Json::exception&) {
        }
    }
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
