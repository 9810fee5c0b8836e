#pragma once

#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindow.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/QtScheduler.hpp"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSizeF>

#include <functional>
#include <memory>

class GlobalInput;
class NotchServices;
class PanelWindowSystem;
class Platform;

// Owns one display's panel: the window, the view model and the QML root. The application
// delegate builds one for the chosen display and destroys it (and builds another) whenever the
// displays or the chosen display change.
//
// On creation it measures the display's notch (Linux displays have no camera housing, so it makes
// up a virtual one: 180 points wide, as high as the desktop's top panel, or 24), builds the view
// model, gives it the display's frame (as the window system has it), loads the root view and shows the window without taking the
// focus. It keeps the model told whether the window is key, lets it ask whether another window
// covers the notch (the window system answers), keeps the model's geometry where the window lies
// (a window manager that keeps it away from the top of the display takes the notch along), keeps
// the window's input region on the panel's visible shape, hands the keyboard focus back when the panel closes (unless a click
// outside it closed it: the window clicked keeps the focus the click gives it; closed before the
// keyboard it asked for came, it no longer asks), closes the opened
// panel again when, 0.3 s after it took the keyboard, another window still covers its notch (a
// window manager that keeps docks below a full-screen window even then), opens the closed panel
// as another program's drag enters the drop zone around the notch (see followDrags), and 0.1 s after
// creation gives the model the display's frame again (read then) and opens the panel with reason
// `boot` when `openAfterCreate` is still set then (the panel opening or closing meanwhile clears it:
// on a busy start the user may have opened and closed it already).
class NotchWindowController : public QObject {
    Q_OBJECT

public:
    static constexpr double bootDelay = 0.1;
    // How long after the panel took the keyboard it is checked for being out of sight.
    static constexpr double coverCheckDelay = 0.3;

    // The panel over `services` on `platform`; its window covers `frame` (the top of `screen`).
    NotchWindowController(QScreen* screen, const QRect& frame, std::unique_ptr<NotchServices> services,
                          Platform& platform,
                          Scheduler& scheduler = QtScheduler::main(), QObject* parent = nullptr);
    // The panel with everything handed in (tests). `environment.services` stays the caller's and
    // must name a services container for the views.
    NotchWindowController(QScreen* screen, const QRect& frame, NotchEnvironment environment,
                          PanelWindowSystem& windowSystem, QObject* parent = nullptr);
    ~NotchWindowController() override;

    // Present while the panel exists; cleared by destroy().
    NotchViewModel* vm() const { return m_vm.get(); }
    NotchWindow* window() const { return m_window.get(); }
    QScreen* screen() const { return m_screen; }

    bool openAfterCreate = false;

    // Follows the drags and drops of other programs through `input` (none: stops): the pointer of
    // one entering the drop zone (the closed body grown by the drop margin, at the top centre)
    // opens the closed panel as the zone's own drop target does. The window takes the pointer only
    // on the notch, where the drop target sees the drag itself: below and beside it the windows
    // under the panel keep their clicks, and without a compositing manager the window, cut to what
    // it draws, cannot reach there at all.
    void followDrags(GlobalInput* input);

    // Tears the panel down: observers, view model, window. Safe to call again.
    void destroy();

    // What the panel does with an Escape press in `window`: a pop-up open over the panel that
    // has the keyboard focus (a menu, a picker's list), or a menu in a window of its own (a shelf
    // tile's), takes it, as a menu that tracks the keyboard does, and the panel leaves it to the
    // window; else, while the panel there shows
    // quick search, Escape returns it to the selected tool's page and is consumed; anywhere else
    // it is published. The event monitors ask this before they publish an Escape.
    static EventMonitors::EscapeHandling handleEscape(QObject* window);

    // The notch in global coordinates: the housing, else the virtual notch, centred at the top
    // edge of `screen`, whose frame is `display`.
    static QRectF notchRect(QScreen* screen, const QRect& display);
    // The part of the window that takes pointer input: the opened panel, or the closed notch
    // with its wings (window coordinates).
    QRegion visibleShape() const;
    // The outline the panel draws in its present state: the body with its rounded corners and
    // concave shoulders (window coordinates).
    QRegion drawnShape() const;
    // Everything the panel draws around `outline` (drawnShape): the outline's bounds grown by the
    // reach of its soft shadow (window coordinates).
    static QRegion drawnExtent(const QRegion& outline);

    // How long the window stays cut to what the panel drew before a change as well: the shape
    // grows and shrinks with a spring, which must not be clipped on its way.
    static double shapeSettleDelay();

    // Runs `then` once the window shows the panel as it now is: at once when no change of shape is
    // under way, else when the change has settled and its last frame is drawn. A screen capture
    // asked for as the panel closes waits for this, so that it never takes the panel in. A panel
    // torn down meanwhile (destroy()) runs what waits at once.
    void whenShapeSettled(std::function<void()> then);

    // Makes the shadow's pictures for opening and closing the panel as it is now laid out, so that
    // the first opening does not blur them on its way (see NotchShadowImage::prepare). Nothing when
    // the window shows no shadow. Meant for the idle time after the start.
    void prepareShadows() const;

private:
    void build(const QRect& frame, NotchEnvironment environment, PanelWindowSystem& windowSystem);
    void updateInputRegion();
    // Gives the model the window's place, as the window system has it, and the display's geometry
    // moved by as much as the window lies away from where it was asked to be.
    void followPlacement();
    void closeIfKeyButCovered();
    void openForDragAt(QPointF pointer);
    void applyShape(const QRegion& outline, const QRegion& extent);
    void runWaitingForSettle();

    QPointer<QScreen> m_screen;
    std::unique_ptr<NotchServices> m_ownedServices;
    std::unique_ptr<NotchViewModel> m_vm;
    std::unique_ptr<NotchWindow> m_window;
    QList<QMetaObject::Connection> m_keyObservers;
    QMetaObject::Connection m_statusObserver;
    QList<QMetaObject::Connection> m_shapeObservers;
    QList<QMetaObject::Connection> m_dragObservers;
    ScheduledWork m_bootWork;
    ScheduledWork m_coverCheck;
    std::function<bool()> m_isNotchCovered;
    Scheduler* m_scheduler = nullptr;
    PanelWindowSystem* m_windowSystem = nullptr;
    ScheduledWork m_shapeSettle;
    ScheduledWork m_settledWait;
    QList<std::function<void()>> m_waitingForSettle;
    QPoint m_frameOrigin; // where the window was asked to be
    QRect m_display;      // the display's frame, as last read
    QRectF m_notch;       // the notch on the display, with the window where it was asked to be
    QRegion m_appliedOutline;
    QRegion m_appliedExtent;
};
