#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the shelf's page, tiles and share tile look like, decided here and drawn by the QML:
// the remove button, the page's insets, the share tile's gradient colours, speed and labels.
namespace ShelfLook {

// The two kinds of share tile: nearby devices (in the place of AirDrop) and the picker.
enum class ShareType { airdrop, generic };
// "airdrop" or "generic"; anything else is `generic`.
ShareType shareType(const QString& name);

// A tile's remove button shows while the pointer is over the tile or Alt is held.
bool showsRemoveButton(bool hover, bool optionHeld);
// Red while the pointer is over the button or Alt is held (a click removes), else dark grey.
QColor removeButtonFill(bool hovering, bool destructive);
// The button shrinks a little while pressed.
double removeButtonScale(bool pressed);
// Room under the tiles: more while the undo line shows.
double itemsBottomInset(int deletedCount);

// The four gradient colours of a share tile, at rest or with a drag over it.
QList<QColor> shareColors(ShareType type, bool targeting);
// The gradient moves only while a drag is over the tile.
double shareSpeed(bool targeting);
QString shareTitle(ShareType type);
QString shareSymbol(ShareType type);

} // namespace ShelfLook

class ShelfLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool showsRemoveButton(bool hover, bool optionHeld) { return ShelfLook::showsRemoveButton(hover, optionHeld); }
    Q_INVOKABLE static QColor removeButtonFill(bool hovering, bool destructive)
    {
        return ShelfLook::removeButtonFill(hovering, destructive);
    }
    Q_INVOKABLE static double removeButtonScale(bool pressed) { return ShelfLook::removeButtonScale(pressed); }
    Q_INVOKABLE static double itemsBottomInset(int deletedCount) { return ShelfLook::itemsBottomInset(deletedCount); }
    Q_INVOKABLE static QVariantList shareColors(const QString& type, bool targeting);
    Q_INVOKABLE static double shareSpeed(bool targeting) { return ShelfLook::shareSpeed(targeting); }
    Q_INVOKABLE static QString shareTitle(const QString& type) { return ShelfLook::shareTitle(ShelfLook::shareType(type)); }
    Q_INVOKABLE static QString shareSymbol(const QString& type) { return ShelfLook::shareSymbol(ShelfLook::shareType(type)); }
    // "%n removed" for the undo line.
    Q_INVOKABLE static QString removedText(int count);
    // The accessible name of a tile's remove button.
    Q_INVOKABLE static QString removeButtonName(const QString& fileName);
    // A fresh value for a tile's trigger (a new UUID).
    Q_INVOKABLE static QString newTrigger();
};
