#include "notch/NotchMenu.hpp"

#include <QCoreApplication>

namespace NotchMenu {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("NotchMenu", text);
}
} // namespace

QList<Tile> tiles(const Inputs& in)
{
    const QString primary = QStringLiteral("primary");
    const QString red = QStringLiteral("red");
    return {
        {QStringLiteral("settings"), QStringLiteral("gearshape"), tr("Settings"), primary, true},
        {QStringLiteral("update"),
         in.availableVersion ? QStringLiteral("arrow.down.circle") : QStringLiteral("arrow.triangle.2.circlepath"),
         in.availableVersion ? tr("Update to %1").arg(*in.availableVersion) : tr("Check for Updates"), primary,
         in.canCheckForUpdates},
        {QStringLiteral("clearShelf"), QStringLiteral("trash"), tr("Clear Shelf"), red,
         in.shelfItemCount > 0 && in.shelfToolEnabled},
        {QStringLiteral("quit"), QStringLiteral("power"), tr("Quit"), red, true},
    };
}

} // namespace NotchMenu
