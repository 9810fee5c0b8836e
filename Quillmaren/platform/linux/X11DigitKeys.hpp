#pragma once

#include "platform/DigitKeys.hpp"

#include <array>
#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

// The digit keys of the X server's keyboard, read from its XKB keymap in the active group on a
// connection of our own, and read again when the server says the keymap or the active group
// changed (setxkbmap, a switch between the user's layouts). Where the server has no XKB, every
// digit's key types the digit.
class X11DigitKeys final : public DigitKeys {
    Q_OBJECT

public:
    // Connects to the display in $DISPLAY; null when there is none.
    static std::unique_ptr<X11DigitKeys> create(QObject* parent = nullptr);
    ~X11DigitKeys() override;

    QString unshifted(int digit) const override;

    // Handles every event the server has sent up to now (one round trip).
    void processPendingEvents();

private:
    X11DigitKeys(xcb_connection_t* connection, QObject* parent);
    void readEvents();
    // Reads the keymap and the active group; announces a change of what the digit keys type.
    void readKeymap();

    xcb_connection_t* m_connection;
    bool m_xkb = false;
    quint8 m_xkbEvent = 0; // the first event code of XKB on the connection
    QSocketNotifier* m_notifier = nullptr;
    std::array<QString, 9> m_unshifted;
};
