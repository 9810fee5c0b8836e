#pragma once

#include <functional>

// The end of the desktop session as the program meets it on X11. When the connection to the X
// server breaks (the user logged out, the server crashed), Qt warns "The X11 connection broke"
// and ends the process with exit(1) at once, on the main thread: no aboutToQuit, no return from
// the event loop, so what waited to be written (a note typed a moment ago, the last copies) was
// lost. This watch runs `ending` right before that exit, on the main thread, from the event loop
// where Qt found the broken connection, while everything of the program still stands; Qt's exit
// follows, unless `ending` ends the process itself.
//
// Qt's warning is the only sign it gives: the watch hooks the message handler, passes every
// message on to the handler installed before it, and calls `ending` at most once, for that
// warning on the main thread while Qt's own connection reports an error. Logging rules that turn
// warnings off (the user's QT_LOGGING_RULES, a qtlogging.ini) would drop that warning before any
// handler: the watch lets the default category's warnings through its category filter and keeps
// the ones the rules turned off from the previous handler. One instance per process; the previous
// handler and filter are put back when it goes.
//
// A write to a display that went away raises SIGPIPE, whose default ends the process at once,
// before anything could land (whichever thread wrote: Qt's, the clipboard reader's). While the
// watch lives, SIGPIPE does nothing: the write fails and the broken connection is found as above.
// It is caught rather than ignored, so that the programs the panel starts get its default back.
class DisplayConnectionLoss final {
public:
    explicit DisplayConnectionLoss(std::function<void()> ending);
    ~DisplayConnectionLoss();
    DisplayConnectionLoss(const DisplayConnectionLoss&) = delete;
    DisplayConnectionLoss& operator=(const DisplayConnectionLoss&) = delete;
};
