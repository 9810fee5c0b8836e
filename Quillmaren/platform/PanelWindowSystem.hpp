#pragma once

#include <QRegion>

class QWindow;

// What the panel needs of the window system beyond an ordinary top-level window: to be kept out
// of task bars and pagers and shown on every desktop, to take pointer input only on its visible
// shape (the rest of its area lets clicks through to the windows below), and to take keyboard
// focus only while needed and then give it back to the window that had it.
class PanelWindowSystem {
public:
    virtual ~PanelWindowSystem() = default;

    // Marks the window as a panel (no task-bar or pager entry, on every desktop). Called once the
    // native window exists, before and after it is shown.
    virtual void preparePanel(QWindow* window) = 0;
    // Limits pointer input to `input` (window coordinates); the rest of the window passes input
    // through. `drawn` is where the window draws something: where nothing blends the window's
    // transparent parts with what lies below (no compositing manager), the window is cut to it.
    virtual void setShape(QWindow* window, const QRegion& input, const QRegion& drawn) = 0;
    // Whether the last setShape cut the window to `drawn` (nothing blends it with what lies
    // below): then nothing the window draws outside `drawn` shows.
    virtual bool cutsToDrawnShape() const { return false; }
    // Remembers the window that has the keyboard focus now (before the panel takes it).
    virtual void rememberActiveWindow(QWindow* panel) = 0;
    // Hands the keyboard focus back to the remembered window.
    virtual void restoreActiveWindow(QWindow* panel) = 0;
};
