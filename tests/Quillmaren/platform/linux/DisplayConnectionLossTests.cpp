// The watch over the display's connection, as far as it can be tried without ending the display:
// a write to a peer that went away fails instead of ending the process, and the programs the
// process starts still get SIGPIPE's default.
#include "platform/linux/DisplayConnectionLoss.hpp"

#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

TEST(DisplayConnectionLoss, AWriteToAPeerThatWentAwayFailsAndStartedProgramsKeepTheDefault)
{
    const DisplayConnectionLoss watch([] {});
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ::close(ends[1]);
    const char byte = 1;
    errno = 0;
    // As a write to an X server that has gone: without the watch, SIGPIPE ends this process here.
    EXPECT_EQ(::write(ends[0], &byte, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[0]);

    // A program started meanwhile does not ignore SIGPIPE (its mask of ignored signals).
    QProcess child;
    child.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("grep SigIgn /proc/self/status")});
    ASSERT_TRUE(child.waitForFinished(5000));
    const QByteArray line = child.readAllStandardOutput().trimmed();
    ASSERT_TRUE(line.startsWith("SigIgn:")) << line.toStdString();
    const quint64 ignored = line.mid(line.indexOf(':') + 1).trimmed().toULongLong(nullptr, 16);
    EXPECT_EQ(ignored & (quint64(1) << (SIGPIPE - 1)), 0u) << line.toStdString();
}
