#pragma once

#include "platform/PanelWindowSystem.hpp"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The panel window on X11 (EWMH window manager or none):
// - no task-bar or pager entry and every desktop through _NET_WM_STATE_SKIP_TASKBAR,
//   _NET_WM_STATE_SKIP_PAGER and _NET_WM_DESKTOP 0xFFFFFFFF: set as properties before the window
//   is mapped and asked of the window manager by client messages after;
// - the window type _NET_WM_WINDOW_TYPE_DOCK ahead of Qt's own types, the type compositing
//   managers leave without a shadow (picom's configuration, xcompmgr -C), and _COMPTON_SHADOW 0,
//   which picom and compton read on windows that no window manager frames: a compositor's shadow
//   would fall from the whole window, most of which is transparent; set before mapping, and kept
//   by Qt when it writes the types again;
// - the input region through an XFixes input shape, and the bounding shape cut to what the panel
//   draws: its outline without a compositing manager (nothing would blend the transparent parts,
//   which would show black), else the outline's bounds with the panel's own soft shadow, so a
//   compositor that follows the window's shape keeps its effects to the panel; a compositing
//   manager that starts or stops (the owner of _NET_WM_CM_S0 changes, told by XFixes selection
//   events on the toolkit's connection) has the watched window's shape set again;
// - the panel's own focus and its hand-back through _NET_ACTIVE_WINDOW, asked as a pager does (on
//   the user's behalf, which a window manager that keeps programs from taking the focus grants a
//   dock too), where a window manager serves it, else by setting the input focus directly; a press
//   outside the panel that lands on another top-level window leaves the focus to the window
//   manager, which gives it to that window (asked for the remembered window meanwhile, it would
//   take it away again), but a window that takes input only (a window manager's guard over the
//   desktop) counts as the desktop; a remembered window that closed meanwhile, or lies on another
//   desktop than the one shown, leaves the keyboard to the window the window manager stacks highest
//   among those shown (_NET_CLIENT_LIST_STACKING); without a window manager the
//   panel's own focus is set
//   directly too (the toolkit's request carries the time of its last event, and the server
//   ignores it after a newer focus change by another program);
// - under a window manager that lays out dock windows in a bar area as tall as they are
//   (reservesRoomForDocks: i3), which would take the panel's whole band from the other windows,
//   the panel bypasses the window manager instead (override-redirect, set before it is mapped):
//   it raises itself over each top-level window mapped or restacked after it (not over menus and
//   tooltips, nor while the active window shows full screen), takes the focus and hands it back
//   directly, as without a window manager;
// - whether another window hides the panel: a viewable window stacked above the panel's top-level
//   window (the panel's own, or the frame a window manager put it in) among the root's children
//   that spans the whole area asked about (a full-screen window, whose layer the window manager
//   keeps above every panel, or a menu or tooltip that no window manager stacks);
// - a display's frame from the server's RandR monitor of the screen's name (X11Monitors: Qt 6.4
//   can keep a screen's old frame), and each change of the monitors told to the watches: after
//   RandR's screen, CRTC and output changes and the root window's ConfigureNotify (all that a
//   change of the monitors alone sends), read on the toolkit's connection and passed on
//   untouched, the monitors are read again and compared with those read before.
class X11PanelWindowSystem final : public PanelWindowSystem {
public:
    X11PanelWindowSystem();
    ~X11PanelWindowSystem() override;

    void preparePanel(QWindow* window) override;
    void bringToFront(QWindow* panel) override;
    void setShape(QWindow* window, const QRegion& input, const QRegion& outline, const QRegion& extent) override;
    bool cutsToDrawnShape() const override { return m_cutsToDrawnShape; }
    void watchBlending(QWindow* window, std::function<void()> changed) override;
    bool isCoveredAt(QWindow* window, const QRect& area) const override;
    bool isPointerOnPopUp() const override;
    void rememberActiveWindow(QWindow* panel) override;
    void takeFocus(QWindow* panel) override;
    bool holdsKeyboard(QWindow* panel) const override;
    void restoreActiveWindow(QWindow* panel) override;
    void leaveFocusToPress(QWindow* panel) override;
    QPoint placement(QWindow* window) const override;
    QRect displayFrame(QScreen* screen) const override;
    void watchDisplays(QObject* owner, std::function<void()> changed) override;

    // Whether the window manager of this name gives every dock window a bar area of its height.
    static bool reservesRoomForDocks(const QString& windowManager);

private:
    void focusNow(const QPointer<QWindow>& panel, int attempt);

    class CompositorWatch;
    class StackingWatch;
    class DisplayWatch;
    // The watch that keeps the panel stacked, where no window manager stacks it.
    StackingWatch* stackingWatchOf(const QWindow* panel) const;

    std::uint32_t m_previousWindow = 0;
    bool m_cutsToDrawnShape = false;
    std::unique_ptr<CompositorWatch> m_compositorWatch;
    std::unique_ptr<StackingWatch> m_stackingWatch;
    std::unique_ptr<DisplayWatch> m_displayWatch;
};
