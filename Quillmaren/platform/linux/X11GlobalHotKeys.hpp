#pragma once

#include "platform/GlobalHotKeys.hpp"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

struct xcb_connection_t;
struct _XCBKeySymbols;
class QSocketNotifier;

// Hot keys on X11: a passive key grab on the root window for each chord, also with CapsLock,
// NumLock and ScrollLock (where a modifier carries it) on, so that those locks do not disable the
// chord. The grabs live on a connection of our own, read only when its socket has data.
//
// Names that have the same chord share its one grab on the server (which knows no names): it is
// made when the first of them takes the chord and given back when the last one lets go of it, so
// changing or clearing one name leaves the chord working for the others. A release of a shared
// chord is announced for each of its names, in the order the names were first grabbed.
//
// A chord's key is the one that types its symbol in the keyboard's first layout (or, failing that,
// any key that types it). When the keyboard's mapping changes (another layout set), each chord is
// grabbed again on the key that types its symbol now; one that no key types any more waits for a
// mapping in which a key does, and so does one that no key typed when it was grabbed (it is
// reported unsupported, and kept). Whenever a chord moved, `keysMoved` tells: a grab the server
// refused on the new key (another program holds it) is given up, and the next grab of its name
// reports it held by another program.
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
    // One grab on the server: a keysym's key with its modifiers, kept while any name has it.
    struct Grab {
        quint32 keysym = 0;
        quint8 keycode = 0;      // 0 while no key types the keysym
        quint16 modifiers = 0;
        QList<quint16> variants; // modifier masks actually grabbed
        bool pressed = false;
    };
    // A grab's keysym and modifiers in one number: what stays the same when the keys change.
    using GrabKey = quint64;
    static GrabKey grabKey(quint32 keysym, quint16 modifiers) { return quint64(keysym) << 16 | modifiers; }

    X11GlobalHotKeys(xcb_connection_t* connection, quint32 root, QObject* parent);
    void readEvents();
    void loadLockMasks();
    // Notes that `name` has the grab `key`.
    void hold(const QString& name, GrabKey key);
    void releaseGrab(const Grab& grab);
    // Grabs the key of `grab` with each lock variant, noting those the server granted; false when
    // it refused any (the chord is then let go of whole).
    bool placeGrab(Grab& grab);
    // The key that types `keysym` now (see the class comment); 0 when none does.
    quint8 keycodeFor(quint32 keysym) const;
    // After a change of the keyboard's mapping: every grab goes to the key that types its keysym
    // now, with the lock variants of now when `locksMoved`; true when any grab moved.
    bool moveGrabs(bool locksMoved);

    xcb_connection_t* m_connection;
    quint32 m_root;
    _XCBKeySymbols* m_symbols = nullptr;
    quint16 m_numLockMask = 0;
    quint16 m_scrollLockMask = 0;
    QSocketNotifier* m_notifier = nullptr;
    QHash<GrabKey, Grab> m_grabs;
    QHash<QString, GrabKey> m_names; // the grab each grabbed name has
    QStringList m_order;             // every name ever grabbed, first grab first
};
