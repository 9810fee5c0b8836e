#pragma once

#include "platform/GlobalInput.hpp"

#include <QPoint>
#include <QSet>

#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

// Global input on X11 through XInput2 raw events selected on the root window. Raw events reach
// us whichever window has focus or holds a grab. They come on a connection of our own, read
// when its socket has data. A pointer warped by a program makes no raw motion, so the position
// is also polled ten times a second (one small round trip) and a change announced as a move.
class X11GlobalInput final : public GlobalInput {
    Q_OBJECT

public:
    // Connects to the display in $DISPLAY; null when there is none or it lacks XInput 2.
    static std::unique_ptr<X11GlobalInput> create(QObject* parent = nullptr);
    ~X11GlobalInput() override;

    QPointF pointerLocation() const override;

private:
    X11GlobalInput(xcb_connection_t* connection, quint32 root, QObject* parent);
    void readEvents();
    void loadModifierMapping();
    void queryInitialState();
    void pollForWarps();

    static constexpr int warpPollInterval = 100; // milliseconds

    xcb_connection_t* m_connection;
    quint32 m_root;
    quint8 m_inputOpcode = 0;
    QSocketNotifier* m_notifier = nullptr;
    QSet<quint8> m_modifierKeys; // keycodes that are modifiers of any kind
    QSet<quint8> m_altKeys;      // keycodes bound to Mod1 (Alt)
    QSet<quint8> m_heldAltKeys;
    bool m_altHeldAtStart = false;
    bool m_leftButtonHeld = false;
    QPoint m_polledPosition;
};
