#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <optional>

// The displays as the X server has them now: its RandR monitors, one per output and those a user
// or a dock sets up with `xrandr --setmonitor`. Qt takes its screens from the same monitors, but
// when a monitor is replaced by another of the same name (a dock rearranging them all at once)
// Qt 6.4 keeps the screen and changes it in place: QScreen::geometry() then keeps the old frame
// and nothing announces the change. What the server says here is current where the screen is not.
namespace X11Monitors {

struct Monitor {
    QString name;
    QRect frame; // in the root window's device pixels

    bool operator==(const Monitor&) const = default;
};

// Every active monitor, in the server's order; nothing where the server has no RandR 1.5.
std::optional<QList<Monitor>> read(xcb_connection_t* connection, xcb_window_t root);

// The frame of the screen named `name` in Qt's coordinates, from `monitors`: the monitor's origin
// as it stands (Qt keeps a screen's device-pixel origin) and its size divided by the screen's
// device pixel ratio. Nothing when no monitor is named so.
std::optional<QRect> frameOf(const QList<Monitor>& monitors, const QString& name, qreal devicePixelRatio);

} // namespace X11Monitors
