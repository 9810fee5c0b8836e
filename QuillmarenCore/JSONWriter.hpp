#pragma once

#include <QByteArray>
#include <QStringView>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace JSONCoding {

// Writes compact JSON text straight from values, without building a tree first. Its output is
// byte for byte what serializing the tree of the same values gives: no white space, forward
// slashes escaped as "\/", control characters as short escapes or "\u00xx", non-ASCII text as
// UTF-8 (a lone UTF-16 surrogate becomes "?"), numbers in the tree's shortest round-trip form.
//
// The writer places the commas; callers only open and close containers, name keys and write
// values. It does not check the nesting: a caller that opens also closes.
class Writer {
public:
    Writer();

    void null();
    void boolean(bool value);
    void integer(std::int64_t value);
    void unsignedInteger(std::uint64_t value);
    // Throws EncodeError for infinities and NaN.
    void number(double value);
    void string(QStringView text);
    // UTF-8 text that is known to be valid (keys, ASCII forms such as Base64 and identifiers).
    void utf8String(std::string_view text);
    // A value already in tree form.
    void json(const nlohmann::json& value);

    void beginArray();
    void endArray();
    void beginObject();
    // The key of the next member of the open object.
    void key(std::string_view name);
    void endObject();

    // The text written so far; the writer is empty afterwards.
    QByteArray take();

private:
    // Room for at least `count` more bytes; returns where to write them.
    char* reserve(qsizetype count);
    void put(char c) { *reserve(1) = c; ++m_size; }
    void separate()
    {
        if (m_needsComma)
            put(',');
        m_needsComma = true;
    }

    QByteArray m_buffer;
    qsizetype m_size = 0;
    bool m_needsComma = false;
};

} // namespace JSONCoding
