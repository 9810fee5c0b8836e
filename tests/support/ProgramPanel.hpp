#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class XTestDriver;

// The real program's panel as an x11 test sees it on the primary display, and the few gestures
// those tests make on it. The open panel is 640 wide at the top centre of the display (608 of
// body inside its 16-point margins), its header 56 high; a tool page starts below the header at
// the body's left edge. Positions are derived from that geometry, never read from pictures.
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
// A tool page's area while the panel is open: below the header, `height` high.
QRect pageArea(int height = 300);
// The closed panel's strip at the display's top, with the activity badges beside the notch.
QRect closedStrip();

void click(XTestDriver& driver, QPoint at);
// Types plain lower-case ASCII text (letters, digits, spaces) key by key.
void type(XTestDriver& driver, const QString& text);

// Waits until the text recognised in `area` of the screen (with the program's own recogniser,
// the area enlarged first so that small panel texts are read reliably) holds `text`.
bool waitForText(const QRect& area, const QString& text);
// Whether `area` of the current screen holds anything but one colour.
bool showsSomething(const QRect& area);

} // namespace ProgramPanel
