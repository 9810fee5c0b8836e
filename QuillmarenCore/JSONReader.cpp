#include "JSONReader.hpp"

#include "JSONCoding.hpp"
#include "Utf8.hpp"

#include <charconv>
#include <cstring>
#include <cstdint>

namespace JSONCoding {

Reader::Reader(QByteArrayView bytes)
    : m_begin(bytes.data()), m_next(bytes.data()), m_end(bytes.data() + bytes.size())
{
}

void Reader::fail(const char* what) const
{
    throw DecodeError("not valid JSON at byte " + std::to_string(m_next - m_begin) + ": " + what);
}

void Reader::skipWhitespace()
{
    while (m_next < m_end && (*m_next == ' ' || *m_next == '\n' || *m_next == '\r' || *m_next == '\t'))
        ++m_next;
}

char Reader::peek()
{
    skipWhitespace();
    return m_next < m_end ? *m_next : '\0';
}

void Reader::expect(char c)
{
    if (peek() != c)
        fail("unexpected character");
    ++m_next;
}

void Reader::enter()
{
    if (++m_depth > maximumDepth)
        fail("nested too deeply");
}

void Reader::skipLiteral(std::string_view word)
{
    if (std::size_t(m_end - m_next) < word.size() || std::string_view(m_next, word.size()) != word)
        fail("unknown literal");
    m_next += word.size();
}

bool Reader::skipNull()
{
    if (peek() != 'n')
        return false;
    skipLiteral("null");
    return true;
}

std::uint32_t Reader::scanHex4(const char* at) const
{
    if (m_end - at < 4)
        fail("short \\u escape");
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) {
        const char c = at[index];
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = std::uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = std::uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = std::uint32_t(c - 'A' + 10);
        else
            fail("bad \\u escape");
        value = value << 4 | digit;
    }
    return value;
}

const char* Reader::scanUtf8Sequence(const char* at) const
{
    // Well-formed UTF-8 only: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
    const auto* bytes = reinterpret_cast<const unsigned char*>(at);
    const auto available = m_end - at;
    const auto continues = [&](int index, unsigned low = 0x80, unsigned high = 0xBF) {
        return index < available && bytes[index] >= low && bytes[index] <= high;
    };
    const unsigned lead = bytes[0];
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (continues(1))
            return at + 2;
    } else if (lead == 0xE0) {
        if (continues(1, 0xA0) && continues(2))
            return at + 3;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        if (continues(1) && continues(2))
            return at + 3;
    } else if (lead == 0xED) {
        if (continues(1, 0x80, 0x9F) && continues(2))
            return at + 3;
    } else if (lead == 0xF0) {
        if (continues(1, 0x90) && continues(2) && continues(3))
            return at + 4;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        if (continues(1) && continues(2) && continues(3))
            return at + 4;
    } else if (lead == 0xF4) {
        if (continues(1, 0x80, 0x8F) && continues(2) && continues(3))
            return at + 4;
    }
    fail("invalid UTF-8");
}

namespace {
inline bool isPlain(unsigned char c)
{
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Skips plain bytes eight at a time (word tests from "Bit Twiddling Hacks"; each is exact as a
// whole-word answer); stops at the word holding the first byte that is not plain.
inline const char* skipPlainWords(const char* at, const char* end)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto hasByteBelow = [](std::uint64_t word, std::uint64_t bound) {
        return ((word - ones * bound) & ~word & highs) != 0;
    };
    while (end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        if ((word & highs) || hasByteBelow(word, 0x20) || hasByteBelow(word ^ (ones * '"'), 1)
            || hasByteBelow(word ^ (ones * '\\'), 1))
            break;
        at += 8;
    }
    return at;
}

void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}
} // namespace

std::string_view Reader::scanString()
{
    expect('"');
    const char* const start = m_next;
    const char* at = start;
    // Most strings hold no escape: their text is the input itself.
    for (;;) {
        at = skipPlainWords(at, m_end);
        if (at == m_end)
            fail("unterminated string");
        const auto c = static_cast<unsigned char>(*at);
        if (isPlain(c)) {
            ++at;
        } else if (c == '"') {
            m_next = at + 1;
            return {start, std::size_t(at - start)};
        } else if (c == '\\') {
            break;
        } else if (c < 0x20) {
            m_next = at;
            fail("control character in a string");
        } else {
            at = scanUtf8Sequence(at);
        }
    }
    m_scratch.assign(start, at);
    for (;;) {
        const char* run = at;
        at = skipPlainWords(at, m_end);
        while (at < m_end && isPlain(static_cast<unsigned char>(*at)))
            ++at;
        m_scratch.append(run, at);
        if (at == m_end)
            fail("unterminated string");
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            m_next = at + 1;
            return m_scratch;
        }
        if (c < 0x20) {
            m_next = at;
            fail("control character in a string");
        }
        if (c >= 0x80) {
            const char* const sequence = at;
            at = scanUtf8Sequence(at);
            m_scratch.append(sequence, at);
            continue;
        }
        // A backslash.
        if (++at == m_end)
            fail("unterminated string");
        switch (*at++) {
        case '"': m_scratch.push_back('"'); break;
        case '\\': m_scratch.push_back('\\'); break;
        case '/': m_scratch.push_back('/'); break;
        case 'b': m_scratch.push_back('\b'); break;
        case 'f': m_scratch.push_back('\f'); break;
        case 'n': m_scratch.push_back('\n'); break;
        case 'r': m_scratch.push_back('\r'); break;
        case 't': m_scratch.push_back('\t'); break;
        case 'u': {
            std::uint32_t code = scanHex4(at);
            at += 4;
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (m_end - at < 2 || at[0] != '\\' || at[1] != 'u')
                    fail("unpaired surrogate");
                const std::uint32_t low = scanHex4(at + 2);
                if (low < 0xDC00 || low > 0xDFFF)
                    fail("unpaired surrogate");
                at += 6;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                fail("unpaired surrogate");
            }
            appendUtf8(m_scratch, code);
            break;
        }
        default:
            m_next = at - 1;
            fail("unknown escape");
        }
    }
}

