#pragma once

#include "platform/GlobalInput.hpp"

#include <QSet>

#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

// Global input on X11 through XInput2 raw events selected on the root window. Raw events reach
// us whichever window has focus or holds a grab. A drag and drop shows as its source taking the
// XdndSelection (every drag source does as its drag starts) while the left button is held. The
// events come on a connection of our own, read only when its socket has data, so nothing runs
// while the user does not touch the devices. (A pointer warped by a program makes no raw motion;
// EventMonitors sees it enter and leave our own windows instead.)
class X11GlobalInput final : public GlobalInput {
    Q_OBJECT

public:
    // Connects to the display in $DISPLAY; null when there is none or it lacks XInput 2.
    static std::unique_ptr<X11GlobalInput> create(QObject* parent = nullptr);
    ~X11GlobalInput() override;

    QPointF pointerLocation() const override;
    bool leftButtonHeld() const override { return m_leftButtonHeld; }
    bool dragging() const override { return m_dragging; }

private:
    X11GlobalInput(xcb_connection_t* connection, quint32 root, QObject* parent);
    void readEvents();
    void loadModifierMapping();
    void queryInitialState();
    void watchDragSelection();
    void setDragging(bool dragging);

    xcb_connection_t* m_connection;
    quint32 m_root;
    quint8 m_inputOpcode = 0;
    quint8 m_selectionNotify = 0; // the XFixes selection-notify event's type; 0 without XFixes
    quint32 m_dragSelection = 0;
    QSocketNotifier* m_notifier = nullptr;
    QSet<quint8> m_modifierKeys; // keycodes that are modifiers of any kind
    QSet<quint8> m_altKeys;      // keycodes bound to Mod1 (Alt)
    QSet<quint8> m_heldAltKeys;
    bool m_altHeldAtStart = false;
    bool m_leftButtonHeld = false;
    bool m_dragging = false;
};
