#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The program's connection to the sound server (PulseAudio, or PipeWire's PulseAudio service),
// over which its sound streams play. libpulse runs it on a thread of its own, so that a busy main
// thread never starves a stream.
//
// It connects when the first stream asks for it, and a connection that failed or was lost is
// replaced by a fresh attempt at the next request: after the server went away and came back,
// the next sound plays. (Qt Multimedia's process-wide connection tries again only once, three
// seconds after it lost the server, and never again when the server is still gone then.)
//
// Threads: the streams live on libpulse's thread. Other threads lock the connection (`Lock`) to
// hand work there (`post`) or to change what a stream reads; libpulse calls the streams'
// callbacks and the posted work with the lock held already, and they must not wait for another
// thread. So the main thread never waits for the server, nor for the files that connecting reads.
class PulseConnection {
public:
    // Holds the connection locked; on libpulse's own thread (in a callback) it does nothing.
    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* m_loop;
    };

    using Ready = std::function<void(pa_context* context)>;
    using Failed = std::function<void(const QString& why)>;

    // `server` is a PulseAudio server address ("unix:/run/user/1000/pulse/native"); empty means
    // the desktop's, as the user's PulseAudio settings name it. Starts libpulse's thread; connects
    // nothing yet.
    explicit PulseConnection(QByteArray server = {});
    // Every stream must be gone. Disconnects and ends the thread.
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // With the lock held: runs `work` on libpulse's thread soon after, following what was posted
    // before. `owner` names it for `forget`.
    void post(const void* owner, std::function<void()> work);
    // On libpulse's thread: calls `ready` with the connected context, at once when it is
    // connected and otherwise once it is, or `failed` when connecting fails (at once when the
    // server cannot be reached). A connection that failed or was lost is replaced first.
    void whenReady(const void* owner, Ready ready, Failed failed);
    // With the lock held: drops the work and the requests of `owner` that have not run yet.
    void forget(const void* owner);

    // What went wrong with `context`, in words.
    static QString errorText(pa_context* context);
    // On libpulse's thread: stops calling back into the stream's owner, disconnects `stream` and
    // lets it go; a stream the server has not made yet is disconnected once it is, and one that
    // failed for a server that did not answer ends the connection soon after (the next request
    // connects afresh), so that no stream stays behind on the server. (A stream that failed or
    // ended keeps calling its owner until libpulse lets it go: an owner's callback may be called
    // once more, with the stream terminated, while this runs.)
    void closeStream(pa_stream* stream);

private:
    static void closeOnceMade(pa_stream* stream, void* self);
    void forgetStreamsOfHungServer(pa_stream* stream);

    struct Request {
        const void* owner;
        Ready ready;
        Failed failed;
    };
    struct Work {
        const void* owner;
        std::function<void()> run;
    };

    static void stateChanged(pa_context* context, void* self);
    void runPosted();
    void replaceContext();
    void dropContext();

    QByteArray m_server;
    QByteArray m_applicationName; // as the server lists the program
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::vector<Request> m_waiting;
    std::vector<Work> m_posted;
    bool m_runScheduled = false;
};