std::string_view Reader::readUtf8()
{
    if (peek() != '"')
        fail("expected a string");
    return scanString();
}

QString Reader::readString()
{
    const std::string_view text = readUtf8();
    // The same conversion the tree's strings go through.
    return Utf8::text(text);
}

nlohmann::json Reader::readNumber()
{
    const char* const start = m_next;
    const char* at = m_next;
    const auto digit = [&] { return at < m_end && *at >= '0' && *at <= '9'; };
    const bool negative = at < m_end && *at == '-';
    if (negative)
        ++at;
    if (at < m_end && *at == '0') {
        ++at;
    } else if (digit()) {
        while (digit())
            ++at;
    } else {
        fail("bad number");
    }
    bool integral = true;
    if (at < m_end && *at == '.') {
        integral = false;
        ++at;
        if (!digit())
            fail("bad number");
        while (digit())
            ++at;
    }
    if (at < m_end && (*at == 'e' || *at == 'E')) {
        integral = false;
        ++at;
        if (at < m_end && (*at == '+' || *at == '-'))
            ++at;
        if (!digit())
            fail("bad number");
        while (digit())
            ++at;
    }
    m_next = at;
    // Integers without a sign are unsigned, with one signed, like the tree's. Those out of range
    // (which the tree turns into floating point) are left to the tree.
    if (integral && negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, at, value).ec == std::errc())
            return value;
    } else if (integral) {
        std::uint64_t value = 0;
        if (std::from_chars(start, at, value).ec == std::errc())
            return value;
    } else {
        double value = 0;
        if (std::from_chars(start, at, value).ec == std::errc())
            return value;
    }
    fail("number out of range");
}

nlohmann::json Reader::readScalar()
{
    switch (peek()) {
    case 't': skipLiteral("true"); return true;
    case 'f': skipLiteral("false"); return false;
    case 'n': skipLiteral("null"); return nullptr;
    case '-':
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9': return readNumber();
    default: return readJson();
    }
}

nlohmann::json Reader::readJson()
{
    skipWhitespace();
    const char* const start = m_next;
    skipValue();
    try {
        return nlohmann::json::parse(start, m_next);
    } catch (const nlohmann::json::exception& error) {
        fail(error.what());
    }
}

void Reader::skipValue()
{
    switch (peek()) {
    case '"': scanString(); break;
    case '[': {
        auto elements = array();
        while (elements.next())
            skipValue();
        break;
    }
    case '{': {
        auto members = object();
        while (members.next())
            skipValue();
        break;
    }
    case 't': skipLiteral("true"); break;
    case 'f': skipLiteral("false"); break;
    case 'n': skipLiteral("null"); break;
    case '-':
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9': readNumber(); break;
    default: fail("expected a value");
    }
}

Reader::Array Reader::array()
{
    if (peek() != '[')
        fail("expected an array");
    ++m_next;
    enter();
    return Array(*this);
}

Reader::Object Reader::object()
{
    if (peek() != '{')
        fail("expected an object");
    ++m_next;
    enter();
    return Object(*this);
}

bool Reader::Array::next()
{
    const char c = m_reader.peek();
    if (c == ']') {
        ++m_reader.m_next;
        m_reader.leave();
        return false;
    }
    if (!m_first) {
        if (c != ',')
            m_reader.fail("expected , or ]");
        ++m_reader.m_next;
    }
    m_first = false;
    return true;
}

std::optional<std::string_view> Reader::Object::next()
{
    const char c = m_reader.peek();
    if (c == '}') {
        ++m_reader.m_next;
        m_reader.leave();
        return std::nullopt;
    }
    if (!m_first) {
        if (c != ',')
            m_reader.fail("expected , or }");
        ++m_reader.m_next;
    }
    m_first = false;
    if (m_reader.peek() != '"')
        m_reader.fail("expected a key");
    const std::string_view key = m_reader.scanString();
    m_reader.expect(':');
    return key;
}

void Reader::finish()
{
    skipWhitespace();
    if (m_next != m_end)
        fail("text after the value");
}

} // namespace JSONCoding
