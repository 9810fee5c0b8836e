#pragma once

#include <QDBusArgument>
#include <QString>
#include <QVariant>

#include <optional>

// The values of D-Bus answers as the types the caller expects. A service may answer with a type
// other than its interface names (a bug, another version, a stand-in): Qt's readers never get
// past an element of the wrong type, so a cast of such an answer loops for ever on the main
// thread while it fills the memory. A value is read only when its D-Bus signature is the one
// expected ("ao", "a{sv}", ...); otherwise there is none.
template <typename T>
std::optional<T> dbusValue(const QVariant& value, QLatin1StringView signature)
{
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != signature)
        return std::nullopt;
    return qdbus_cast<T>(argument);
}
