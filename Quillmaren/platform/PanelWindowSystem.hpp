#pragma once

#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <functional>

// What the panel needs of the window system beyond an ordinary top-level window: to be kept out
// of task bars and pagers and shown on every desktop, to be known as a panel to compositing
// managers (which then draw no shadow of their own under it), to take pointer input only on its
// visible shape (the rest of its area lets clicks through to the windows below) and to be no
// larger than what it draws, to take keyboard focus only while needed and then give it back
// to the window that had it (or leave it to the window a click outside the panel lands on), to
// tell whether another window hides it, where the window really lies and where the panel's
// display is now.
class PanelWindowSystem {
public:
    virtual ~PanelWindowSystem() = default;

    // Marks the window as a panel (no task-bar or pager entry, on every desktop, no shadow from a
    // compositing manager). Called once the native window exists, before and after it is shown.
    virtual void preparePanel(QWindow* window) = 0;
    // Brings the panel to the front (it opens, it stays open): over the windows a window manager
    // stacks, never over a screen locker's. By default the toolkit raises it.
    virtual void bringToFront(QWindow* panel)
    {
        if (panel)
            panel->raise();
    }
    // Limits pointer input to `input` (window coordinates); the rest of the window passes input
    // through. The window is cut to what it draws: `outline` is the panel's shape, `extent`
    // everything it draws, its own soft shadow included. Where nothing blends the window's
    // transparent parts with what lies below (no compositing manager) the window is cut to
    // `outline`, else to `extent`.
    virtual void setShape(QWindow* window, const QRegion& input, const QRegion& outline, const QRegion& extent) = 0;
    // Whether the last setShape cut the window to `outline` (nothing blends it with what lies
    // below): then nothing the window draws outside the outline shows.
    virtual bool cutsToDrawnShape() const { return false; }
    // Calls `changed` whenever a compositing manager starts or stops: what blends `window`'s
    // transparent parts changed, and its shape is to be set again. One window is watched at a
    // time; an empty `changed` stops the watch, if `window` is the one watched.
    virtual void watchBlending(QWindow* window, std::function<void()> changed)
    {
        (void)window;
        (void)changed;
    }
    // Whether another window is stacked above `window` over all of `area` (global coordinates), so
    // that nothing `window` draws there can be seen: a full-screen window that the window manager
    // keeps above every panel, a menu or a tooltip over it. False when it cannot be told.
    virtual bool isCoveredAt(QWindow* window, const QRect& area) const
    {
        (void)window;
        (void)area;
        return false;
    }
    // Whether the pointer is over a window that no window manager manages (a pop-up: an input
    // method's list of candidates, another program's menu). False when it cannot be told.
    virtual bool isPointerOnPopUp() const { return false; }
    // Remembers the window that has the keyboard focus now (before the panel takes it).
    virtual void rememberActiveWindow(QWindow* panel) = 0;
    // Makes sure the panel, asked to take the keyboard focus, gets it also where the toolkit's
    // own request can be refused (no window manager, and a newer focus set by another program).
    virtual void takeFocus(QWindow* panel) = 0;
    // Whether the panel has the keyboard focus. Also while a grab holds the keyboard for the
    // moment (a hot key still held down): the toolkit counts the panel inactive then, though the
    // focus comes back to it when the grab ends.
    virtual bool holdsKeyboard(QWindow* panel) const { return panel && panel->isActive(); }
    // Hands the keyboard focus back to the remembered window.
    virtual void restoreActiveWindow(QWindow* panel) = 0;
    // The panel, which has the keyboard focus, closes for a left-button press outside it, at the
    // pointer: the window pressed on takes the focus as from any click, and the remembered window
    // is forgotten. Where nothing would take it from the panel (a press on the desktop, or nothing
    // gives the focus on a click), hands it back as restoreActiveWindow does.
    virtual void leaveFocusToPress(QWindow* panel) = 0;

    // Where `window` lies now (its top-left corner, global coordinates) as the window system has
    // it. A window manager that frames the window and moves the frame may not tell the toolkit,
    // whose record then stays where the window was asked to be. By default the toolkit's record.
    virtual QPoint placement(QWindow* window) const { return window ? window->position() : QPoint(); }

    // The frame of `screen` in global coordinates as the window system has it now (the toolkit's
    // record of a screen can keep an old frame after a change of the displays).
    virtual QRect displayFrame(QScreen* screen) const { return screen ? screen->geometry() : QRect(); }
    // Calls `changed` (from the event loop of the main thread) after each change of the displays
    // that the window system reports, those the toolkit does not announce included. The watch ends
    // with `owner`, or when `changed` is empty.
    virtual void watchDisplays(QObject* owner, std::function<void()> changed)
    {
        (void)owner;
        (void)changed;
    }
};
