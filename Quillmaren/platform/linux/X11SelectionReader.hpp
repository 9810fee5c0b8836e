#pragma once

#include "platform/linux/Xcb.hpp"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

// Reads the text of the X11 CLIPBOARD selection on a connection of its own, so that a huge copy
// is transferred, and decoded, on whichever thread calls it rather than on the main thread (Qt's
// clipboard reads on the main thread and waits there for every chunk of an incremental transfer).
//
// Of the targets the owner offers (TARGETS) it asks for UTF8_STRING, then
// "text/plain;charset=utf-8", then "text/plain" (read as UTF-8), then STRING (Latin-1), takes the answer whole or through the
// incremental (INCR) protocol, and gives up on an owner that keeps it
// waiting longer than `timeoutMs` between two steps. Blocking: never call it on the main thread.
// One reader serves one thread at a time; it opens its connection on first use.
class X11SelectionReader {
public:
    static constexpr int timeoutMs = 5000;
    // Texts above this are refused rather than read (the clipboard of a runaway program).
    static constexpr qint64 maximumBytes = qint64(1) << 30;

    X11SelectionReader() = default;
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    // The selection's text, or nothing when it offers none (or its owner does not answer).
    std::optional<QString> readText();
    // From any thread: a read in progress gives up within a tenth of a second, and so does every
    // later one (the program is quitting).
    void cancel() { m_cancelled = true; }

private:
    bool connect();
    xcb_atom_t atom(const char* name);
    // The bytes of one target, or nothing when the owner refuses it.
    std::optional<QByteArray> convert(xcb_atom_t target);
    // Waits for the next event of `type` (SelectionNotify, PropertyNotify) on the reader's window.
    XcbReply<xcb_generic_event_t> waitFor(uint8_t type);
    std::optional<QByteArray> readProperty(bool* incremental);

    XcbConnection m_x;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_property = 0;
    xcb_atom_t m_incr = 0;
    std::atomic<bool> m_cancelled = false;
};
