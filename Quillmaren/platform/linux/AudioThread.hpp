#pragma once

#include <QObject>
#include <QThread>

#include <functional>

// The thread on which the program's sound streams run, so that a busy main thread never starves
// them. Work reaches it through AudioWorker objects. Ending the thread first runs every call
// posted to it before.
class AudioThread {
public:
    AudioThread();
    // Runs what was posted, then ends the thread and waits for it.
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    QThread* thread() { return &m_thread; }

private:
    QThread m_thread;
    QObject* m_anchor; // lives on the thread; takes the call that ends it
};

// Something that lives on the audio thread and is driven from the main thread by posted calls.
// Destroying a QAudioSink lets Qt's sound backend process events, so a posted call can start
// while another is still running: calls therefore must only rely on the state as they find it,
// and a retired worker deletes itself only once the outermost call has returned (never through
// deleteLater, which that event processing could carry out in the middle of a call).
class AudioWorker : public QObject {
public:
    // Made on the main thread, moved to `thread`.
    explicit AudioWorker(AudioThread& thread);

    // Runs `call` on the audio thread, after the calls posted before it.
    void post(std::function<void()> call);
    // Runs `last` on the audio thread after everything posted before, then deletes the worker.
    // Call it instead of deleting; the worker must not be used afterwards.
    void retire(std::function<void()> last);

private:
    int m_depth = 0;
    bool m_retired = false;
};
