#include "shelf/ShelfLooks.hpp"

#include "Bidi.hpp"

#include <QCoreApplication>
#include <QUuid>

namespace ShelfLook {

ShareType shareType(const QString& name)
{
    return name == QLatin1String("airdrop") ? ShareType::airdrop : ShareType::generic;
}

bool showsRemoveButton(bool hover, bool optionHeld)
{
    return hover || optionHeld;
}

QColor removeButtonFill(bool hovering, bool destructive)
{
    if (hovering || destructive)
        return QColor(Qt::red);
    return QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1.0f);
}

double removeButtonScale(bool pressed)
{
    return pressed ? 0.9 : 1.0;
}

double itemsBottomInset(int deletedCount)
{
    return deletedCount >= 1 ? 32 : 8;
}

QList<QColor> shareColors(ShareType type, bool targeting)
{
    const char* const airdropRest[] = {"#00D1AC", "#009696", "#044C70", "#172645"};
    const char* const airdropDrag[] = {"#16044A", "#F036F8", "#4FD8F8", "#4A00D9"};
    const char* const genericRest[] = {"#BA8FB5", "#E79DAF", "#F8B5A9", "#FEE3A9"};
    const char* const genericDrag[] = {"#E9811C", "#F4AC56", "#A91F2B", "#D03F1D"};
    const char* const* names = type == ShareType::airdrop ? (targeting ? airdropDrag : airdropRest)
                                                          : (targeting ? genericDrag : genericRest);
    QList<QColor> colors;
    for (int i = 0; i < 4; ++i)
        colors.append(QColor(QLatin1String(names[i])));
    return colors;
}

double shareSpeed(bool targeting)
{
    return targeting ? 1.5 : 0;
}

QString shareTitle(ShareType type)
{
    if (type == ShareType::airdrop) {
        //: AirDrop sharing title
        return QCoreApplication::translate("ShareView", "Nearby Devices");
    }
    //: Generic sharing title
    return QCoreApplication::translate("ShareView", "Share");
}

QString shareSymbol(ShareType type)
{
    return type == ShareType::airdrop ? QStringLiteral("airplayaudio") : QStringLiteral("square.and.arrow.up");
}

} // namespace ShelfLook

QVariantList ShelfLooks::shareColors(const QString& type, bool targeting)
{
    QVariantList colors;
    for (const QColor& color : ShelfLook::shareColors(ShelfLook::shareType(type), targeting))
        colors.append(color);
    return colors;
}

QString ShelfLooks::removedText(int count)
{
    return QCoreApplication::translate("TrayView", "%n removed", nullptr, count);
}

QString ShelfLooks::removeButtonName(const QString& fileName)
{
    return QCoreApplication::translate("DropItemView", "Remove %1 from Shelf").arg(Bidi::isolated(fileName));
}

QString ShelfLooks::newTrigger()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
