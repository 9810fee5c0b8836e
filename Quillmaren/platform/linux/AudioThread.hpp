#pragma once

#include <QThread>

// The thread on which the program's sound streams run, so that a busy main thread never starves
// them. Objects living there are moved to `thread()` and released with deleteLater(); whatever is
// still pending when the thread ends is deleted on it as it stops.
class AudioThread {
public:
    AudioThread();
    // Ends the thread and waits for it.
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    QThread* thread() { return &m_thread; }

private:
    QThread m_thread;
};
