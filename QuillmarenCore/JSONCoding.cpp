#include "JSONCoding.hpp"
#include "Utf8.hpp"

#include <QRegularExpression>

#include <algorithm>

namespace JSONCoding {

const char* kindName(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: break;
    }
    return "an invalid value";
}

void typeMismatch(const char* expected, const Json& json)
{
    throw DecodeError(std::string("expected ") + expected + ", found " + kindName(json));
}

QString toQString(const std::string& utf8)
{
    return Utf8::text(utf8);
}

std::string toStdString(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString uuidText(const QUuid& uuid)
{
    // Written digit by digit into one string: a page lists the identifiers of ten thousand clips
    // each time it is shown, and going through the byte form and a case mapping cost ten times
    // as much.
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString text(36, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto put = [&out](quint64 value, int count) {
        for (int i = count - 1; i >= 0; --i, value >>= 4)
            out[i] = digits[value & 0xf];
        out += count;
    };
    quint64 node = 0;
    for (int i = 2; i < 8; ++i)
        node = node << 8 | uuid.data4[i];
    put(uuid.data1, 8);
    *out++ = u'-';
    put(uuid.data2, 4);
    *out++ = u'-';
    put(uuid.data3, 4);
    *out++ = u'-';
    put(quint64(uuid.data4[0]) << 8 | uuid.data4[1], 4);
    *out++ = u'-';
    put(node, 12);
    return text;
}

std::optional<QUuid> parseUuid(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

namespace {
QUuid uuidFromText(const QString& text)
{
    const auto uuid = parseUuid(text);
    if (!uuid)
        throw DecodeError("not a UUID: " + toStdString(text));
    return *uuid;
}

QByteArray bytesFromBase64(QByteArray text)
{
    auto result = QByteArray::fromBase64Encoding(std::move(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw DecodeError("not Base64 data");
    return *result;
}
} // namespace

QUuid Coder<QUuid>::decode(const Json& json)
{
    return uuidFromText(Coder<QString>::decode(json));
}

void Coder<QUuid>::write(Writer& writer, const QUuid& value)
{
    const QByteArray text = value.toByteArray(QUuid::WithoutBraces).toUpper();
    writer.utf8String(std::string_view(text.constData(), std::size_t(text.size())));
}

QUuid Coder<QUuid>::read(Reader& reader)
{
    return uuidFromText(reader.readString());
}

QByteArray Coder<QByteArray>::decode(const Json& json)
{
    return bytesFromBase64(QByteArray::fromStdString(Coder<std::string>::decode(json)));
}

void Coder<QByteArray>::write(Writer& writer, const QByteArray& value)
{
    const QByteArray text = value.toBase64();
    writer.utf8String(std::string_view(text.constData(), std::size_t(text.size())));
}

QByteArray Coder<QByteArray>::read(Reader& reader)
{
    const std::string_view text = reader.readUtf8();
    return bytesFromBase64(QByteArray(text.data(), qsizetype(text.size())));
}

void FieldWriter::name(const char* key)
{
    // Byte order, as the tree sorts its keys.
    if (m_last && std::string_view(m_last) >= std::string_view(key))
        throw std::logic_error(std::string("field \"") + key + "\" written out of key order");
    m_last = key;
    m_writer.key(key);
}

ObjectReader::ObjectReader(const Json& json) : m_object(json)
{
    if (!json.is_object())
        typeMismatch("an object", json);
}

const Json* ObjectReader::find(const char* key) const
{
    const auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &*it;
}

bool ObjectReader::has(const char* key) const
{
    return find(key) != nullptr;
}

namespace {
// Nesting deeper than maximumDepth is refused before parsing: copying or writing such a tree
// recurses once per level.
bool nestsTooDeeply(QByteArrayView bytes)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maximumDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
} // namespace

Json parse(QByteArrayView bytes)
{
    if (nestsTooDeeply(bytes))
        throw DecodeError("not valid JSON: nested more than " + std::to_string(maximumDepth) + " levels deep");
    // The parser takes a NUL byte for the end of the input and would ignore whatever follows it;
    // JSON has no place for one (not even inside a string), so such a document is not JSON.
    if (bytes.contains('\0'))
        throw DecodeError("not valid JSON: a NUL byte in the text");
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& error) {
        throw DecodeError(std::string("not valid JSON: ") + error.what());
    }
}

namespace {
void refuseNonFinite(const Json& json)
{
    // Iterative walk: a deeply nested value must not exhaust the stack.
    std::vector<const Json*> pending{&json};
    while (!pending.empty()) {
        const Json* value = pending.back();
        pending.pop_back();
        if (value->is_number_float() && !std::isfinite(value->get<double>()))
            throw EncodeError("a non-finite number cannot be written as JSON");
        if (value->is_structured())
            for (const auto& child : *value)
                pending.push_back(&child);
    }
}
} // namespace

QByteArray serialize(const Json& json)
{
    refuseNonFinite(json);
    const std::string compact = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Outside strings compact JSON never holds a slash, so every slash here is inside a string.
    const auto slashes = std::count(compact.cbegin(), compact.cend(), '/');
    QByteArray out(static_cast<qsizetype>(compact.size() + slashes), Qt::Uninitialized);
    char* next = out.data();
    for (char c : compact) {
        if (c == '/')
            *next++ = '\\';
        *next++ = c;
    }
    return out;
}

} // namespace JSONCoding
