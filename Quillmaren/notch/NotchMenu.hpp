#pragma once

#include <QList>
#include <QString>

#include <optional>

// The menu page's four tiles: settings, the software update, clearing the shelf and quitting.
namespace NotchMenu {

struct Tile {
    QString id; // "settings", "update", "clearShelf", "quit"
    QString symbol;
    QString title;
    QString colorName; // "primary" or the standard colour "red"
    bool enabled = true;
    friend bool operator==(const Tile&, const Tile&) = default;
};

struct Inputs {
    std::optional<QString> availableVersion;
    bool canCheckForUpdates = false;
    int shelfItemCount = 0;
    // Clearing moves the items into the shelf's undo buffer and turns to the shelf page, where
    // the removal can be undone; without that page the undo would be out of reach.
    bool shelfToolEnabled = true;
};

// The seconds between closing the panel and ending the application.
inline constexpr double quitDelay = 0.25;
// Opacity of a tile: 1 enabled, 0.4 disabled.
inline double tileOpacity(bool enabled)
{
    return enabled ? 1.0 : 0.4;
}

QList<Tile> tiles(const Inputs& inputs);

} // namespace NotchMenu
