#pragma once

#include "AccessibleTree.hpp"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class XTestDriver;

// The real program's panel as an x11 test sees it on the primary display, and the few gestures
// those tests make on it. What the panel shows is found in its accessibility tree (by name and
// role, at the place the tree gives); the open panel is 640 wide at the top centre of the display
// (608 of body inside its 16-point margins), its header 56 high, for the few areas a test looks at
// as a picture.
namespace ProgramPanel {

constexpr int patience = 15000; // ms; generous for a loaded machine, never a timing assertion

// The program's files for a start past the first-run flow, on `tool`'s page (none: the default),
// with `flags` set as user defaults too ("showMeetingStatus", "calendarFilesAccess", ...). The
// places must already point at the test's home (TemporaryHome).
void prepareHome(const QString& tool = {}, const QStringList& flags = {});

// The top centre of the primary display.
QPoint topCentre();
// The first point of a tool page: the body's left edge, just below the header.
QPoint pageOrigin();
// The panel's area on the screen while it is open (`height` below the display's top).
QRect openArea(int height = 380);

void click(XTestDriver& driver, QPoint at);
// Types plain lower-case ASCII text (letters, digits, spaces) key by key.
void type(XTestDriver& driver, const QString& text);

// Waits until an item that `match` describes (`what`, for the failure message) is on screen; the
// failure names what the tree held instead.
std::optional<AccessibleItem> waitForItem(AccessibleTree& tree, const AccessibleTree::Match& match,
                                          const QString& what);
// Waits until the item stands still in its place and clicks its centre; false (with the failure
// recorded) when it never showed.
bool clickItem(XTestDriver& driver, AccessibleTree& tree, const AccessibleTree::Match& match, const QString& what);
// The program's menu (the header's last button) and there the tile `title` ("Settings", "Quit").
bool chooseOnTheMenu(XTestDriver& driver, AccessibleTree& tree, const QString& title);
// Whether `area` of the current screen holds anything but one colour.
bool showsSomething(const QRect& area);
// Waits until the open panel's page is drawn below its header and the opening has settled (for a
// picture: a page's items are in the tree as soon as the panel starts to open); false when it never
// was.
bool waitForPageDrawn();

} // namespace ProgramPanel
