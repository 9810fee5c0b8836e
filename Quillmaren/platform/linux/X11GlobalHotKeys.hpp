#pragma once

#include "platform/GlobalHotKeys.hpp"

#include <QHash>
#include <QList>

#include <memory>

struct xcb_connection_t;
struct _XCBKeySymbols;
class QSocketNotifier;

// Hot keys on X11: a passive key grab on the root window for each chord, also with CapsLock and
// NumLock on so that those locks do not disable the chord. The grabs live on a connection of
// our own, read only when its socket has data.
class X11GlobalHotKeys final : public GlobalHotKeys {
    Q_OBJECT

public:
    // Connects to the display in $DISPLAY; null when there is none.
    static std::unique_ptr<X11GlobalHotKeys> create(QObject* parent = nullptr);
    ~X11GlobalHotKeys() override;

    GrabResult grab(const QString& name, const KeyChord& chord) override;
    void ungrab(const QString& name) override;

    // Handles every event the server has sent up to now (one round trip).
    void processPendingEvents();

private:
    struct Grab {
        quint8 keycode = 0;
        quint16 modifiers = 0;
        QList<quint16> variants; // modifier masks actually grabbed
        bool pressed = false;
    };

    X11GlobalHotKeys(xcb_connection_t* connection, quint32 root, QObject* parent);
    void readEvents();
    void loadLockMasks();
    void releaseGrab(const Grab& grab);

    xcb_connection_t* m_connection;
    quint32 m_root;
    _XCBKeySymbols* m_symbols = nullptr;
    quint16 m_numLockMask = 0;
    quint16 m_scrollLockMask = 0;
    QSocketNotifier* m_notifier = nullptr;
    QHash<QString, Grab> m_grabs;
};
