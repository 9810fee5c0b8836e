#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe no program writes to: whoever opens it to read waits until one does. release()
// opens it to write and closes it again, which ends such a wait (the reader then reads nothing).
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    }
    ~NamedPipe() { release(); }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }

    void release() const
    {
        const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }

    // Runs `work` on a thread of its own; whether it ended within `patience` though nothing wrote
    // to the pipe. When it did not, the pipe is released so that the work, and the test, end.
    template <typename Work>
    bool endsWithoutAWriter(Work work, std::chrono::seconds patience = std::chrono::seconds(5)) const
    {
        auto running = std::async(std::launch::async, std::move(work));
        if (running.wait_for(patience) == std::future_status::ready)
            return true;
        while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            release();
        return false;
    }

private:
    QByteArray m_path;
    bool m_made = false;
};
