#pragma once

#include "JSONCoding.hpp"

#include <QString>

// One loose JSON scalar, as the now-playing adapter sends them: a string, a number, a Boolean,
// null, or anything else (arrays and objects are kept only as "other").
class JSONValue {
public:
    enum class Kind { string, number, boolean, null, other };

    static JSONValue string(QString text) { return JSONValue(Kind::string, std::move(text), 0, false); }
    static JSONValue number(double value) { return JSONValue(Kind::number, {}, value, false); }
    static JSONValue boolean(bool value) { return JSONValue(Kind::boolean, {}, 0, value); }
    static JSONValue null() { return JSONValue(Kind::null, {}, 0, false); }
    static JSONValue other() { return JSONValue(Kind::other, {}, 0, false); }

    // Any single JSON value: null, then Boolean, then number, then string, else other. Never fails.
    static JSONValue fromJson(const JSONCoding::Json& json);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::null; }

    // The payload when the value is of that kind, otherwise nothing.
    std::optional<QString> stringValue() const;
    std::optional<double> numberValue() const;
    std::optional<bool> boolValue() const;

    // Same kind and equal payload.
    friend bool operator==(const JSONValue& a, const JSONValue& b);

private:
    JSONValue(Kind kind, QString text, double number, bool flag)
        : m_kind(kind), m_string(std::move(text)), m_number(number), m_bool(flag)
    {
    }

    Kind m_kind;
    QString m_string;
    double m_number;
    bool m_bool;
};

template <>
struct JSONCoding::Coder<JSONValue> {
    static JSONValue decode(const Json& json) { return JSONValue::fromJson(json); }
};
