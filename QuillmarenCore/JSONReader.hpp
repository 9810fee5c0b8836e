#pragma once

#include <QByteArrayView>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace JSONCoding {

// Documents nested deeper than this are refused: walking such a tree recurses once per level,
// and no document of ours comes anywhere near it.
inline constexpr int maximumDepth = 512;

// Reads JSON text value by value, straight into the values that are asked for, without building
// a tree first. It accepts only what the tree parser accepts (the same grammar, well-formed UTF-8,
// escapes and surrogate pairs, the same depth limit) and reads numbers into the same kinds
// (unsigned, signed, floating point). Anything it cannot read throws DecodeError; the caller then
// reads the document through the tree, which gives the authoritative answer and error text.
class Reader {
public:
    explicit Reader(QByteArrayView bytes);

    // The first character of the next value or token ('\0' at the end), white space skipped.
    char peek();
    // Consumes a null if one comes next.
    bool skipNull();

    // Any value of the grammar without structure (number, Boolean, null) in tree form; a string,
    // array or object comes back as its tree too.
    nlohmann::json readScalar();
    // Any value, as its tree.
    nlohmann::json readJson();
    QString readString();
    // The string's text as UTF-8; valid until the next string is read.
    std::string_view readUtf8();
    void skipValue();

    class Array {
    public:
        // Moves to the next element; false at the closing bracket (which it consumes).
        bool next();

    private:
        friend class Reader;
        explicit Array(Reader& reader) : m_reader(reader) {}
        Reader& m_reader;
        bool m_first = true;
    };

    class Object {
    public:
        // Moves to the next member and returns its key (valid until the next string is read), or
        // nothing at the closing brace (which it consumes).
        std::optional<std::string_view> next();

    private:
        friend class Reader;
        explicit Object(Reader& reader) : m_reader(reader) {}
        Reader& m_reader;
        bool m_first = true;
    };

    // Opens the array or object that comes next.
    Array array();
    Object object();

    // Only white space may follow the value that was read.
    void finish();

private:
    [[noreturn]] void fail(const char* what) const;
    void skipWhitespace();
    void expect(char c);
    void enter();
    void leave() { --m_depth; }
    // Scans the string that starts here; returns its text as UTF-8 (the input itself when it holds
    // no escapes, otherwise m_scratch).
    std::string_view scanString();
    const char* scanUtf8Sequence(const char* at) const;
    std::uint32_t scanHex4(const char* at) const;
    nlohmann::json readNumber();
    void skipLiteral(std::string_view word);

    const char* m_begin;
    const char* m_next;
    const char* m_end;
    int m_depth = 0;
    std::string m_scratch;
};

} // namespace JSONCoding
