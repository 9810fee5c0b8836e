#include "notch/NotchContent.hpp"

#include "notch/QmlValue.hpp"

namespace NotchContent {

QString pageKind(ContentType contentType)
{
    switch (contentType) {
    case ContentType::menu:
        return QStringLiteral("menu");
    case ContentType::settings:
        return QStringLiteral("settings");
    case ContentType::tools:
        return QStringLiteral("tools");
    case ContentType::search:
        return QStringLiteral("search");
    case ContentType::normal:
        break;
    }
    return QStringLiteral("tool");
}

QString barKind(bool hasNotice, bool hasTip)
{
    if (hasNotice)
        return QStringLiteral("notice");
    return hasTip ? QStringLiteral("tip") : QString();
}

double barHeight(const QString& kind)
{
    if (kind == QLatin1String("notice"))
        return 28;
    if (kind == QLatin1String("tip"))
        return 44;
    return 0;
}

} // namespace NotchContent

QString NotchContentRules::pageKind(int contentType)
{
    return NotchContent::pageKind(NotchViewModel::contentTypeFromRaw(contentType));
}

QString NotchContentRules::barKind(const QVariant& visibleNotice, const QVariant& currentTip)
{
    return NotchContent::barKind(QmlValue::isPresent(visibleNotice), QmlValue::isPresent(currentTip));
}
