#include "JSONValue.hpp"

JSONValue JSONValue::fromJson(const JSONCoding::Json& json)
{
    if (json.is_null())
        return null();
    if (json.is_boolean())
        return boolean(json.get<bool>());
    if (json.is_number())
        return number(json.get<double>());
    if (json.is_string())
        return string(JSONCoding::toQString(json.get<std::string>()));
    return other();
}

std::optional<QString> JSONValue::stringValue() const
{
    return m_kind == Kind::string ? std::optional<QString>(m_string) : std::nullopt;
}

std::optional<double> JSONValue::numberValue() const
{
    return m_kind == Kind::number ? std::optional<double>(m_number) : std::nullopt;
}

std::optional<bool> JSONValue::boolValue() const
{
    return m_kind == Kind::boolean ? std::optional<bool>(m_bool) : std::nullopt;
}

bool operator==(const JSONValue& a, const JSONValue& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case JSONValue::Kind::string: return a.m_string == b.m_string;
    case JSONValue::Kind::number: return a.m_number == b.m_number;
    case JSONValue::Kind::boolean: return a.m_bool == b.m_bool;
    case JSONValue::Kind::null:
    case JSONValue::Kind::other: return true;
    }
    return false;
}
