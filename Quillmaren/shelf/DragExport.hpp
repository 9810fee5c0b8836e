#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The file one drag of a shelved file hands over: made when a receiver first asks for it (at the
// drop; X11 asks for a drag's data then and wants the answer at once), never as the drag starts.
//
// The copy runs off the main thread while the asking main thread waits for it with its events
// still running (painting, timers, other programs' requests; the user's input waits until it is
// answered), at most `patience`: long enough for a big file, short enough for the receiver, which
// stops waiting itself after some seconds (Qt after five). A copy that comes later than that is
// answered with nothing and deleted when it is done. When the drag ends without a drop (cancelled,
// or let go where nothing takes it), whatever was made for it goes, so a drag leaves nothing behind
// unless a drop took its file.
//
// Main thread only; the copy and the deletions run through `runInBackground`.
class DragExport {
public:
    // Makes the file; blocking, runs off the main thread. Nothing when it failed.
    using Make = std::function<std::optional<QString>()>;
    // Deletes a made file; blocking, runs off the main thread.
    using Discard = std::function<void(const QString&)>;
    using Run = std::function<void(std::function<void()>)>;

    static constexpr int patience = 4000; // ms

    DragExport(Make make, Discard discard, Run runInBackground, int patienceMs = patience);
    ~DragExport();
    DragExport(const DragExport&) = delete;
    DragExport& operator=(const DragExport&) = delete;

    // The file: the first call starts the copy, and every call waits for it as above. Nothing when
    // the copy failed, came too late, or the drag ended without a drop.
    std::optional<QString> file();
    // The drag is over; without a drop, the file made for it (now or later) is deleted.
    void dragEnded(bool dropped);

    // Whether the copy has been started (tests).
    bool started() const { return m_started; }

private:
    struct State;

    Make m_make;
    Discard m_discard;
    Run m_runInBackground;
    int m_patience;
    bool m_started = false;
    std::shared_ptr<State> m_state;
};
