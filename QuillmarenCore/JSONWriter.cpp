#include "JSONWriter.hpp"

#include "JSONCoding.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace JSONCoding {

namespace {

// For each ASCII character, what it is written as: 0 = itself, otherwise the letter of its short
// escape, or 'u' for the "\u00xx" form.
constexpr std::array<char, 128> asciiEscapes = [] {
    std::array<char, 128> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = 'u';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    table['"'] = '"';
    table['\\'] = '\\';
    table['/'] = '/';
    return table;
}();

// Writes one ASCII character, escaped where needed; returns the new end.
inline char* putAscii(char* out, unsigned char c)
{
    const char escape = asciiEscapes[c];
    if (!escape) {
        *out++ = static_cast<char>(c);
    } else if (escape != 'u') {
        *out++ = '\\';
        *out++ = escape;
    } else {
        static constexpr char hex[] = "0123456789abcdef";
        std::memcpy(out, "\\u00", 4);
        out[4] = hex[c >> 4];
        out[5] = hex[c & 0xF];
        out += 6;
    }
    return out;
}

} // namespace

Writer::Writer()
{
    m_buffer.resize(4096);
}

char* Writer::reserve(qsizetype count)
{
    if (m_size + count > m_buffer.size())
        m_buffer.resize(std::max(m_buffer.size() * 2, m_size + count));
    return m_buffer.data() + m_size;
}

void Writer::null()
{
    separate();
    std::memcpy(reserve(4), "null", 4);
    m_size += 4;
}

void Writer::boolean(bool value)
{
    separate();
    const std::string_view text = value ? "true" : "false";
    std::memcpy(reserve(qsizetype(text.size())), text.data(), text.size());
    m_size += qsizetype(text.size());
}

void Writer::integer(std::int64_t value)
{
    separate();
    char* out = reserve(24);
    m_size = std::to_chars(out, out + 24, value).ptr - m_buffer.data();
}

void Writer::unsignedInteger(std::uint64_t value)
{
    separate();
    char* out = reserve(24);
    m_size = std::to_chars(out, out + 24, value).ptr - m_buffer.data();
}

void Writer::number(double value)
{
    if (!std::isfinite(value))
        throw EncodeError("a non-finite number cannot be written as JSON");
    separate();
    // The tree's own number formatting, so both forms spell every number alike.
    char* out = reserve(64);
    m_size = nlohmann::detail::to_chars(out, out + 64, value) - m_buffer.data();
}

void Writer::string(QStringView text)
{
    separate();
    *reserve(1) = '"';
    ++m_size;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit < end) {
        // In slices, so a long text never needs its worst case (six bytes a unit) at once; a pair
        // that straddles the slice's end fits in the two spare bytes.
        const char16_t* const sliceEnd = unit + std::min<qsizetype>(end - unit, 4096);
        char* out = reserve((sliceEnd - unit) * 6 + 2);
        while (unit < sliceEnd) {
            const char16_t c = *unit++;
            if (c < 0x80) {
                out = putAscii(out, static_cast<unsigned char>(c));
            } else if (c < 0x800) {
                *out++ = static_cast<char>(0xC0 | (c >> 6));
                *out++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (QChar::isSurrogate(c)) {
                if (QChar::isHighSurrogate(c) && unit < end && QChar::isLowSurrogate(*unit)) {
                    const char32_t code = QChar::surrogateToUcs4(c, *unit++);
                    *out++ = static_cast<char>(0xF0 | (code >> 18));
                    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    *out++ = static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    // Half a pair is no character; Qt's UTF-8 encoder writes a question mark for it.
                    *out++ = '?';
                }
            } else {
                *out++ = static_cast<char>(0xE0 | (c >> 12));
                *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        m_size = out - m_buffer.data();
    }
    *reserve(1) = '"';
    ++m_size;
}

void Writer::utf8String(std::string_view text)
{
    separate();
    *reserve(1) = '"';
    ++m_size;
    for (std::size_t start = 0; start < text.size(); start += 4096) {
        const std::string_view slice = text.substr(start, 4096);
        char* out = reserve(qsizetype(slice.size()) * 6);
        for (const char c : slice) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80)
                out = putAscii(out, byte);
            else
                *out++ = c;
        }
        m_size = out - m_buffer.data();
    }
    *reserve(1) = '"';
    ++m_size;
}

void Writer::json(const nlohmann::json& value)
{
    separate();
    const QByteArray text = serialize(value);
    std::memcpy(reserve(text.size()), text.constData(), std::size_t(text.size()));
    m_size += text.size();
}

void Writer::beginArray()
{
    separate();
    put('[');
    m_needsComma = false;
}

void Writer::endArray()
{
    put(']');
    m_needsComma = true;
}

void Writer::beginObject()
{
    separate();
    put('{');
    m_needsComma = false;
}

void Writer::key(std::string_view name)
{
    utf8String(name);
    put(':');
    m_needsComma = false;
}

void Writer::endObject()
{
    put('}');
    m_needsComma = true;
}

QByteArray Writer::take()
{
    m_buffer.resize(m_size);
    m_size = 0;
    m_needsComma = false;
    return std::exchange(m_buffer, QByteArray());
}

} // namespace JSONCoding
