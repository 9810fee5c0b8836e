#pragma once

#include <QPointer>
#include <QQuickView>

class NotchWindowController;
class PanelWindowSystem;

// The panel's window: frameless, above other windows, without a task-bar or pager entry, on every
// desktop. It never takes the keyboard focus by itself being shown; it becomes the key window on
// a click into it (or when asked, after the toggle hot key), and gives the focus back to the
// window that had it when the panel closes, unless a click into another window closed it: that
// window keeps the focus the click gives it. Other code recognises the panel by this class.
//
// It covers the top of its display; only the panel's visible shape takes pointer input (the
// input region, set by the controller), so clicks beside the closed notch reach the windows
// below. A request to close it from outside (a window manager's or a pager's close) is refused:
// only its controller ends it (closeForGood).
class NotchWindow : public QQuickView {
    Q_OBJECT

public:
    NotchWindow(QScreen* screen, const QRect& frame, PanelWindowSystem& windowSystem);
    ~NotchWindow() override;

    NotchWindowController* controller() const;
    void setController(NotchWindowController* controller);

    // Shows the window above the others without taking the focus.
    void orderFront();
    // Closes the window; the only close it takes.
    void closeForGood();
    // Takes the keyboard focus, remembering the window that had it. A window not on screen yet
    // (the panel opened by the hot key during the start) takes it as it comes up.
    void makeKey();
    // No longer wants the keyboard focus it asked for and has not got yet (the panel closed before
    // its window came up); a focus it holds stays (resignKey gives that back).
    void dropKeyRequest();
    // Gives the keyboard focus back; the panel stays on screen.
    void resignKey();
    // Gives the keyboard focus up to a press outside the panel: the window pressed on takes it
    // (where nothing there takes it, it goes back as by resignKey). The panel stays on screen.
    void resignKeyToPress();
    // Pointer input only inside `input`; the window cut to `outline`, or where a compositing
    // manager blends its transparent parts to `extent` (window coordinates; see PanelWindowSystem).
    void setShape(const QRegion& input, const QRegion& outline, const QRegion& extent);
    // Whether the window is cut to the outline: nothing drawn outside it shows. Changes when a
    // compositing manager starts or stops, and the window is cut again then.
    bool isCutToShape() const;
    QRegion inputRegion() const { return m_inputRegion; }

    // The controller of `object` when it is a panel window; null for anything else.
    static NotchWindowController* controllerOf(const QObject* object);
    // Whether text is being edited in the panel: the first panel window's focused item is a
    // text field or text area.
    static bool panelIsEditingText();
    // Whether an input method is composing a word in that field.
    static bool panelIsComposingText();
    // Whether a pop-up open over the panel (a menu, a picker's list, a dialog) has the keyboard
    // focus and closes on Escape: then an Escape press is its own.
    bool popUpTakesEscape() const;
    // Closes every pop-up open over the panel (a menu, a picker's list, a dialog): they go with
    // the panel, and would show again over its next opening.
    void closePopUps();
    // What a drop on the panel may do to the dragged data. The panel keeps copies; a move would
    // tell the source to delete its original, so a move becomes a copy where the source allows
    // one, else the drop is refused (IgnoreAction).
    static Qt::DropAction safeDropAction(Qt::DropAction chosen, Qt::DropActions possible);

signals:
    // The window was cut again as a compositing manager started or stopped.
    void reshaped();
    // The window came on screen or was drawn over again (a window manager may have moved it).
    void exposed();

protected:
    bool event(QEvent* event) override;

private:
    bool handleCommandKey(QKeyEvent* event);
    void restrictDropAction(QEvent* event);

    PanelWindowSystem& m_windowSystem;
    QPointer<NotchWindowController> m_controller;
    bool m_dragFromPanel = false; // the drag over the window now started in the panel itself
    QRegion m_inputRegion;
    QRegion m_outline;
    QRegion m_extent;
    bool m_closing = false;
    bool m_keyWhenShown = false; // made key before the window came up
};
