#include "notch/NotchHeader.hpp"

#include "shell/ToolSettings.hpp"
#include "storage/Places.hpp"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace NotchHeader {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("NotchHeader", text);
}
} // namespace

double sideWidth(double panelWidth, double spacing, double notchWidth)
{
    const double width = (panelWidth - 2 * spacing - notchWidth) * 0.5 - 12;
    return std::isnan(width) ? 80 : std::max(80.0, width);
}

int tabCapacity(double sideWidth)
{
    const double fit = std::trunc((sideWidth + 2) / 28);
    if (!(fit >= 3))
        return 2;
    return fit > 1000 ? 1000 : int(fit);
}

QList<Tool> overflowTools(const ToolSettings& tools, int capacity)
{
    return tools.split(capacity).overflow;
}

bool showsTabs(ContentType contentType)
{
    return contentType == ContentType::normal || contentType == ContentType::tools;
}

QList<Button> buttons(const ButtonInputs& in)
{
    QList<Button> result;
    result.append({QStringLiteral("pin"), QStringLiteral("pin"), in.pinned,
                   in.pinned ? tr("Unpin panel") : tr("Keep open"), false});
    if (in.canExpand)
        result.append({QStringLiteral("expand"),
                       in.expanded ? QStringLiteral("arrow.down.right.and.arrow.up.left")
                                   : QStringLiteral("arrow.up.left.and.arrow.down.right"),
                       in.expanded, in.expanded ? tr("Compact panel") : tr("Expand panel"), false});
    result.append({QStringLiteral("search"), QStringLiteral("magnifyingglass"), in.contentType == ContentType::search,
                   tr("Quick Search (Ctrl+K)"), false});
    result.append({QStringLiteral("menu"), QStringLiteral("ellipsis"), in.contentType == ContentType::menu,
                   in.updateAvailable ? tr("Menu · Update available") : tr("Menu"), in.updateAvailable});
    return result;
}

QString title(ContentType contentType, const QString& displayName)
{
    switch (contentType) {
    case ContentType::search:
        return tr("Quick Search");
    case ContentType::settings:
        return tr("Settings");
    case ContentType::menu:
        return QCoreApplication::translate("NotchHeaderView", displayName.toUtf8().constData());
    case ContentType::normal:
    case ContentType::tools:
        break;
    }
    return {};
}

QString titleVersion(ContentType contentType, const QString& version)
{
    return contentType == ContentType::settings ? version : QString();
}

} // namespace NotchHeader


bool NotchHeaderRules::showsTabs(int contentType)
{
    return NotchHeader::showsTabs(NotchViewModel::contentTypeFromRaw(contentType));
}

QVariantList NotchHeaderRules::buttons(bool pinned, bool expanded, bool canExpand, int contentType,
                                       bool updateAvailable)
{
    QVariantList result;
    for (const auto& button :
         NotchHeader::buttons({pinned, expanded, canExpand, NotchViewModel::contentTypeFromRaw(contentType), updateAvailable}))
        result.append(QVariantMap{{QStringLiteral("id"), button.id},
                                  {QStringLiteral("symbol"), button.symbol},
                                  {QStringLiteral("on"), button.on},
                                  {QStringLiteral("help"), button.help},
                                  {QStringLiteral("dot"), button.dot}});
    return result;
}

QString NotchHeaderRules::title(int contentType)
{
    return NotchHeader::title(NotchViewModel::contentTypeFromRaw(contentType), App::displayName());
}

QString NotchHeaderRules::titleVersion(int contentType)
{
    return NotchHeader::titleVersion(NotchViewModel::contentTypeFromRaw(contentType), QCoreApplication::applicationVersion());
}
