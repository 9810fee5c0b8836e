#include "notch/QmlValue.hpp"

#include <QJSValue>

bool QmlValue::isPresent(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const auto js = value.value<QJSValue>();
        return !js.isUndefined() && !js.isNull();
    }
    return true;
}
