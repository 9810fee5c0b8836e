#pragma once

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/time.h>

// A disk on which no file can grow past a few bytes, as when it is full: the process's file size
// limit, while the object lives (the signal that limit raises is ignored, so a write fails
// instead). Renames still go through, as on a full disk. A disk nearly full takes a small file
// whole (`room` bytes), as the few kilobytes left on a real one do, and cuts a larger one short.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 8)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = m_before;
        tight.rlim_cur = room;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
};

// What the program prints on standard output while the object lives, gathered through a pipe:
// gtest's capture goes to a file, which a FullDisk cuts after a few bytes. Prints of up to a
// pipe's buffer (64 KiB).
class PipedStdout {
public:
    PipedStdout()
    {
        std::fflush(stdout);
        if (::pipe(m_pipe) == 0) {
            m_saved = ::dup(STDOUT_FILENO);
            ::dup2(m_pipe[1], STDOUT_FILENO);
        }
    }
    ~PipedStdout() { finish(); }
    PipedStdout(const PipedStdout&) = delete;
    PipedStdout& operator=(const PipedStdout&) = delete;

    // Everything printed so far; printing goes to the real standard output again.
    std::string finish()
    {
        if (m_saved < 0)
            return m_text;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        ::close(m_pipe[1]);
        m_saved = -1;
        char buffer[4096];
        for (ssize_t got; (got = ::read(m_pipe[0], buffer, sizeof buffer)) > 0;)
            m_text.append(buffer, std::size_t(got));
        ::close(m_pipe[0]);
        return m_text;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    std::string m_text;
};
