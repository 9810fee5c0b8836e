// Ending the process at once, while something else holds its descriptors.
#include "platform/linux/ImmediateExit.hpp"

#include <csignal>
#include <poll.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// A thread held by the kernel (a read from a mount that no longer answers) keeps the process's
// descriptors alive after its end; here a second task sharing the process's descriptor table
// stands in for it. What the process had open (here a pipe; in the program its connections to
// the X server and the session bus) must close when it ends all the same.
TEST(ImmediateExit, WhatTheProcessHadOpenClosesThoughATaskSharingItLingers)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        ::close(fds[0]);
        // Shares the descriptor table, as the program's own threads do.
        const long lingering = ::syscall(SYS_clone, CLONE_FILES | SIGCHLD, nullptr, nullptr, nullptr, nullptr);
        if (lingering == 0) {
            for (;;)
                ::pause();
        }
        const pid_t pid = static_cast<pid_t>(lingering);
        (void)!::write(fds[1], &pid, sizeof pid);
        exitImmediately(0);
    }
    ::close(fds[1]);
    pid_t lingering = 0;
    ASSERT_EQ(::read(fds[0], &lingering, sizeof lingering), static_cast<ssize_t>(sizeof lingering));
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    pollfd end{fds[0], POLLIN, 0};
    const int ready = ::poll(&end, 1, 5000);
    char byte = 0;
    const bool closed = ready == 1 && ::read(fds[0], &byte, 1) == 0;
    ::kill(lingering, SIGKILL);
    ::close(fds[0]);
    EXPECT_TRUE(closed) << "the pipe stays open while the lingering task lives";
}
