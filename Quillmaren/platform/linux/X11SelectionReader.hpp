#pragma once

#include "platform/linux/Xcb.hpp"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// Reads the content of an X11 selection (CLIPBOARD, or PRIMARY: what the middle button pastes) on
// a connection of its own, so that a huge or slow copy is transferred, and decoded, on whichever
// thread calls it rather than on the main thread (Qt's clipboard reads on the main thread and waits
// there for every chunk of an incremental transfer, and up to its time-out for an owner that does
// not answer).
//
// A read of one content starts with `begin`, which asks the owner of the moment for its targets
// (TARGETS); every later read of that content asks the same owner. The reader follows the
// selection's owner (XFixes): once it changes hands, or the owner goes, or keeps the reader
// waiting longer than `timeoutMs` between two steps, the content is lost and every read finds
// nothing until the next `begin`, so an answer of a later owner is never taken for the earlier
// one's. Answers come whole or through the incremental (INCR) protocol. An incremental transfer
// under way when the selection changes hands is read to its end all the same (its pieces are the
// earlier owner's, sent to this reader's window, and that owner holds on until they are taken),
// if it ends within `handedOnMs` of the change (an owner that trickles its pieces would keep
// every later copy from being read); only the reads after it find nothing. Blocking: never call
// it on the main thread. One reader serves one thread at a time; it opens its connection on first
// use.
class X11SelectionReader {
public:
    static constexpr int timeoutMs = 5000;
    static constexpr int handedOnMs = 5000;
    // Answers above this are refused rather than read (the clipboard of a runaway program).
    static constexpr qint64 maximumBytes = qint64(1) << 30;

    // A reader of the selection named `selection` ("CLIPBOARD", "PRIMARY").
    explicit X11SelectionReader(const char* selection = "CLIPBOARD") : m_selectionName(selection) {}
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    // Starts reading the content of the selection's owner now. False when there is none, or it
    // does not tell its targets.
    bool begin();
    // The names of the targets the owner offered to `begin` (empty once the content is lost).
    QStringList targets();
    // The bytes of one offered target, or nothing when it is not offered or the content is lost.
    std::optional<QByteArray> read(const QString& target);
    // The content's text, or nothing when it offers none: of the targets offered, UTF8_STRING,
    // then "text/plain;charset=utf-8", then "text/plain" (read as UTF-8), then STRING (Latin-1).
    std::optional<QString> readText();
    // From any thread: a read in progress gives up within a tenth of a second, and so does every
    // later one (the program is quitting).
    void cancel() { m_cancelled = true; }

private:
    bool connect();
    xcb_atom_t atom(const char* name);
    // The bytes of one target, or nothing when the owner refuses it or answers with items of
    // another size than `format` bits (numbers where bytes were asked for).
    std::optional<QByteArray> convert(xcb_atom_t target, uint8_t format = 8);
    // Waits for the next event of `type` (SelectionNotify, PropertyNotify) on the reader's window;
    // nothing (and the content lost) when time runs out, or when the selection changes hands while
    // an answer (SelectionNotify) is awaited. Awaiting a piece of a transfer (PropertyNotify), a
    // change of hands loses the content but the wait goes on, unless the owner itself went.
    XcbReply<xcb_generic_event_t> waitFor(uint8_t type);
    // The rest of an incremental transfer whose start (INCR) was just read; nothing when the owner
    // stops answering, a piece is not of `format`, or the whole passes `maximumBytes`.
    std::optional<QByteArray> readPieces(uint8_t format);
    std::optional<QByteArray> readProperty(bool* incremental, uint8_t format);
    // Whether `event` tells of the selection changing hands.
    bool isOwnerChange(const xcb_generic_event_t* event) const;
    xcb_window_t owner();
    bool offers(xcb_atom_t target) const { return m_offered.contains(target); }

    const char* m_selectionName;
    XcbConnection m_x;
    xcb_window_t m_window = 0;
    xcb_atom_t m_selection = 0;
    xcb_atom_t m_property = 0;
    xcb_atom_t m_incr = 0;
    // The first XFixes event code; 0 without XFixes (then the owner's window is compared instead).
    uint8_t m_xfixesEvent = 0;
    // The content begun: its owner and targets, and whether it is lost.
    xcb_window_t m_owner = 0;
    QList<xcb_atom_t> m_offered;
    bool m_lost = true;
    // Since the selection changed hands during the transfer under way; invalid before.
    QElapsedTimer m_handedOn;
    // Atom names, once looked up (they never change while the server runs).
    QHash<xcb_atom_t, QString> m_names;
    std::atomic<bool> m_cancelled = false;
};
