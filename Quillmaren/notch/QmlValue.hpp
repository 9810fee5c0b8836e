#pragma once

#include <QVariant>

// Values that reach the panel's C++ from QML bindings: a JavaScript undefined or null counts
// as absent, like an invalid or null variant.
namespace QmlValue {
bool isPresent(const QVariant& value);
}
